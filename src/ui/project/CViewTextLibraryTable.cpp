/*
 * Runs the window that lists and edits the texts of one message library. The view holds the
 * library's number, not a pointer, and looks the table up again on each use, so a library that has
 * been deleted shows up as null. Selecting a row copies its text into the working copy and from
 * there into the panel. Add and Update go the other way: they validate, store the panel into the
 * working copy, and then hand that copy to the table. List rows follow the table's own order, so a
 * row index is also a position in ListedObjects().
 */
#include "ui/project/CViewTextLibraryTable.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/CKDMdiChildWnd.h"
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
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace td {

namespace {

// String table ids. The title text is used as a format string that receives the library number and
// then its name, so its placeholders must stay in that order.
constexpr uint32_t kLibraryTableTitle = 10083;
constexpr uint32_t kLibraryTableDeleteQuestion = 10085;
constexpr uint32_t kLibraryTableDeleteCaption = 11010;
constexpr int32_t kHintProjectRebuilt = 4;
// Digits the number box takes, handed over as its text limit in DescribeItem.
constexpr int32_t kLibraryTableNumberLimit = 5;
const QSize kLibraryTableFormSize(460, 330);
constexpr int kLibraryTableRowHeight = 23;
constexpr int kLibraryTableButtonLeft = 360;

// The table views show no object an opener picks.
DBase* g_noTableToShow = nullptr;

// The lower bound is tested on the signed value, since a negative key cast to uint32_t later would
// turn into a huge table number.
bool isLibraryNumber(int32_t number)
{
    return number >= 0 && number < int32_t(DTextLibraryTable::kUserLanguageBase);
}

// Gives null when there is no project, no text library or no table of this number; callers test
// this one result instead of the three steps.
DTextLibraryTable* libraryTable(DProject* project, uint32_t number)
{
    DTextLibrary* library = project ? project->GetTextLibrary() : nullptr;
    return library ? library->FindTable(number) : nullptr;
}

} // namespace

// The base class gets a reference to a file-wide null pointer as its selection, because no opener
// preselects a text in this window.
CViewTextLibraryTable::CViewTextLibraryTable(uint32_t tableNumber)
    : CListPanelView(kTemplate, kLibraryTableFormSize, kIdList, DTextLibraryTable::kTypeId, g_noTableToShow),
      m_tableNumber(tableNumber)
{
    // The name is copied so that the window title can still be built without the table. OnUpdate
    // refreshes the copy when the libraries change.
    if (DTextLibraryTable* shown = table())
        m_tableName = shown->descr.Get();
    buildControls();
}

// Builds the panel, list and buttons by hand at fixed places. The control ids given here are the
// ones SetupResizeLayout refers to, and the m_ pointers set here are used by DescribeItem, so this
// has to run in the constructor.
void CViewTextLibraryTable::buildControls()
{
    QWidget* form = GetForm();
    auto* numberLabel = DialogItem(new QLabel(tr("Text &no.:"), form), 745);
    numberLabel->setGeometry(8, 10, 60, kLibraryTableRowHeight);
    m_numberEdit = DialogItem(new QLineEdit(form), kIdNumber);
    m_numberEdit->setGeometry(70, 10, 60, kLibraryTableRowHeight);
    numberLabel->setBuddy(m_numberEdit);
    auto* textLabel = DialogItem(new QLabel(tr("&Text:"), form), 304);
    textLabel->setGeometry(8, 40, 60, kLibraryTableRowHeight);
    m_textEdit = DialogItem(new CUniCodeEdit(form), kIdText);
    m_textEdit->setGeometry(70, 40, 280, kLibraryTableRowHeight);
    textLabel->setBuddy(m_textEdit);

    m_list->setGeometry(8, 72, 342, 250);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({FromAnsi(LoadResString(574)), FromAnsi(LoadResString(579))});
    m_list->header()->resizeSection(0, 30);
    m_list->header()->resizeSection(1, 100);

    m_update = MakeButton("&Update", kIdUpdate, kLibraryTableButtonLeft, 10, QStyle::SP_DialogApplyButton,
                          "Store the panel into the selected text");
    m_add = MakeButton("&Add", kIdAdd, kLibraryTableButtonLeft, 40, QStyle::SP_FileDialogNewFolder,
                       "Add the panel as a text of the typed number");
    m_delete = MakeButton("&Delete", kIdDelete, kLibraryTableButtonLeft, 70, QStyle::SP_TrashIcon,
                          "Delete the selected texts");
    MakeButton("E&xit", kIdExit, kLibraryTableButtonLeft, 299, QStyle::SP_DialogCloseButton, "Close the window");
    connect(m_update, &QPushButton::clicked, this, &CViewTextLibraryTable::OnUpdateCommand);
    connect(m_add, &QPushButton::clicked, this, &CViewTextLibraryTable::OnAdd);
    // After a deletion Update becomes the default button again, whether or not the user confirmed
    // the question.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        DeleteSelected(true);
        m_update->setDefault(true);
    });
    // Whether Add or Update is possible depends on the typed number, so every change in the number
    // box evaluates the buttons again.
    connect(m_numberEdit, &QLineEdit::textChanged, this, &CViewTextLibraryTable::UpdateButtons);
}

void CViewTextLibraryTable::Register()
{
    RegisterViewFactory(kViewTextLibraryTable, [](CKDWinDoc& document) -> QWidget* {
        // The factory gets only the document, so the library number arrives through the pending
        // key set by SetNextTableNumber. Without a key, with a number out of range or with a
        // library that does not exist, no view is made.
        const std::optional<int32_t> number = TakePendingOpenKey(kViewTextLibraryTable);
        if (!number || !isLibraryNumber(*number) || !libraryTable(document.GetProject(), uint32_t(*number)))
            return nullptr;
        // The document's project is current while the constructor runs, and the scope ends as the
        // factory returns.
        CurrentProjectScope current(document.GetProject());
        return new CViewTextLibraryTable(uint32_t(*number));
    });
}

void CViewTextLibraryTable::SetNextTableNumber(int32_t number)
{
    if (isLibraryNumber(number))
        SetPendingOpenKey(kViewTextLibraryTable, number);
}

std::string CViewTextLibraryTable::GetViewTitle() const
{
    return FormatC(LoadResString(kLibraryTableTitle).c_str(), int(m_tableNumber), OemToAnsi(m_tableName).c_str());
}

DTextLibraryTable* CViewTextLibraryTable::table() const
{
    return libraryTable(GetProject(), m_tableNumber);
}

std::vector<DBase*> CViewTextLibraryTable::ListedObjects() const
{
    // The walk uses the table's own GetFirst/GetNext position, so it is run to its end here and
    // callers get a separate vector they can loop over while calling the table.
    std::vector<DBase*> listed;
    if (DTextLibraryTable* texts = table()) {
        for (DBase* text = texts->GetFirst(); text; text = texts->GetNext())
            listed.push_back(text);
    }
    return listed;
}

DBase* CViewTextLibraryTable::ObjectAt(int row) const
{
    const std::vector<DBase*> listed = ListedObjects();
    // Row -1, which stands for no selection, and rows past the end give null. The list is
    // collected anew on each call, so a row number is valid only until the table changes.
    return row >= 0 && size_t(row) < listed.size() ? listed[size_t(row)] : nullptr;
}

QTreeView* CViewTextLibraryTable::GetListCtrl() const
{
    return m_list;
}

QWidget* CViewTextLibraryTable::FocusEdit() const
{
    return m_numberEdit;
}

void CViewTextLibraryTable::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    for (const int32_t id : {kIdAdd, kIdUpdate, kIdDelete, kIdExit})
        resize.AddControl(id, 1, 0, 0, 0);
    resize.AddControl(m_textEdit, 0, 1, 0, 0);
    resize.AddControl(m_list, 0, 1, 0, 1);
}

// Ties item 0 to the number and item 1 to the text: the working copy's field, the variable that
// buffers it and the control that shows it. Any other index gives false.
bool CViewTextLibraryTable::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(GetForm());
    switch (n) {
    case 0:
        record.BindFieldKind3(m_edited.no);
        record.BindVariable(m_number);
        record.SetControl(m_numberEdit);
        record.SetTextLimit(kLibraryTableNumberLimit);
        return true;
    case 1:
        record.BindFieldKind11(m_edited.text);
        // The text has two buffers, one wide and one narrow, and the current mode picks which one
        // is bound. Code reading the buffers directly has to make the same choice.
        if (UnicodeMode())
            record.BindVariable(m_wideText);
        else
            record.BindVariable(m_text);
        record.SetControl(m_textEdit);
        record.SetTextLimit(static_cast<int32_t>(m_edited.text.GetMaxLength()));
        return true;
    default: return false;
    }
}

void CViewTextLibraryTable::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    // The controls are set up before the list is filled and a row selected. The modified flag is
    // cleared after that, so opening the window does not count as an edit.
    SetupItemControls();
    FillList();
    m_list->SelectSingle(0);
    SetModified(false);
    ShowSelection();
    m_numberEdit->setFocus(Qt::OtherFocusReason);
}

void CViewTextLibraryTable::InsertRow(int row, DBase& object)
{
    // The cast is unchecked: whatever ListedObjects or PasteObject hands to the list must be a
    // DTextLibraryText.
    auto& text = static_cast<DTextLibraryText&>(object);
    m_list->InsertItemW(row, std::to_string(text.GetNumber()));
    // In Unicode mode the cell takes the wide text as it is; otherwise the stored OEM text is
    // converted to ANSI and then to a Qt string.
    if (UnicodeMode())
        m_list->SetCellTextW(row, 1, text.text.GetWideText());
    else
        m_list->topLevelItem(row)->setText(1, FromAnsi(OemToAnsi(text.text.GetCurrentText())));
}

void CViewTextLibraryTable::TakeIntoWorkingCopy(DBase* object)
{
    // The working copy shares the text's library text: looking at a text adds none.
    if (auto* text = dynamic_cast<DTextLibraryText*>(object)) {
        CopyObjectSharingTexts(m_edited, *text, true);
        return;
    }
    // Null or an object of another type empties the panel. The scope is opened before the blank
    // text is built and stays open during the copy, so that both steps run under it.
    OwnTextsScope own;
    const DTextLibraryText blank;
    m_edited.CopyFrom(blank);
}

void CViewTextLibraryTable::LoadPanel(bool)
{
    // Fields go into the bound variables first and from there into the controls; the other order
    // would show the previous text's values. The enabled argument is not needed, as UpdateButtons
    // sets the state of the edits.
    LoadItems();
    UpdateData(false);
}

void CViewTextLibraryTable::SetUnicodeMode(bool on)
{
    if (on)
        m_list->SetColumnUnicode(0);
    m_textEdit->SetUnicodeMode(on);
}

void CViewTextLibraryTable::RefreshFonts()
{
    m_textEdit->RefreshFont();
    m_list->viewport()->update();
}

bool CViewTextLibraryTable::typedNumber(uint32_t& number) const
{
    // On a failed parse the caller's number keeps its value, so callers have to look at the result
    // first.
    const std::optional<uint32_t> parsed = ParseUInt32Strict(m_numberEdit->text().toStdString());
    if (parsed)
        number = *parsed;
    return parsed.has_value();
}

// Add needs a free number and Update needs the selected text's own number. With texts 1 and 2 and
// the row of 2 selected, typing 3 enables Add, typing 2 enables Update, and typing 1 enables
// neither.
void CViewTextLibraryTable::UpdateButtons()
{
    DTextLibraryTable* texts = table();
    const std::vector<int> rows = SelectedRows();
    uint32_t number = 0;
    const bool parsed = typedNumber(number) && texts;
    // A terminal without a text library converter takes no text (its maximum is 0).
    const bool addable =
        parsed && !texts->FindText(number) && texts->GetCount() < DTextLibraryTable::GetMaxTextCount();
    // The number of rows is tested first, so front() is not called on an empty selection. With
    // several rows selected there is no text to update.
    const auto* selected = rows.size() == 1 ? dynamic_cast<DTextLibraryText*>(ObjectAt(rows.front())) : nullptr;
    const bool updatable = parsed && selected && selected->GetNumber() == number;
    m_add->setEnabled(addable);
    m_update->setEnabled(updatable);
    m_delete->setEnabled(!rows.empty());
    m_numberEdit->setEnabled(rows.size() < 2);
    m_textEdit->setEnabled(rows.size() < 2);
    // The two cases exclude each other, because a number that is free cannot belong to the
    // selected text. If neither holds, the default button stays as it was.
    if (addable)
        m_add->setDefault(true);
    else if (updatable)
        m_update->setDefault(true);
}

bool CViewTextLibraryTable::Validate()
{
    return ValidateWorkingCopy(m_edited, m_edited.text);
}

void CViewTextLibraryTable::OnAdd()
{
    CurrentProjectScope current(GetProject());
    DTextLibraryTable* texts = table();
    // The order of the tests matters: ValidateAndStore fills the working copy, and the checks for
    // a free number and for memory read it. The button state is not relied on, so the number and
    // the maximum are tested again here.
    if (texts && ValidateAndStore() && !texts->FindText(m_edited.GetNumber()) &&
        texts->GetCount() < DTextLibraryTable::GetMaxTextCount() &&
        CheckProjectMemoryForObject(GetProject(), m_edited)) {
        // A new text gets a library text of its own with its wording in every language.
        DTextLibraryText stored;
        {
            // The mode covers just this copy and ends with the block, before the text goes into
            // the table.
            AssignModeScope mode(CLangTool::kNewText);
            stored.CopyFrom(m_edited);
        }
        if (DTextLibraryText* added = texts->GetOrCreateText(stored)) {
            const std::vector<DBase*> listed = ListedObjects();
            // The row is taken from the text's position in the table, not from the end of the
            // list, so that ObjectAt finds the same text for it. A text listed third gets row 2.
            const int row = int(std::find(listed.begin(), listed.end(), added) - listed.begin());
            InsertRow(row, *added);
            SelectRow(row);
            SetModified(false);
            ShowSelection();
            FocusEditWithText();
            SetActiveDocModified(true);
            RefitBlocks();
        }
    }
    m_add->setDefault(true);
}

void CViewTextLibraryTable::OnUpdateCommand()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DTextLibraryTable* texts = table();
    // Without a single selected row ObjectAt gives null, and the command then changes nothing.
    const auto* selected = dynamic_cast<DTextLibraryText*>(ObjectAt(row));
    if (RefuseEditOfDeletedLanguage())
        return;
    // Update does not renumber: if the stored number differs from the selected text's, nothing is
    // written.
    if (texts && selected && ValidateAndStore() && selected->GetNumber() == m_edited.GetNumber()) {
        // The text keeps its library text: an edit changes the current language only.
        StoreEditedTextsInLibrary();
        // From here on the returned text is used and no longer the selected pointer, which
        // ReplaceText may have made stale. The row is rebuilt from the returned text.
        if (DTextLibraryText* updated = texts->ReplaceText(m_edited)) {
            m_list->DeleteItem(row);
            InsertRow(row, *updated);
        }
        // The selection moves on so that texts can be edited one after another. With three rows,
        // updating row 0 selects row 1, while updating row 2 clears the selection.
        if (row + 1 < m_list->CountItems())
            SelectRow(row + 1);
        else
            m_list->SelectItem(-1, false);
        SetModified(false);
        ShowSelection();
        SetActiveDocModified(true);
        FocusEditWithText();
        RefitBlocks();
    }
    m_update->setDefault(true);
}

void CViewTextLibraryTable::DeleteSelected(bool ask)
{
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = SelectedRows();
    DTextLibraryTable* texts = table();
    if (rows.empty() || !texts)
        return;
    WaitCursor wait;
    if (ask && GetUserPrompt().Ask(LoadResString(kLibraryTableDeleteQuestion),
                                   LoadResString(kLibraryTableDeleteCaption), UserPrompt::Buttons::YesNo,
                                   UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // Numbers are collected before anything is removed, because rows shift with each removal. With
    // rows 0 and 1 selected, removing row 0 first would make row 1 mean the text that was at row
    // 2.
    std::vector<uint32_t> numbers;
    for (const int row : rows) {
        if (auto* text = dynamic_cast<DTextLibraryText*>(ObjectAt(row)))
            numbers.push_back(text->GetNumber());
    }
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number)
        texts->RemoveText(*number);
    FillList();
    SetModified(false);
    FocusEditWithText();
    SetActiveDocModified(true);
    RefitBlocks();
}

void CViewTextLibraryTable::OnCopy()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    WaitCursor wait;
    // Copying changes nothing: the copies go into a table of their own and share the
    // texts' library texts.
    DTextLibraryTable copies;
    for (const int row : rows) {
        if (auto* text = dynamic_cast<DTextLibraryText*>(ObjectAt(row))) {
            auto copy = std::make_unique<DTextLibraryText>();
            CopyObjectSharingTexts(*copy, *text, true);
            // The table owns a copy once Add has accepted it, so the pointer is released only
            // then; a refused copy is freed at the end of the loop step.
            if (copies.Add(copy.get()))
                copy.release();
        }
    }
    CopyTextTableToClipboard(copies, true);
}

// The insert position is ignored, since a text's place follows from its number and not from the
// selected row.
DBase* CViewTextLibraryTable::PasteObject(DBase& pasted, int32_t*)
{
    auto* text = dynamic_cast<DTextLibraryText*>(&pasted);
    DTextLibraryTable* texts = table();
    if (!text || !texts)
        return nullptr;
    // Replacing is tried before the maximum is checked, because it does not raise the count. A
    // full table can thus still take new wording for a number it already has.
    if (DTextLibraryText* replaced = texts->ReplaceText(*text))
        return replaced;
    // Texts beyond the terminal's maximum are dropped.
    if (texts->GetCount() >= DTextLibraryTable::GetMaxTextCount())
        return nullptr;
    return texts->GetOrCreateText(*text);
}

void CViewTextLibraryTable::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    CurrentProjectScope current(GetProject());
    // The view skips these two hints when it sent them itself; they then reach the base class at
    // the end.
    if ((hint == kHintProjectRebuilt || hint == kHintLibraries) && sender != this) {
        DTextLibraryTable* shown = table();
        if (!shown) {
            // The library is gone: the window closes without a question.
            SetModified(false);
            // Closing waits for the event loop, so the frame and this view are not torn down in
            // the middle of the update call. The frame is also the timer's context: if it is
            // destroyed first, the call is dropped.
            if (CKDMdiChildWnd* frame = GetFrame())
                QTimer::singleShot(0, frame, [frame] { frame->close(); });
            return;
        }
        // The library may have been renamed or its texts replaced, so name, rows and frame title
        // are all refreshed.
        m_tableName = shown->descr.Get();
        RefillKeepingSelection();
        if (CKDMdiChildWnd* frame = GetFrame())
            frame->OnUpdateFrameTitle();
        return;
    }
    if (hint == kHintUnicodeFont) {
        RefreshFonts();
        return;
    }
    CListPanelView::OnUpdate(sender, hint, object);
}

} // namespace td
