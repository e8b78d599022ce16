#include "ui/shell/CKDWinDoc.h"

#include "platform/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "setup/DPortSel.h"
#include "setup/SetupAccessors.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/WaitCursor.h"

#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace td {

namespace {

constexpr uint32_t kUntitled = 61443;
constexpr uint32_t kFailedToOpen = 61697;
constexpr uint32_t kFailedToSave = 61698;
constexpr uint32_t kSaveChanges = 61699;
constexpr uint32_t kSaveAsTitle = 61441;
constexpr uint32_t kSaveCopyTitle = 61444;
constexpr uint32_t kSaveDialogFlags = 0x804;
constexpr uint32_t kReadingTitle = 650;
constexpr uint32_t kWritingTitle = 654;

constexpr int kRetryWaitMs = 1000;
// The controllers whose IO naming may hold a Tagbridge connection.
constexpr int32_t kNamingControllers[] = {1, 2, 8};

CKDWinDoc::RetryWait g_retryWait;

void waitBeforeRetry()
{
    if (g_retryWait)
        g_retryWait(kRetryWaitMs);
    else
        QThread::msleep(kRetryWaitMs);
}

// A file another program is writing may be readable a moment later, and one another
// designer window holds may be closed a moment later: three attempts.
FileLock::Result lockWithRetries(FileLock& lock, const std::string& path)
{
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        const FileLock::Result result = lock.Acquire(path);
        if (result == FileLock::Result::Locked || attempt == kAttempts)
            return result;
        waitBeforeRetry();
    }
}

std::string inUseCause(const std::string& path)
{
    return "The file " + path + " is already open in a designer window.";
}

// The model's default function keys of its front-panel key range, in number order: a key
// that defines something stays as it is, one that defines nothing makes room for the
// default. The project is current.
void applyDefaultKeys(DProject& project)
{
    auto* keys = dynamic_cast<DKeyContainer*>(project.GetPart(DProject::Part::FunctionKeys));
    Terminal* terminal = project.GetTerminal();
    if (!keys || !terminal || !terminal->GetTOKey())
        return;
    // Keys that define nothing take the model's default first; a defined key is never
    // overwritten.
    DContainer::Position position;
    for (DBase* object = keys->GetFirst(position); object; object = keys->GetNext(position)) {
        auto* key = dynamic_cast<DKey*>(object);
        if (key && key->IsUnused())
            key->Assign(DKey(static_cast<int32_t>(key->no.GetValue())));
    }
    keys->StoreModelDefaultKeys();
}

bool isReadableAndWritable(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), R_OK | W_OK) == 0;
}


std::string unreadableCause(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error) ? path + " is a folder, not a project file."
                                                      : "The file " + path + " cannot be read.";
}

void showFailure(uint32_t messageId, const std::string& cause)
{
    std::string text = LoadResString(messageId);
    if (!cause.empty())
        text += "\n" + cause;
    GetUserPrompt().ShowMessage(text, {}, UserPrompt::Icon::Warning);
}

} // namespace

CKDWinDoc::CKDWinDoc(CKDDocTemplate& docTemplate) : m_template(docTemplate) {}

CKDWinDoc::~CKDWinDoc()
{
    // The active document is never left pointing at a destroyed one.
    if (ActiveDocument* active = SetActiveDocument(nullptr); active != this)
        SetActiveDocument(active);
    if (!m_project)
        return;
    if (m_modified) {
        CurrentProjectScope current(m_project);
        for (int32_t controller : kNamingControllers)
            TagbridgeDocumentClosed(controller);
    }
    DMain* main = GetMain();
    DContainer::Position position;
    if (main)
        position = main->Find(m_project);
    if (!position) {
        delete m_project;
        return;
    }
    DProject* previous = main->SetCurrentProject(m_project);
    main->RemoveAt(position);
    main->SetCurrentProject(previous == m_project ? nullptr : previous);
}

CKDWinDoc::RetryWait CKDWinDoc::SetRetryWait(RetryWait wait)
{
    RetryWait previous = std::move(g_retryWait);
    g_retryWait = std::move(wait);
    return previous;
}

bool CKDWinDoc::OnNewDocument()
{
    DMain* main = GetMain();
    if (!main)
        return false;
    // A project another document owns is never taken twice.
    DProject* current = main->GetCurrentProject();
    if (!current || m_template.FindDocument(current)) {
        if (!main->NewProject())
            return false;
        current = main->GetCurrentProject();
    }
    m_project = current;
    {
        CurrentProjectScope scope(m_project);
        DBase* setup = m_project->GetPart(DProject::Part::Setup);
        if (setup)
            setup->Init();
        applyDefaultKeys(*m_project);
        if (setup)
            setup->Init();
        if (DPortSel* ports = GetSetupPortSel())
            ports->SyncPortConfigs();
    }
    main->SetCurrentProject(m_project);
    m_project->ComputeSize();
    m_modified = false;
    if (CMainFrame* frame = m_template.GetApp().GetMainFrame())
        frame->PostRebuildMenus();
    return true;
}

bool CKDWinDoc::OnOpenDocument(const std::string& path)
{
    DMain* main = GetMain();
    if (!main)
        return false;
    // The lock keeps a second designer from opening the project while this window has it.
    if (const FileLock::Result locked = lockWithRetries(m_fileLock, path); locked != FileLock::Result::Locked) {
        std::error_code error;
        showFailure(kFailedToOpen, locked == FileLock::Result::InUse           ? inUseCause(path)
                                   : std::filesystem::exists(path, error) ? unreadableCause(path)
                                                                          : "The file " + path + " does not exist.");
        return false;
    }
    m_modified = true;
    DProject* previous = main->GetCurrentProject();
    std::unique_ptr<DProject> project = DProject::MakeReadTarget();
    main->SetCurrentProject(project.get());
    bool read = false;
    std::string cause;
    try {
        // Cancel in the progress dialog throws out of the read.
        CDiaProgress progress(true, m_template.GetApp().GetMainFrame());
        progress.SetText(LoadResString(kReadingTitle) + "...");
        progress.EnableCancel(true);
        std::error_code error;
        const auto length = std::filesystem::file_size(path, error);
        progress.SetRange(error ? 0 : int64_t(length));
        if (project->CreateParts(0) && main->AddTail(project.get())) {
            m_project = project.release();
            read = ReadProjectFile(*m_project, path);
        }
    } catch (const std::exception& error) {
        cause = error.what();
    }
    if (!read) {
        // The half-read project stays with the document, which is destroyed with it.
        main->SetCurrentProject(previous);
        showFailure(kFailedToOpen, cause.empty() ? unreadableCause(path) : cause);
        return false;
    }
    m_modified = false;
    return true;
}

void CKDWinDoc::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteObjectMarker(m_project != nullptr);
        if (m_project)
            m_project->Serialize(archive);
        return;
    }
    // A document reads its project once, before it has one.
    if (m_project)
        throw ArchiveException(ArchiveException::Generic, "the document already holds a project");
    if (!archive.ReadObjectMarker())
        return;
    auto project = std::make_unique<DProject>();
    project->Serialize(archive);
    DMain* main = GetMain();
    if (!main || !main->AddTail(project.get()))
        throw ArchiveException(ArchiveException::BadClass, "the project cannot be kept");
    m_project = project.release();
    main->SetCurrentProject(m_project);
}

void CKDWinDoc::SetPathName(const std::string& path)
{
    m_pathName = path;
    m_template.GetApp().GetRecentFileList().Add(path);
    SetTitle(std::filesystem::path(path).filename().string());
}

void CKDWinDoc::SetTitle(const std::string& title)
{
    m_title = title;
    for (CKDMdiChildWnd* frame : m_frames)
        frame->OnUpdateFrameTitle();
    if (CMainFrame* mainFrame = m_template.GetApp().GetMainFrame())
        mainFrame->UpdateFrameTitle();
}

void CKDWinDoc::RemoveFrame(CKDMdiChildWnd* frame)
{
    std::erase(m_frames, frame);
}

bool CKDWinDoc::CanCloseFrame(CKDMdiChildWnd* frame)
{
    if (!frame->CanClose())
        return false;
    return m_frames.size() > 1 || SaveModified();
}

void CKDWinDoc::UpdateAllViews(CKDView* sender, int32_t hint, DBase* object)
{
    // A view may close windows while it updates: the list is walked as it was.
    const std::vector<CKDMdiChildWnd*> frames = m_frames;
    for (CKDMdiChildWnd* frame : frames) {
        if (std::find(m_frames.begin(), m_frames.end(), frame) == m_frames.end())
            continue;
        CKDView* view = frame->GetView();
        if (view && view != sender)
            view->OnUpdate(sender, hint, object);
    }
}

bool CKDWinDoc::SaveModified()
{
    if (!m_modified)
        return true;
    std::string text = LoadResString(kSaveChanges);
    // A new project is asked about by the title its window shows.
    const std::string name = !m_pathName.empty() ? m_pathName : !m_title.empty() ? m_title : LoadResString(kUntitled);
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, name);
    switch (GetUserPrompt().Ask(text, {}, UserPrompt::Buttons::YesNoCancel, UserPrompt::Icon::Question,
                                UserPrompt::Answer::Yes)) {
    case UserPrompt::Answer::Yes: return DoSave(m_pathName, true);
    case UserPrompt::Answer::No: return true;
    default: return false;
    }
}

void CKDWinDoc::OnFileSave()
{
    ToolPaletteSuspension palettes(m_template.GetApp().GetMainFrame());
    // A file that cannot be read and written back is saved under a name the user chooses.
    DoSave(isReadableAndWritable(m_pathName) ? m_pathName : std::string(), true);
}

void CKDWinDoc::OnFileSaveAs()
{
    ToolPaletteSuspension palettes(m_template.GetApp().GetMainFrame());
    DoSave({}, true);
}

bool CKDWinDoc::DoSave(const std::string& path, bool replace)
{
    CurrentProjectScope current(m_project);
    std::string target = path;
    if (target.empty()) {
        // The proposed name carries the project file extension of the project's brand.
        const std::string extension = GetEditionString(0);
        std::string proposed = m_pathName;
        if (replace && proposed.empty()) {
            proposed = m_title.substr(0, m_title.find_first_of(" #%;/\\"));
            if (!extension.empty())
                proposed += "." + extension;
        } else if (!proposed.empty() && !extension.empty()) {
            proposed = std::filesystem::path(proposed).replace_extension("." + extension).string();
        }
        if (!m_template.GetApp().PromptProjectFileName(proposed, replace ? kSaveAsTitle : kSaveCopyTitle,
                                                       kSaveDialogFlags, false))
            return false;
        target = proposed;
    }
    WaitCursor wait;
    // A failed save leaves the file as it was (the writer replaces it whole or not at all),
    // so a file chosen by name is never deleted after a failure: it may be an older project.
    if (!SaveProjectFile(target))
        return false;
    if (replace) {
        SetPathName(target);
        m_fileLock.Acquire(target);
    }
    return true;
}

bool CKDWinDoc::SaveProjectFile(const std::string& path)
{
    if (!m_project)
        return false;
    // Another window's project is never replaced by this one.
    std::error_code sameError;
    const bool ownFile = m_fileLock.IsHeld() && std::filesystem::equivalent(path, m_fileLock.GetPath(), sameError);
    if (!ownFile && FileLock::IsHeldElsewhere(path)) {
        showFailure(kFailedToSave, inUseCause(path));
        return false;
    }
    WaitCursor wait;
    CurrentProjectScope current(m_project);
    for (int32_t controller : kNamingControllers)
        TagbridgeBeforeSave(controller);
    for (int32_t controller : kNamingControllers)
        PollTagbridge(controller);
    try {
        CDiaProgress progress(true, m_template.GetApp().GetMainFrame());
        progress.SetText(LoadResString(kWritingTitle) + "...");
        progress.SetRange(m_project->GetSize());
        // Declined to overwrite a file of another program version: nothing was written.
        if (!WriteProjectFile(*m_project, path))
            return false;
    } catch (const std::exception& error) {
        showFailure(kFailedToSave, error.what());
        return false;
    }
    // The save put a new file in the place of the locked one.
    if (ownFile)
        m_fileLock.Acquire(path);
    m_modified = false;
    return true;
}

} // namespace td
