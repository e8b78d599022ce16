/*
 * Keeps a panel bound to a working copy in step with the selection in a list of project objects,
 * and copies, cuts and pastes whole objects. ShowSelection is the centre: it puts the discard
 * question where rows are selected, gives the working copy the single selected object or the blank
 * one, loads the panel and sets the buttons. m_showing keeps list changes made meanwhile from
 * entering it again. Taking an object also records the library numbers and the language of its
 * texts, which StoreEditedTextsInLibrary needs later. Derived views supply the container, the rows
 * and the working copy through virtual methods.
 */
#include "ui/project/CListPanelView.h"

#include "core/ActiveDocumentSeam.h"
#include "core/DContainer.h"
#include "core/DMapContainer.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/OwnTextsScope.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace td {

namespace {

constexpr int32_t kHintRebuilt = 4;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 23;

} // namespace

// toShow is kept as a reference: SelectObject clears the opener's own variable through it, so that
// variable must outlive the view.
CListPanelView::CListPanelView(uint32_t templateId, const QSize& formSize, int32_t listId, int32_t clipboardType,
                               DBase*& toShow)
    : CFormViewGeneral(templateId, formSize), m_list(DialogItem(new CJQListCtrlUni(GetForm()), listId)),
      m_clipboardType(clipboardType), m_toShow(toShow)
{
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->installEventFilter(this);
    // The list asks before it changes the selection and takes the answer through the pointer: a
    // declined discard question refuses the change.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !QueryDiscard(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CListPanelView::ShowSelection);
}

QPushButton* CListPanelView::MakeButton(const char* text, int32_t id, int left, int top, int picture,
                                        const char* tip)
{
    QPushButton* made = DialogItem(
        new QPushButton(style()->standardIcon(static_cast<QStyle::StandardPixmap>(picture)), tr(text), GetForm()), id);
    made->setGeometry(left, top, kButtonWidth, kButtonHeight);
    made->setToolTip(tr(tip));
    return made;
}

void CListPanelView::MakeButtons(const char* appendText, int left, int top, int exitTop)
{
    // Rows are 30 apart and buttons 23 high, which leaves gaps of 7: with top 10 the four stand at
    // 10, 40, 70 and 100. ShowSelection, UpdateButtons and the Delete key use these pointers
    // unchecked, so a derived view must call this before it first fills the list.
    m_update = MakeButton("&Update", kIdUpdate, left, top, QStyle::SP_DialogApplyButton,
                          "Store the panel into the selected row");
    m_append = MakeButton(appendText, kIdAppend, left, top + 30, QStyle::SP_ArrowDown,
                          "Add the panel as a new row at the end");
    m_insert = MakeButton("&Insert", kIdInsert, left, top + 60, QStyle::SP_ArrowRight,
                          "Add the panel before the selected row");
    m_delete = MakeButton("&Delete", kIdDelete, left, top + 90, QStyle::SP_TrashIcon, "Delete the selected rows");
    MakeButton("E&xit", kIdExit, left, exitTop, QStyle::SP_DialogCloseButton, "Close the window");
}

std::vector<DBase*> CListPanelView::ListedObjects() const
{
    std::vector<DBase*> listed;
    if (DContainer* objects = Objects()) {
        DContainer::Position position;
        for (DBase* object = objects->GetFirst(position); object; object = objects->GetNext(position))
            listed.push_back(object);
    }
    return listed;
}

DBase* CListPanelView::ObjectAt(int row) const
{
    // Rows count as container indexes here. A view whose ListedObjects leaves objects out or
    // reorders them must override this too, or a row would give the wrong object.
    DContainer* objects = Objects();
    DContainer::Position position;
    return objects && row >= 0 ? objects->GetAtIndex(row, position) : nullptr;
}

std::vector<int> CListPanelView::SelectedRows() const
{
    return m_list->GetSelectedItems(m_list->CountItems());
}

void CListPanelView::SelectRow(int row)
{
    m_list->SelectSingle(row);
    // topLevelItem gives null for a row outside the list, for example after the list became
    // shorter; nothing is scrolled then.
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        m_list->scrollToItem(item);
}

void CListPanelView::FocusEditWithText()
{
    QWidget* edit = FocusEdit();
    edit->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
}

bool CListPanelView::ObjectTrackingViewOpen()
{
    return FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
}

void CListPanelView::ShowSelection()
{
    // Selecting rows below can bring the list's signal back here, and RefillKeepingSelection sets
    // the flag to hold this method off until its rows are chosen again.
    if (m_showing)
        return;
    CurrentProjectScope current(GetProject());
    m_showing = true;
    const std::vector<int> rows = SelectedRows();
    bool refused = false;
    // With no row the blank object is loaded and the controls stay enabled, so that a new object
    // can be typed and appended.
    if (rows.empty()) {
        takeIntoWorkingCopy(nullptr);
        LoadPanel(true);
    } else if (QueryDiscard()) {
        // Several rows give the blank object and a disabled panel. m_currentRow then keeps the
        // last row that was selected alone.
        const bool single = rows.size() == 1;
        takeIntoWorkingCopy(single ? ObjectAt(rows.front()) : nullptr);
        if (single)
            m_currentRow = rows.front();
        LoadPanel(single);
    } else {
        // The user keeps the edits: the panel stays as it is and the list shows again what
        // the panel was made for.
        refused = true;
        m_list->SelectItem(-1, false);
        m_list->SelectItems(m_previousRows);
    }
    // The rows are remembered only when the panel has followed them. If row 2 is being edited, row
    // 5 is chosen and the user declines to discard, m_previousRows is still {2} and row 2 is
    // selected again.
    if (!refused) {
        m_previousRows = rows;
        SetModified(false);
    }
    m_update->setDefault(true);
    UpdateButtons();
    m_showing = false;
}

void CListPanelView::takeIntoWorkingCopy(DBase* object)
{
    // The order matters: the numbers can be read only once the working copy holds the object. They
    // are keyed by field address and describe this object alone, so the old ones are cleared
    // first.
    TakeIntoWorkingCopy(object);
    m_libraryNumbers.clear();
    for (DMultiLangString* text : boundTexts())
        m_libraryNumbers[text] = text->GetValue().GetLibraryIndex();
    DProject* project = GetProject();
    m_language = project ? project->GetCurrentLanguageIndex() : -1;
}

std::vector<DMultiLangString*> CListPanelView::boundTexts()
{
    std::vector<DMultiLangString*> texts;
    FieldBinding record;
    // Bound items are numbered from 0 without gaps; the first number that DescribeItem refuses
    // ends the walk. The cast relies on the kind check before it.
    for (int n = 0; DescribeItem(n, record); ++n) {
        if (record.GetFieldKind() == FieldBinding::FieldKind::MultiLangString)
            texts.push_back(static_cast<DMultiLangString*>(record.GetField()));
    }
    return texts;
}

void CListPanelView::StoreEditedTextsInLibrary()
{
    // Runs after StoreItemsIntoWorkingCopy, which gives edited texts number 0, and before another
    // object is taken. A text taken with number 57 and edited since now has 0 and is stored with
    // 57 and m_language; one that had no number is stored with 0.
    for (DMultiLangString* text : boundTexts()) {
        // A text the user did not edit still shares the object's library text.
        if (text->GetValue().GetLibraryIndex() == 0)
            text->StoreEditedText(m_libraryNumbers[text], m_language);
    }
}

void CListPanelView::GiveTypedTextsToEveryLanguage(DBase& edited, DBase& copy)
{
    // The fields are paired by position, so both objects must be of the same type. With the
    // numbers 0 and 57 in edited, the first field is copied and the second is left as copy has it.
    const std::vector<DMultiLangString*> from = MultiLangFieldsOf(edited);
    const std::vector<DMultiLangString*> to = MultiLangFieldsOf(copy);
    // The mode has to be in force while CopyFrom runs, hence the scope around the whole loop.
    AssignModeScope mode(CLangTool::kNewText);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        // A typed text is the working copy's own; an unchanged one refers to the library.
        if (from[i]->GetValue().GetLibraryIndex() == 0)
            to[i]->CopyFrom(*from[i]);
    }
}

bool CListPanelView::RefuseEditOfDeletedLanguage()
{
    if (!DropEditOfDeletedLanguage(m_language))
        return false;
    // Takes the selected object again, which also replaces the remembered language by the current
    // one.
    ShowSelection();
    return true;
}

void CListPanelView::StoreItemsIntoWorkingCopy()
{
    FieldBinding record;
    for (int n = 0; DescribeItem(n, record); ++n) {
        if (record.GetFieldKind() != FieldBinding::FieldKind::MultiLangString) {
            record.Store(true);
        } else if (record.Exchange(FieldBinding::kCompare)) {
            // The text is first assigned to itself in this scope, which makes it the working
            // copy's own; only then is the control's wording stored. In the reverse order the
            // wording would go into the library text shared with the listed object.
            OwnTextsScope own;
            auto& text = *static_cast<DMultiLangString*>(record.GetField());
            text.SetFromField(text, false);
            record.Store(false);
        }
    }
}

bool CListPanelView::ValidateWorkingCopy(DBase& edited, const DDataField& failingField)
{
    if (!AreItemsValidFocusing())
        return false;
    // Check judges the object, not the controls, so the panel has to be stored first. When Check
    // fails, the working copy already holds the rejected values.
    StoreToProject();
    if (!edited.Check(nullptr)) {
        FocusFieldControl(&failingField);
        return false;
    }
    return true;
}

bool CListPanelView::AreItemsValidFocusing()
{
    FieldBinding record;
    if (AreItemsValid(record))
        return true;
    // FocusForInvalid may answer null, in which case the focus stays where it is.
    if (QWidget* control = FocusForInvalid(record.GetControl()))
        control->setFocus(Qt::OtherFocusReason);
    return false;
}

void CListPanelView::FocusFieldControl(const DDataField* field)
{
    if (FieldBinding bound; field && FindItemByField(field, bound) && bound.GetControl())
        bound.GetControl()->setFocus(Qt::OtherFocusReason);
}

void CListPanelView::RefitBlocks()
{
    // The null sender makes this view refill as well, even if it ignores refreshes that it sent
    // itself.
    if (DProject* project = GetProject(); project && project->RefitAllBlocks())
        UpdateAllViewsOfActiveDoc(nullptr, kHintRebuilt, nullptr);
}

void CListPanelView::UpdateButtons()
{
    // Insert needs one row as its place and Update one as its target; Append needs none but also
    // allows one, whose values then serve as the start of a new object.
    const size_t n = SelectedRows().size();
    m_update->setEnabled(n == 1);
    m_insert->setEnabled(n == 1);
    m_append->setEnabled(n <= 1);
    m_delete->setEnabled(n > 0);
}

void CListPanelView::FillList()
{
    DProject* project = GetProject();
    // The text mode is settled before the first row goes in, so InsertRow can rely on
    // UnicodeMode().
    m_unicode = project && project->IsUnicodeTextMode();
    m_list->DeleteAllItems();
    SetUnicodeMode(m_unicode);
    int row = 0;
    for (DBase* object : ListedObjects())
        InsertRow(row++, *object);
    ShowSelection();
}

void CListPanelView::SelectObject(DBase* object)
{
    // The opener's request counts as served even when the object turns out not to be in the list.
    if (object == m_toShow)
        m_toShow = nullptr;
    DContainer* objects = Objects();
    DContainer::Position position;
    const int32_t row = objects && object ? objects->IndexOf(object, position) : -1;
    if (row < 0)
        return;
    m_list->SelectSingle(row);
    ShowSelection();
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        m_list->scrollToItem(item);
}

void CListPanelView::OnCopy()
{
    const std::vector<int> rows = SelectedRows();
    DContainer* objects = Objects();
    if (rows.empty() || !objects)
        return;
    WaitCursor wait;
    // An empty container of the same kind as the project's carries the copies. made owns it;
    // copies is only another view of it.
    std::unique_ptr<DBase> made = objects->CreateNew();
    auto* copies = dynamic_cast<DContainer*>(made.get());
    for (const int row : rows) {
        if (DBase* object = ObjectAt(row)) {
            // The copy shares the object's library texts: copying adds none to the project.
            std::unique_ptr<DBase> copy;
            {
                // The scope covers only the creation of the empty object and must end before the
                // texts are copied, since those are to be shared.
                OwnTextsScope own;
                copy = object->CreateNew();
            }
            CopyObjectSharingTexts(*copy, *object, true);
            copies->AddTail(copy.release());
        }
    }
    CopyObjectsToClipboard(*copies, true);
    SetActiveDocModified(true);
}

void CListPanelView::OnPaste()
{
    if (!ClipboardHasObjectsOfType(m_clipboardType))
        return;
    WaitCursor wait;
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
    // pasted owns the objects, and the vector below only points to them; PasteObject adds copies,
    // so pasted must live until the loop is done.
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(m_clipboardType);
    // A list of objects, or a table of numbered texts in ascending number.
    std::vector<DBase*> objects;
    if (auto* list = dynamic_cast<DContainer*>(pasted.get())) {
        DContainer::Position position;
        for (DBase* object = list->GetFirst(position); object; object = list->GetNext(position))
            objects.push_back(object);
    } else if (auto* table = dynamic_cast<DMapContainer*>(pasted.get())) {
        for (DBase* object = table->GetFirst(); object; object = table->GetNext())
            objects.push_back(object);
    }
    // Checked before anything is deleted, so a refusal leaves the list and its selection as they
    // were.
    if (pasted && CheckProjectMemoryForObject(GetProject(), *pasted)) {
        // No row appends, one row inserts before it, and several rows are replaced. With rows 2, 3
        // and 5 and two pasted objects, the three are deleted, the new ones go to 2 and 3, and row
        // 2 is selected. The index stays valid because the rows are ascending and nothing before
        // the first is deleted.
        const std::vector<int> rows = SelectedRows();
        const int32_t first = rows.empty() ? -1 : rows.front();
        int32_t at = first;
        if (rows.size() > 1)
            DeleteSelected(false);
        for (DBase* object : objects)
            PasteObject(*object, rows.empty() ? nullptr : &at);
        AfterPaste();
        FillList();
        // FillList leaves no row selected, and at has moved on past the added objects, so the
        // place is taken from first.
        if (first >= 0) {
            SelectRow(first);
            ShowSelection();
        }
        SetActiveDocModified(true);
    }
}

void CListPanelView::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    CurrentProjectScope current(GetProject());
    if (hint == kHintRebuilt) {
        if (sender != this || !IgnoresOwnRefresh())
            RefillKeepingSelection();
    } else if (hint == kHintIONaming) {
        RefreshIONaming();
    } else if (hint == kHintSelect) {
        SelectObject(object);
    } else if (hint == kHintUnicodeFont) {
        RefreshFonts();
    } else {
        OnOtherHint(sender, hint, object);
    }
}

void CListPanelView::RefillKeepingSelection()
{
    // Rows are remembered by index, not by object: after a change of order the same positions are
    // selected, with whatever they now hold.
    const std::vector<int> rows = SelectedRows();
    // The panel is judged once the rows are chosen again: an edit in progress on them is
    // discarded only when the user agrees, as when another row is chosen.
    const bool showing = m_showing;
    m_showing = true;
    FillList();
    if (!rows.empty())
        m_list->SelectItems(rows);
    // Restores the earlier value instead of false, so a refill that happens within ShowSelection
    // does not lift its guard.
    m_showing = showing;
    ShowSelection();
}

void CListPanelView::OnOtherHint(CKDView*, int32_t, DBase*) {}

bool CListPanelView::listHasFocus() const
{
    return QApplication::focusWidget() == m_list;
}

bool CListPanelView::HandlesCommand(uint32_t id, bool& enabled) const
{
    switch (id) {
    case kEditClear: enabled = m_list->CountSelected() > 0; return true;
    case kEditCopy:
    case kEditCut:
        // Without the focus on the list, Copy, Cut and Paste go to the base class, so they do not
        // act on whole objects while the user works in an edit of the panel.
        if (!listHasFocus())
            break;
        enabled = m_list->CountSelected() > 0;
        return true;
    case kEditPaste:
        if (!listHasFocus())
            break;
        enabled = ClipboardHasObjectsOfType(m_clipboardType);
        return true;
    default: break;
    }
    return CFormViewGeneral::HandlesCommand(id, enabled);
}

void CListPanelView::OnCommand(uint32_t id)
{
    CurrentProjectScope current(GetProject());
    const bool list = listHasFocus();
    if (id == kEditClear) {
        // A click on a disabled button does nothing, so with no row selected neither this command
        // nor the Delete key deletes.
        m_delete->click();
    } else if (id == kEditCopy && list) {
        OnCopy();
    } else if (id == kEditCut && list) {
        // The copy has to be made first, while the rows are still there; the deletion then asks no
        // question.
        OnCopy();
        DeleteSelected(false);
    } else if (id == kEditPaste && list) {
        OnPaste();
    } else {
        CFormViewGeneral::OnCommand(id);
    }
}

bool CListPanelView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the list is filtered: Delete in an edit of the panel still removes text. Returning true
    // keeps the key from the list itself.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        m_delete->click();
        return true;
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

bool CListPanelView::ApplyToSelection(CRefIOTable& table)
{
    // Stops at the first object that reports failure. Rows without an object are skipped, and an
    // empty selection counts as success.
    for (const int row : SelectedRows()) {
        if (DBase* object = ObjectAt(row); object && !object->CollectIOReferences(table))
            return false;
    }
    return true;
}

} // namespace td
