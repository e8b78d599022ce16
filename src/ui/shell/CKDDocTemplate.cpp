#include "ui/shell/CKDDocTemplate.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QMdiArea>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kFailedToCreate = 61700;
constexpr uint32_t kDocumentResource = 3;
// The name of a new document before it is saved: this, then its number.
constexpr char kDocumentName[] = "Project";

} // namespace

CKDDocTemplate::CKDDocTemplate(CKDWinApp& app) : m_app(app) {}

CKDDocTemplate::~CKDDocTemplate()
{
    while (!m_documents.empty())
        CloseDocument(m_documents.back().get());
}

CKDWinDoc* CKDDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    CMainFrame* mainFrame = m_app.GetMainFrame();
    if (!mainFrame) {
        GetUserPrompt().ShowMessage(LoadResString(kFailedToCreate), {}, UserPrompt::Icon::Error);
        return nullptr;
    }
    m_documents.push_back(std::make_unique<CKDWinDoc>(*this));
    CKDWinDoc* document = m_documents.back().get();
    // The window exists, hidden, before the document is read. It shows the default view
    // kind; while that kind's view is not built (the block diagram), the block list.
    const int32_t defaultKind = GetDefaultViewKind();
    if (!FindViewFactory(defaultKind) && FindViewFactory(kViewBlockList))
        SetDefaultViewKind(kViewBlockList);
    auto* frame = new CKDMdiChildWnd(*document);
    SetDefaultViewKind(defaultKind);
    frame->LoadFrame(kDocumentResource);
    mainFrame->GetMdiArea()->addSubWindow(frame);
    frame->hide();

    bool made = false;
    if (!path.empty()) {
        WaitCursor wait;
        made = document->OnOpenDocument(path);
        if (made)
            document->SetPathName(path);
    } else {
        document->SetTitle(kDocumentName + std::to_string(m_untitledCount + 1));
        made = !makeVisible || document->OnNewDocument();
        ++m_untitledCount;
    }
    if (!made) {
        CloseDocument(document);
        return nullptr;
    }
    // The view of the window's kind, once there is a project to show; a kind whose view
    // is not built yet keeps an empty view, so that the document can still be shown,
    // activated and closed.
    const ViewFactory* viewClass = FindViewFactory(frame->GetViewKind());
    frame->SetView(viewClass ? (*viewClass)(*document) : nullptr);
    if (makeVisible) {
        frame->ShowOpened();
        // The view loads once its window is shown, as in every window opened later.
        if (CKDView* view = frame->GetView())
            view->OnInitialUpdate();
        mainFrame->GetMdiArea()->setActiveSubWindow(frame);
    }
    return document;
}

void CKDDocTemplate::CloseDocument(CKDWinDoc* document)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [&](const auto& owned) { return owned.get() == document; });
    if (it == m_documents.end())
        return;
    const std::vector<CKDMdiChildWnd*> frames = document->GetFrames();
    for (CKDMdiChildWnd* frame : frames)
        frame->CloseFromDocument();
    std::unique_ptr<CKDWinDoc> owned = std::move(*it);
    m_documents.erase(it);
    owned.reset();
    if (CMainFrame* mainFrame = m_app.GetMainFrame())
        mainFrame->UpdateFrameTitle();
}

bool CKDDocTemplate::CloseAllDocuments(bool ask)
{
    // Every document is asked about before any closes: a Cancel leaves them all open.
    for (size_t n = 0; ask && n < m_documents.size(); ++n) {
        if (!m_documents[n]->SaveModified())
            return false;
    }
    while (!m_documents.empty())
        CloseDocument(m_documents.front().get());
    return true;
}

CKDWinDoc* CKDDocTemplate::FindDocument(const DProject* project) const
{
    for (const auto& document : m_documents) {
        if (project && document->GetProject() == project)
            return document.get();
    }
    return nullptr;
}

} // namespace td
