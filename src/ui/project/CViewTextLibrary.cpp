/*
 * Lists the project's message libraries and lets the user add, rename, delete, copy and paste
 * them; their texts are edited in another view. The panel works on m_edited, which carries a
 * number and a name: ValidateAndStore brings the typed values into it before OnAdd or
 * OnUpdateCommand touches the project. A list row and a table's index in the library are used as
 * the same number, which holds only while message libraries stand before the language tables kept
 * in the same library. The commands that change the project finish by selecting a row, clearing
 * the modified state and showing the selection.
 */
#include "ui/project/CViewTextLibrary.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/lists/DTextLibrary.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace td {

namespace {

constexpr uint32_t kLibraryTitle = 10082;
constexpr uint32_t kDeleteQuestion = 10084;
constexpr uint32_t kDeleteCaption = 11010;
// Limits only the length of the typed number; UpdateButtons and OnAdd check its range.
constexpr int32_t kNumberLimit = 5;
const QSize kLibraryFormSize(420, 330);
constexpr int kLibraryRowHeight = 23;
constexpr int kLibraryButtonLeft = 320;

// The library view shows no object an opener picks.
DBase* g_nothingToShow = nullptr;

// The library also holds the language tables, told apart by number alone: 999 is still a message
// library, 1000 is a language table.
bool isMessageLibrary(const DTextLibraryTable& table)
{
    return table.GetNumber() < DTextLibraryTable::kUserLanguageBase;
}

} // namespace

CViewTextLibrary::CViewTextLibrary()
    : CListPanelView(kTemplate, kLibraryFormSize, kIdList, DTextLibrary::kTypeId, g_nothingToShow)
{
    buildControls();
}

void CViewTextLibrary::buildControls()
{
    QWidget* form = GetForm();
    auto* numberLabel = DialogItem(new QLabel(tr("&Library:"), form), 740);
    numberLabel->setGeometry(8, 10, 60, kLibraryRowHeight);
    m_numberEdit = DialogItem(new QLineEdit(form), kIdNumber);
    m_numberEdit->setGeometry(70, 10, 60, kLibraryRowHeight);
    numberLabel->setBuddy(m_numberEdit);
    auto* nameLabel = DialogItem(new QLabel(tr("&Name:"), form), 741);
    nameLabel->setGeometry(8, 40, 60, kLibraryRowHeight);
    m_nameEdit = DialogItem(new CZEVEditOem(form), kIdName);
    m_nameEdit->setGeometry(70, 40, 240, kLibraryRowHeight);
    nameLabel->setBuddy(m_nameEdit);

    m_list->setGeometry(8, 72, 302, 250);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({FromAnsi(LoadResString(574)), FromAnsi(LoadResString(578))});
    m_list->header()->resizeSection(0, 30);
    m_list->header()->resizeSection(1, 100);

    m_update = MakeButton("&Update", kIdUpdate, kLibraryButtonLeft, 10, QStyle::SP_DialogApplyButton,
                          "Store the name into the selected library");
    m_add = MakeButton("&Add", kIdAdd, kLibraryButtonLeft, 40, QStyle::SP_FileDialogNewFolder,
                       "Add an empty library of the typed number");
    m_edit = MakeButton("&Edit...", kIdEdit, kLibraryButtonLeft, 70, QStyle::SP_FileDialogDetailedView,
                        "Edit the texts of the selected library");
    m_delete = MakeButton("&Delete", kIdDelete, kLibraryButtonLeft, 100, QStyle::SP_TrashIcon,
                          "Delete the selected libraries");
    MakeButton("E&xit", kIdExit, kLibraryButtonLeft, 299, QStyle::SP_DialogCloseButton, "Close the window");
    connect(m_update, &QPushButton::clicked, this, &CViewTextLibrary::OnUpdateCommand);
    connect(m_add, &QPushButton::clicked, this, &CViewTextLibrary::OnAdd);
    connect(m_edit, &QPushButton::clicked, this, &CViewTextLibrary::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // The button asks before deleting. Update becomes the default button afterwards, also when
        // the question was answered with No.
        DeleteSelected(true);
        m_update->setDefault(true);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CViewTextLibrary::OnEdit);
    // Add and Update depend on the typed number, so they are judged again at each change of the
    // field.
    connect(m_numberEdit, &QLineEdit::textChanged, this, &CViewTextLibrary::UpdateButtons);
}

void CViewTextLibrary::Register()
{
    RegisterViewFactory(kViewTextLibrary, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewTextLibrary;
    });
}

std::string CViewTextLibrary::GetViewTitle() const
{
    return LoadResString(kLibraryTitle);
}

// Null without a project; the commands test for that before they use the library.
DTextLibrary* CViewTextLibrary::library() const
{
    DProject* project = GetProject();
    return project ? project->GetTextLibrary() : nullptr;
}

DContainer* CViewTextLibrary::Objects() const
{
    return library();
}

// Narrows the base class's list to message libraries. InsertRow casts without a check and relies
// on other objects being left out here.
std::vector<DBase*> CViewTextLibrary::ListedObjects() const
{
    std::vector<DBase*> listed = CListPanelView::ListedObjects();
    std::erase_if(listed, [](DBase* object) {
        auto* table = dynamic_cast<DTextLibraryTable*>(object);
        return !table || !isMessageLibrary(*table);
    });
    return listed;
}

QTreeView* CViewTextLibrary::GetListCtrl() const
{
    return m_list;
}

QWidget* CViewTextLibrary::FocusEdit() const
{
    return m_numberEdit;
}

void CViewTextLibrary::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    for (const int32_t id : {kIdAdd, kIdUpdate, kIdEdit, kIdDelete, kIdExit})
        resize.AddControl(id, 1, 0, 1, 0);
    resize.AddControl(m_nameEdit, 0, 1, 0, 0);
    resize.AddControl(m_list, 0, 1, 0, 1);
}

bool CViewTextLibrary::DescribeItem(int n, FieldBinding& record)
{
    // Cleared first, so that a record used for several items carries no binding over from the item
    // before.
    record.Clear();
    record.SetDialog(GetForm());
    switch (n) {
    case 0:
        record.BindFieldKind3(m_edited.no);
        record.BindVariable(m_number);
        record.SetControl(m_numberEdit);
        record.SetTextLimit(kNumberLimit);
        return true;
    case 1:
        record.BindFieldKind6(m_edited.descr);
        record.BindVariable(m_name);
        record.SetControl(m_nameEdit);
        // The limit comes from the name field itself, so the edit control follows if the field's
        // length is changed.
        record.SetTextLimit(static_cast<int32_t>(m_edited.descr.GetMaxLength()));
        return true;
    default: return false;
    }
}

void CViewTextLibrary::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    SetupItemControls();
    FillList();
    m_list->SelectSingle(0);
    // The panel is marked unmodified before the selection is shown, an order the commands below
    // keep as well.
    SetModified(false);
    ShowSelection();
    m_numberEdit->setFocus(Qt::OtherFocusReason);
}

void CViewTextLibrary::InsertRow(int row, DBase& object)
{
    // The cast is unchecked: the object must be a DTextLibraryTable, as it is in the calls from
    // OnAdd and OnUpdateCommand.
    auto& table = static_cast<DTextLibraryTable&>(object);
    m_list->InsertItemW(row, std::to_string(table.GetNumber()));
    m_list->topLevelItem(row)->setText(1, FromAnsi(OemToAnsi(table.descr.Get())));
}

void CViewTextLibrary::TakeIntoWorkingCopy(DBase* object)
{
    // The working copy holds the number and the name only: the texts stay in the library,
    // where the library's table view edits them.
    const auto* table = dynamic_cast<const DTextLibraryTable*>(object);
    // Without a table the working copy falls back to number 0 and an empty name, so nothing of the
    // previous selection stays in it.
    m_edited.no.SetValue(table ? table->GetNumber() : 0);
    m_edited.descr.SetText(table ? table->descr.Get() : std::string());
}

void CViewTextLibrary::LoadPanel(bool)
{
    LoadItems();
    UpdateData(false);
}

void CViewTextLibrary::RefreshFonts()
{
    m_nameEdit->RefreshFont();
}

// Leaves number untouched when the field does not hold a valid 32-bit integer, so the result must
// be tested before number is used.
bool CViewTextLibrary::typedNumber(int32_t& number) const
{
    const std::optional<int32_t> parsed = ParseInt32Strict(m_numberEdit->text().toStdString());
    if (parsed)
        number = *parsed;
    return parsed.has_value();
}

// Add needs a free number, Update the number of the one selected library, so the two are not
// enabled together. With library 12 selected, typing 12 enables Update; typing 13 disables it and
// enables Add if there is no library 13.
void CViewTextLibrary::UpdateButtons()
{
    DTextLibrary* libraries = library();
    const std::vector<int> rows = SelectedRows();
    int32_t number = 0;
    const bool parsed = typedNumber(number) && libraries;
    // Numbers from 1000 up are the language tables'.
    const bool addable = parsed && number >= 0 && number < int32_t(DTextLibraryTable::kUserLanguageBase) &&
                         libraries->GetTableIndex(uint32_t(number)) < 0;
    const auto* selected = rows.size() == 1 ? dynamic_cast<DTextLibraryTable*>(ObjectAt(rows.front())) : nullptr;
    // Compared in 64 bits, so that a negative typed number cannot match a large unsigned one.
    const bool updatable = parsed && selected && int64_t(selected->GetNumber()) == number;
    m_add->setEnabled(addable);
    m_update->setEnabled(updatable);
    m_edit->setEnabled(rows.size() == 1);
    m_delete->setEnabled(!rows.empty());
    // With two or more rows selected the panel cannot stand for one library, so both fields are
    // locked.
    m_numberEdit->setEnabled(rows.size() < 2);
    m_nameEdit->setEnabled(rows.size() < 2);
    // When neither button can be used, the default button stays as it was.
    if (addable)
        m_add->setDefault(true);
    else if (updatable)
        m_update->setDefault(true);
}

bool CViewTextLibrary::Validate()
{
    return ValidateWorkingCopy(m_edited, m_edited.no);
}

void CViewTextLibrary::OnAdd()
{
    CurrentProjectScope current(GetProject());
    DTextLibrary* libraries = library();
    // The order of the tests matters: ValidateAndStore has to fill m_edited before its number and
    // memory need are checked. The number is tested again here, so the command does not depend on
    // the button's state.
    if (libraries && ValidateAndStore() && isMessageLibrary(m_edited) &&
        libraries->GetTableIndex(m_edited.GetNumber()) < 0 && CheckProjectMemoryForObject(GetProject(), m_edited)) {
        if (DTextLibraryTable* added = libraries->GetOrCreateTable(m_edited)) {
            // The library decides where the new table goes, so its index is asked for after the
            // table was added and used as the row.
            const int row = libraries->GetTableIndex(added->GetNumber());
            InsertRow(row, *added);
            SelectRow(row);
            SetModified(false);
            ShowSelection();
            FocusEditWithText();
            SetActiveDocModified(true);
        }
    }
    m_add->setDefault(true);
}

void CViewTextLibrary::OnUpdateCommand()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DTextLibrary* libraries = library();
    auto* target = dynamic_cast<DTextLibraryTable*>(ObjectAt(row));
    // The target is tested first, so nothing is validated without a selected library. A typed
    // number that differs from the target's ends the command: Update cannot renumber a library.
    if (target && ValidateAndStore() && target->GetNumber() == m_edited.GetNumber()) {
        // Only the name changes: the texts edited meanwhile in the library's table view stay.
        target->descr.SetText(m_edited.descr.Get());
        target->SetModified(true);
        // The row is taken out and inserted again to show the new name.
        m_list->DeleteItem(row);
        const int at = libraries->GetTableIndex(target->GetNumber());
        InsertRow(at, *target);
        // The selection moves on to the next library, so several can be renamed in turn. Of 4
        // rows, updating row 1 selects row 2; after row 3 there is no next one and the selection
        // is cleared.
        if (at + 1 < m_list->CountItems())
            SelectRow(at + 1);
        else
            m_list->SelectItem(-1, false);
        SetModified(false);
        ShowSelection();
        SetActiveDocModified(true);
        FocusEditWithText();
        tellTableViews();
        RefitBlocks();
    }
    m_update->setDefault(true);
}

// Passes this view as the sender, so that receivers can tell their own updates apart. The
// application languages view answers this hint by filling its grid again.
void CViewTextLibrary::tellTableViews()
{
    UpdateAllViewsOfActiveDoc(this, kHintLibraries, nullptr);
}

void CViewTextLibrary::AfterPaste()
{
    tellTableViews();
    RefitBlocks();
}

void CViewTextLibrary::OnEdit()
{
    const std::vector<int> rows = SelectedRows();
    // A double click and the Edit button both end here; with several rows selected nothing is
    // opened.
    if (rows.size() != 1)
        return;
    if (auto* table = dynamic_cast<DTextLibraryTable*>(ObjectAt(rows.front())))
        OpenTextLibraryTableView(int32_t(table->GetNumber()));
}

void CViewTextLibrary::DeleteSelected(bool ask)
{
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = SelectedRows();
    DTextLibrary* libraries = library();
    if (rows.empty() || !libraries)
        return;
    WaitCursor wait;
    // The question comes before any change, with No as the preset answer. A caller passing false
    // for ask deletes without it.
    if (ask && GetUserPrompt().Ask(LoadResString(kDeleteQuestion), LoadResString(kDeleteCaption),
                                   UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                                   UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // Removes from the highest row down, because each removal shifts the tables behind it. For
    // rows 1 and 3, removing 1 first would move the other to index 2, and index 3 would then hit
    // the wrong table or none.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        libraries->RemoveTableAt(*row);
    FillList();
    SetModified(false);
    const int count = m_list->CountItems();
    // Selects the row that took the place of the first deleted one, or the last row if none did.
    // Deleting rows 3 and 4 of 5 leaves 3 rows, and min(3, 2) selects row 2.
    if (count > 0)
        SelectRow(std::min(rows.front(), count - 1));
    ShowSelection();
    FocusEditWithText();
    SetActiveDocModified(true);
    tellTableViews();
    RefitBlocks();
}

void CViewTextLibrary::OnCopy()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    WaitCursor wait;
    // Copying changes nothing: the copies go into a library of their own.
    DTextLibrary copies;
    for (const int row : rows) {
        if (auto* table = dynamic_cast<DTextLibraryTable*>(ObjectAt(row))) {
            auto copy = std::make_unique<DTextLibraryTable>();
            copy->CopyFrom(*table);
            // The container takes over the copy only if AddTail succeeds; otherwise the unique_ptr
            // keeps it and frees it at the end of the block.
            if (copies.AddTail(copy.get()))
                copy.release();
        }
    }
    CopyObjectsToClipboard(copies, true);
}

// Returns the project's table that received the pasted one, or null when the object is refused.
DBase* CViewTextLibrary::PasteObject(DBase& pasted, int32_t*)
{
    auto* table = dynamic_cast<DTextLibraryTable*>(&pasted);
    DTextLibrary* libraries = library();
    // Only message libraries are pasted here; a language table on the clipboard is no library.
    if (!table || !libraries || !isMessageLibrary(*table) || table->IsLanguageTable())
        return nullptr;
    // A number already in use makes no second library: pasting library 12 where 12 exists copies
    // into the existing table, and otherwise a new table is made.
    const int32_t existing = libraries->GetTableIndex(table->GetNumber());
    return existing >= 0 ? libraries->CopyIntoTableAt(existing, *table) : libraries->GetOrCreateTable(*table);
}

} // namespace td
