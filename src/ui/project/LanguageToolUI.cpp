/*
 * Connects the current project's language tool with the main window's menus, language combo box
 * and commands. The menu items send their command ids to the main frame, while OnCommand here
 * sorts ids into text export and import, the index setting and the tool's own choices. The project
 * is fetched anew on each call, and without one the calls do nothing or answer false. The one
 * state kept is the identity of the project the menus were last rebuilt for.
 */
#include "ui/project/LanguageToolUI.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "project/DProject.h"
#include "project/LanguageTextFiles.h"
#include "ui/project/CDiaNamefileSeparator.h"
#include "ui/project/CUserSystem.h"
#include "ui/project/LanguageMenuItems.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QComboBox>
#include <QMenu>

#include <vector>

namespace td {

namespace {

constexpr uint32_t kExport = 30212;
constexpr uint32_t kImport = 30249;
constexpr uint32_t kReuseIndex = 30284;
// Both ends belong to the range: 30276 to 30280 are five commands.
constexpr uint32_t kFirstFontSizeCommand = 30276;
constexpr uint32_t kLastFontSizeCommand = 30280;
constexpr uint32_t kExportCaption = 585;
constexpr uint32_t kImportCaption = 729;

// The entries as menu items; each runs its command as the main window runs commands,
// once the menu has closed (the command may rebuild the menu the item stands in).
void addItems(QMenu& menu, const std::vector<LanguageMenuItem>& items)
{
    CMainFrame* frame = GetMainFrame();
    // The id is copied out of the action when the connection is made, so the queued call still has
    // it if the menu and its actions are gone by then. With the frame as context object, the
    // connection ends when the frame is destroyed.
    AppendLanguageMenuItems(menu, items, [frame](QAction& action) {
        if (frame) {
            QObject::connect(&action, &QAction::triggered, frame,
                             [frame, id = action.data().toUInt()] { frame->OnCommand(id); }, Qt::QueuedConnection);
        }
    });
}

// Runs the export or import through its dialogs in order: the choice of texts, the file, then the
// separator. Cancelling one of the first two ends the command before any language text file is
// read or written.
void runTextFileCommand(DProject& project, bool exporting)
{
    CMainFrame* frame = GetMainFrame();
    CLangTool& tool = project.GetLangTool();
    CUserSystem choice(tool, project.GetSystemLanguageCount() > 0, exporting ? kExportCaption : kImportCaption, frame);
    if (choice.exec() != QDialog::Accepted)
        return;
    const uint32_t flags = exporting ? CKDFileDialog::OverwritePrompt : CKDFileDialog::FileMustExist;
    CKDFileDialog files(!exporting, "txt", "", flags, frame);
    files.AddFilter("Text File", "*.txt", true);
    files.AddFilter("All Files", "*.*", false);
    files.SetTitle(exporting ? "Export Multi language texts" : "Import Multi language texts");
    files.AddEncodingChoice();
    if (files.DoModal() != QDialog::Accepted)
        return;
    LanguageTextFile file;
    // Read only after the choice dialog, which works on this same tool, has been accepted.
    file.kind = tool.GetSetting();
    file.path = files.GetPathName();
    const CKDFileDialog::Encoding encoding = files.GetEncoding();
    // Whatever is neither Oem nor Ansi counts as Unicode.
    file.encoding = encoding == CKDFileDialog::Oem   ? LanguageTextEncoding::Oem
                    : encoding == CKDFileDialog::Ansi ? LanguageTextEncoding::Ansi
                                                      : LanguageTextEncoding::Unicode;
    // The separator is asked before the export writes, and by the import once the file is
    // open and its encoding checked.
    const auto askSeparator = [frame](char& chosen) {
        // Answers false on cancel and leaves the caller's separator as it was; chosen is written
        // only after the dialog is accepted.
        CDiaNamefileSeparator separator(frame, 1);
        if (separator.exec() != QDialog::Accepted)
            return false;
        chosen = separator.GetSeparator();
        return true;
    };
    if (exporting) {
        // An export ends in this branch, cancelled or not, without marking the document modified
        // or updating the views.
        if (askSeparator(file.separator))
            ExportLanguageTexts(project, file);
        return;
    }
    // The import receives the question as a callback, since it has to check the file before
    // asking. Only a true result marks the document modified, but both outcomes go on to the view
    // update below.
    if (ImportLanguageTexts(project, file, askSeparator)) {
        SetActiveDocModified(true);
    } else {
        // Without a file read the texts are laid out and the languages told as after one.
        project.AdjustMultiLanguageTexts();
        project.GetLangChange().SetChanged(0);
    }
    // The user texts may have new wordings of the current language, or a new language
    // that is current now: the views follow as after any language change.
    if (file.kind == 1)
        FollowLanguageChange();
    else
        UpdateAllViewsOfActiveDoc(nullptr, kObjectsChangedHint, nullptr);
}

} // namespace

void LanguageToolUI::UpdateMenus(QMenuBar&)
{
    const DProject* project = GetCurrentProject();
    const uint32_t identity = project ? project->GetLanguageIdentity() : 0;
    // Identity 0 stands for no project, which is also the starting value, so nothing is rebuilt
    // until a first project is current. Closing the last project brings 0 back and causes one more
    // rebuild.
    if (identity == m_menuProject)
        return;
    // Stored before the rebuild, so that a call of this method during the rebuild finds the
    // identities equal and returns.
    m_menuProject = identity;
    RebuildMultiLanguageMenu();
}

bool LanguageToolUI::FillCountryMenus(QMenu& characterSet, QMenu& systemLanguage)
{
    DProject* project = GetCurrentProject();
    if (!project)
        return false;
    CLangTool& tool = project->GetLangTool();
    addItems(characterSet, tool.BuildCharSetMenu());
    addItems(systemLanguage, tool.BuildSystemLanguageMenu());
    // Only a Unicode language chooses its font size.
    const DTextLibraryTable* current = project->GetCurrentTextTable();
    // False does not mean that the popups stayed empty: they are filled by now, and the answer
    // tells whether the font size choice applies.
    return current && current->IsUnicode();
}

void LanguageToolUI::FillFontSizeMenu(QMenu& fontSize)
{
    if (DProject* project = GetCurrentProject())
        addItems(fontSize, project->GetLangTool().BuildFontSizeMenu());
}

void LanguageToolUI::OnCommand(uint32_t id)
{
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    CLangTool& tool = project->GetLangTool();
    // Single ids are tested before the ranges, so such an id takes its own branch even if a range
    // should contain it. An id that matches nothing is ignored.
    if (id == kExport) {
        runTextFileCommand(*project, true);
    } else if (id == kImport) {
        runTextFileCommand(*project, false);
    } else if (id == kReuseIndex) {
        project->reUseIndex.SetValue(!project->reUseIndex.GetValue());
        SetActiveDocModified(true);
    } else if (id == CLangTool::kOwnSystemLanguageCommand) {
        tool.SelectOwnSystemLanguage();
    } else if (id >= CLangTool::kFirstSystemLanguageCommand && id < CLangTool::kFirstUserSystemLanguageCommand) {
        tool.SetSystemLanguageByCommand(id);
    } else if (id >= kFirstFontSizeCommand && id <= kLastFontSizeCommand) {
        tool.SetFontSizeByCommand(id);
    } else if ((id >= CLangTool::kFirstCharSetCommand && id < CLangTool::kFirstSystemLanguageCommand) ||
               (id >= CLangTool::kFirstUnicodeCommand && id <= CLangTool::kLastUnicodeCommand)) {
        // Two separate id ranges lead here: the character sets, which end just before the first
        // system language command, and the Unicode commands, whose last id is included.
        tool.SetCharacterSetByCommand(id);
    }
}

bool LanguageToolUI::IsReuseIndexOn() const
{
    const DProject* project = GetCurrentProject();
    return project && project->IsReuseIndexOn();
}

void LanguageToolUI::FillLanguageCombo(QComboBox& combo)
{
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    // The items are added to whatever the combo box already holds; it is not cleared here. The
    // data of an item is the language's table index, the same number that the current language is
    // compared by.
    for (const LanguageListItem& language : project->GetLangTool().GetLanguageList()) {
        combo.addItem(FromAnsi(language.text), language.data);
        if (language.data == project->GetCurrentLanguageIndex())
            combo.setCurrentIndex(combo.count() - 1);
    }
}

void ShowLanguage(DProject& project, int32_t tableIndex)
{
    // The change is flagged before the switch, and the views follow last, when the new language is
    // already current.
    project.GetLangChange().SetChanged(1);
    project.SetCurrentLanguage(tableIndex, true);
    FollowLanguageChange();
}

void LanguageToolUI::SelectLanguage(int tableIndex)
{
    DProject* project = GetCurrentProject();
    // Choosing the language that is already current does nothing, which spares a new layout of the
    // texts and a refresh of the views.
    if (project && tableIndex != project->GetCurrentLanguageIndex())
        ShowLanguage(*project, tableIndex);
}

} // namespace td
