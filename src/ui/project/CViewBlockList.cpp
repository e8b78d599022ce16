/*
 * Shows the project's blocks as rows in ascending number and runs the commands on them. A row
 * keeps only the block's number, and blockOf looks the block up again each time, so a row whose
 * block has gone gives null and not a stale pointer. Changes reach the list through SyncRows,
 * called by commands directly or by OnUpdate when a hint arrives. A removal is announced while the
 * block still exists, because the hint carries it. UpdateButtons then derives the buttons from the
 * selection, and the keyboard handling relies on that state.
 */
#include "ui/project/CViewBlockList.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CKDPreviewView.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/CDiaBlockChange.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CViewBlockEditor.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

namespace td {

namespace {

constexpr uint32_t kBlockListTitle = 10059;
constexpr uint32_t kNumberHeading = 574;
constexpr uint32_t kTypeHeading = 595;
constexpr uint32_t kSizeHeading = 588;
constexpr uint32_t kNameHeading = 594;
constexpr uint32_t kGraphicKind = 14417;
constexpr uint32_t kSystemKind = 14422;
constexpr uint32_t kTextKind = 14419;
constexpr uint32_t kBlockListDeleteQuestion = 10001;
constexpr uint32_t kBlockListDeleteCaption = 11010;

constexpr int32_t kHintBlockCreated = 1;
constexpr int32_t kHintBlockChanged = 2;
constexpr int32_t kHintBlockDeleted = 3;
constexpr int32_t kHintWholeProjectChanged = 4;
constexpr int32_t kHintObjectDeleted = 18;
constexpr int32_t kHintObjectAdded = 20;
constexpr int32_t kHintBlockSize = 26;
constexpr int32_t kHintEmptySelection = 29;

// Column 0 holds the block number under this role. It is the key by which blockOf and SyncRows
// identify a row, independent of the displayed text.
constexpr int kNumberRole = Qt::UserRole;
const QSize kBlockListFormSize(420, 213);
// One width for each of the four columns; the loop in the constructor runs over exactly these.
constexpr int kColumnWidths[] = {50, 75, 50, 100};

} // namespace

CViewBlockList::CViewBlockList() : CFormViewGeneral(kTemplate, kBlockListFormSize)
{
    // The list edits nothing itself: the view never holds unstored edits.
    Flags() &= ~kTrackEdits;
    m_list = DialogItem(new CJQListCtrl(GetForm()), kIdList);
    m_list->setGeometry(7, 7, 320, 199);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kNumberHeading)), FromAnsi(LoadResString(kTypeHeading)),
                             FromAnsi(LoadResString(kSizeHeading)), FromAnsi(LoadResString(kNameHeading))});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 4; ++column)
        m_list->header()->resizeSection(column, kColumnWidths[column]);
    // Lets eventFilter see Delete and Enter before the list handles them itself.
    m_list->installEventFilter(this);

    const auto button = [this](const char* text, int32_t id, int y) {
        QPushButton* made = DialogItem(new QPushButton(tr(text), GetForm()), id);
        made->setGeometry(335, y, 78, 23);
        return made;
    };
    m_new = button("&New...", kIdNew, 7);
    m_open = button("&Open", kIdOpen, 35);
    m_header = button("He&ader", kIdHeader, 63);
    m_delete = button("&Delete", kIdDelete, 91);
    m_exit = button("Exit", kIdExit, 183);
    connect(m_new, &QPushButton::clicked, this, &CViewBlockList::OnNewBlock);
    connect(m_open, &QPushButton::clicked, this, &CViewBlockList::OpenBlocks);
    connect(m_header, &QPushButton::clicked, this, &CViewBlockList::OnHeader);
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteBlocks(true); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OpenBlocks(); });
    // The list asks before it changes the selection. If QueryDiscard says no, refuse is set and
    // the old selection stays.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !QueryDiscard(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CViewBlockList::UpdateButtons);
}

void CViewBlockList::Register()
{
    RegisterViewFactory(kViewBlockList, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewBlockList;
    });
}

std::string CViewBlockList::GetViewTitle() const
{
    return LoadResString(kBlockListTitle);
}

void CViewBlockList::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    WaitCursor wait;
    // kNoBlock excludes nothing, so the first call fills the empty list with all the blocks.
    SyncRows(kNoBlock);
    m_list->SelectSingle(0);
    UpdateButtons();
}

void CViewBlockList::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_list, 0, 1, 0, 1);
    for (QPushButton* button : {m_new, m_open, m_header, m_delete, m_exit})
        GetResizeManager().AddControl(button, 1, 0, 0, 0);
}

QTreeView* CViewBlockList::GetListCtrl() const
{
    return m_list;
}

void CViewBlockList::resizeEvent(QResizeEvent* event)
{
    CFormViewGeneral::resizeEvent(event);
    UpdateButtons();
}

// Turns Delete and Enter in the list into the matching buttons' actions. Returning true keeps the
// key from the list; other keys go on to the base class.
bool CViewBlockList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The buttons are brought up to date first, because the decisions below read their enabled
        // and default state.
        UpdateButtons();
        if (key == Qt::Key_Delete) {
            if (m_delete->isEnabled())
                DeleteBlocks(true);
            // The key is consumed even if Delete is disabled, so the list never acts on it itself.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The form's default button answers Enter.
            (m_open->isDefault() ? m_open : m_new)->click();
            return true;
        }
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

// While a preview is showing the command does nothing, so the window cannot be closed from under
// it.
void CViewBlockList::OnOKCommand()
{
    // "Exit" closes the window; the view has nothing to store.
    if (!CKDPreviewView::IsShowing())
        CloseIfDiscarded();
}

DBlockContainer* CViewBlockList::blocks() const
{
    DProject* project = GetProject();
    return project ? dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks)) : nullptr;
}

// Null for a row that does not exist, for a project without a block container and for a number
// that no longer belongs to a block. Callers have to test the result.
DBlock* CViewBlockList::blockOf(int row) const
{
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    DBlockContainer* list = blocks();
    return item && list ? list->FindBlock(item->data(0, kNumberRole).toInt()) : nullptr;
}

// System blocks and blocks that do not allow editing stay. UpdateButtons uses this for the button
// and DeleteBlocks checks it again for each block.
bool CViewBlockList::isRemovable(const DBlock& block)
{
    return !block.IsSystemBlock() && block.AllowsEditing();
}

void CViewBlockList::setBlockRow(int index, const DBlock& block)
{
    QTreeWidgetItem* item = m_list->topLevelItem(index);
    // Graphic is tested first, so a graphic block is shown as such even if it is a system block
    // too.
    const uint32_t kind = block.IsGraphicBlock() ? kGraphicKind : block.IsSystemBlock() ? kSystemKind : kTextKind;
    item->setText(0, QString::number(block.GetNo()));
    item->setText(1, FromAnsi(LoadResString(kind)));
    item->setText(2, QString::number(static_cast<uint32_t>(block.GetSize())));
    item->setText(3, FromAnsi(OemToAnsi(block.name.Get())));
    item->setData(0, kNumberRole, block.GetNo());
}

// The empty item goes in first because setBlockRow finds its item by index.
void CViewBlockList::insertBlockRow(int index, const DBlock& block)
{
    m_list->insertTopLevelItem(index, new QTreeWidgetItem);
    setBlockRow(index, block);
}

// Brings the rows into line with the blocks, leaving out the block numbered excluded. That serves
// the deletion hint, which arrives while the block is still in the container.
void CViewBlockList::SyncRows(int32_t excluded)
{
    DBlockContainer* list = blocks();
    if (!list) {
        m_list->clear();
        return;
    }
    // A merge of the rows and the blocks, both in ascending number: rows of blocks that
    // stay are rewritten in place, so their selection survives.
    DContainer::Position at;
    auto* block = static_cast<DBlock*>(list->GetFirst(at));
    const auto next = [&] { block = static_cast<DBlock*>(list->GetNext(at)); };
    int row = 0;
    // Each pass uses up a row, a block or both, so the loop ends. With rows 1, 3, 5 and blocks 1,
    // 2, 5: row 1 is rewritten, 2 is inserted before 3, then block 5 is greater than 3 and row 3
    // goes, and finally row 5 is rewritten.
    while (block || row < m_list->CountItems()) {
        if (row < m_list->CountItems()) {
            const int rowNo = m_list->topLevelItem(row)->data(0, kNumberRole).toInt();
            if (!block) {
                // The blocks have run out, so the rest of the rows have no block. Taking an item
                // out of the tree passes its ownership to the caller, hence the delete.
                delete m_list->takeTopLevelItem(row);
            } else if (block->GetNo() == excluded) {
                delete m_list->takeTopLevelItem(row);
                next();
            } else if (block->GetNo() == rowNo) {
                setBlockRow(row++, *block);
                next();
            } else if (block->GetNo() > rowNo) {
                // The block's number is past this row's, so the row's own block is gone. The block
                // is kept for comparison with the next row.
                delete m_list->takeTopLevelItem(row);
            } else {
                insertBlockRow(row++, *block);
                next();
            }
        } else {
            // Behind the last row the remaining blocks are simply appended, still without the
            // excluded one.
            if (block->GetNo() != excluded)
                insertBlockRow(row++, *block);
            next();
        }
    }
}

// Painting is held back during the merge so that the intermediate states are not drawn; one
// repaint follows at the end.
void CViewBlockList::RefreshRows(int32_t excluded)
{
    m_list->setUpdatesEnabled(false);
    SyncRows(excluded);
    m_list->setUpdatesEnabled(true);
    m_list->viewport()->update();
}

void CViewBlockList::UpdateButtons()
{
    CurrentProjectScope current(GetProject());
    const int selected = m_list->CountSelected();
    m_header->setEnabled(selected == 1);
    m_open->setEnabled(selected > 0);
    if (selected == 1) {
        // With a single block, both the Delete button and the Cut command depend on whether it may
        // be removed. Cut is a menu command with no button, so its answer is kept in m_cutRefused
        // for HandlesCommand.
        const DBlock* block = blockOf(m_list->GetFirstSelected());
        const bool removable = block && isRemovable(*block);
        m_delete->setEnabled(removable);
        m_cutRefused = !removable;
    } else {
        // Several blocks may mix removable and other ones. The button is enabled all the same, and
        // DeleteBlocks passes over those that have to stay.
        m_delete->setEnabled(selected > 1);
    }
    // One block that is not a system block is enough, and the search ends there. It makes Open the
    // default button, and without such a block it is New; Enter in the list follows this choice.
    bool userBlocks = false;
    if (DBlockContainer* list = blocks()) {
        DContainer::Position at;
        for (DBase* child = list->GetFirst(at); child && !userBlocks; child = list->GetNext(at))
            userBlocks = !static_cast<DBlock*>(child)->IsSystemBlock();
    }
    m_open->setDefault(userBlocks);
    m_new->setDefault(!userBlocks);
}

void CViewBlockList::tellViews(int32_t hint, DBase* object)
{
    if (CKDWinDoc* document = GetViewDocument())
        document->UpdateAllViews(nullptr, hint, object);
}

bool CViewBlockList::objectTrackingViewOpen() const
{
    return FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
}

// Has to be called before the block is deleted or detached, since both hints pass the block itself
// to the receivers.
void CViewBlockList::announceRemoval(DBlock& block)
{
    if (CKDWinDoc* document = GetViewDocument())
        document->UpdateAllViews(this, kHintBlockDeleted, &block);
    if (objectTrackingViewOpen())
        tellViews(kHintObjectDeleted, &block);
}

// Exchanges a block for an empty one of the other kind under the same number. On success old has
// been deleted and the caller must use the returned block; on null old is back in the list and
// still valid.
DBlock* CViewBlockList::replaceBlock(DBlock& old, bool graphic)
{
    // Every view hears of the block that goes, so that none keeps it.
    announceRemoval(old);
    DBlockContainer* list = blocks();
    const int32_t number = old.GetNo();
    DContainer::Position at;
    // Looks up old for its position, which IndexOf leaves in at. Detach needs that position.
    list->IndexOf(&old, at);
    DContainer::Position following = at;
    // GetNext advances the position it is given, so it works on a copy. A null result means that
    // old is the last block and there is nothing to insert it before later.
    const bool last = list->GetNext(following) == nullptr;
    // The old block has to leave the list first, because the new one is created under the same
    // number.
    list->Detach(at);
    DBlock* made = list->CreateBlock(number, graphic);
    if (!made) {
        // The new block was refused: the old one stays in its place.
        if (last)
            list->AddTail(&old);
        else
            list->InsertBefore(following, &old);
        // The views were told that this block goes, so they are now told of it as a created one.
        tellViews(kHintBlockCreated, &old);
        return nullptr;
    }
    // Detaching left the block without an owner in the list, so it is freed here.
    old.SetParent(nullptr);
    delete &old;
    list->SetModified(true);
    SetActiveDocModified(true);
    return made;
}

void CViewBlockList::OnNewBlock()
{
    DProject* project = GetProject();
    CurrentProjectScope current(project);
    // A new block takes what the model's text block converter gives an empty one.
    ObjectConverter* converter = GetConverterForType(DTextBlock::kTypeId);
    // A plain DBase stands for an object without contents. Without a converter the size counts as
    // 0, and only the block count can then refuse.
    DBase none;
    const int32_t size = converter ? converter->GetCompiledSize(none) : 0;
    // Both limits are tested before the dialog opens, so the user does not fill it in for a block
    // that cannot be added.
    if (!CheckProjectMemory(project, size) || !CheckProjectBlockCount(project, 1))
        return;
    CDiaBlockHeader dialog(nullptr, GetMainFrame());
    dialog.exec();
    UpdateButtons();
}

// Opens each selected block in the editor for its kind. System blocks get the header dialog
// instead.
void CViewBlockList::OpenBlocks()
{
    CurrentProjectScope current(GetProject());
    WaitCursor wait;
    const std::vector<int> rows = m_list->GetSelectedItems(m_list->CountItems());
    // Going from the last row to the first means the topmost selected block is opened last.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const DBlock* block = blockOf(*row);
        if (!block)
            continue;
        const int32_t number = block->GetNo();
        if (block->IsSystemBlock()) {
            OpenBlockHeaderDialog(number);
            // The dialog may have changed the name or the size shown in the row. Rows that vanish
            // meanwhile do no harm, as blockOf then gives null and the loop passes over them.
            RefreshRows(kNoBlock);
        } else if (!(block->IsGraphicBlock() ? OpenGraphicBlockEditor(number) : OpenTextBlockEditor(number))) {
            // If one editor does not open, the remaining blocks are not tried.
            break;
        }
    }
    UpdateButtons();
}

void CViewBlockList::OnHeader()
{
    const int row = m_list->GetSingleSelection();
    if (row < 0)
        return;
    CurrentProjectScope current(GetProject());
    if (DBlock* block = blockOf(row)) {
        OpenBlockHeaderDialog(block->GetNo());
        // The dialog may have given the block another number: it is still the list's.
        DContainer::Position at;
        // Looks for the block by its address and not by its number, which may have changed. A
        // negative index means it is no longer in the list and is left alone.
        if (blocks()->IndexOf(block, at) >= 0)
            block->ComputeSize();
        // A changed number moves the row: with rows 1, 5, 9 and block 5 now numbered 2, the merge
        // inserts row 2 and removes row 5.
        RefreshRows(kNoBlock);
    }
    UpdateButtons();
}

// Cut passes false and so skips the question. No is the preset answer when the question is asked.
void CViewBlockList::DeleteBlocks(bool ask)
{
    if (m_list->CountSelected() == 0)
        return;
    CurrentProjectScope current(GetProject());
    if (ask && GetUserPrompt().Ask(LoadResString(kBlockListDeleteQuestion), LoadResString(kBlockListDeleteCaption),
                                   UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                                   UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    WaitCursor wait;
    const std::vector<int> rows = m_list->GetSelectedItems(m_list->CountItems());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Checked per block, since a multiple selection can include blocks that may not be
        // deleted; those are passed over without a message.
        if (DBlock* block = blockOf(*row); block && isRemovable(*block)) {
            announceRemoval(*block);
            blocks()->DeleteBlock(block->GetNo());
        }
    }
    RefreshRows(kNoBlock);
    UpdateButtons();
}

// Puts the selection on the clipboard twice, as text of the rows and as a container of copied
// blocks. The text covers the system blocks too, while the container leaves them out.
void CViewBlockList::OnCopy()
{
    if (m_list->CountSelected() == 0)
        return;
    CurrentProjectScope current(GetProject());
    WaitCursor wait;
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::SharedTexts);
    DBlockContainer copy(1);
    // Emptied first, so that the container holds nothing but the copies added below.
    copy.RemoveAll();
    for (const int row : m_list->GetSelectedItems(m_list->CountItems())) {
        const DBlock* block = blockOf(row);
        if (!block || block->IsSystemBlock())
            continue;
        // A copy of the block's own type: the copy is no block of the project, so nothing
        // the project would ask before it makes a block applies.
        std::unique_ptr<DBase> made = block->CreateNew();
        auto* copied = static_cast<DBlock*>(made.get());
        copied->CopyFrom(*block);
        // If the container does not take the copy, made still owns it and frees it on the way to
        // the next row.
        if (!copy.AddTail(copied))
            continue;
        // The container owns the copy from here on. Without the release it would be freed twice.
        made.release();
        if (copied->IsGraphicBlock())
            CViewBlockEditor::AttachBlockSymbols(*copied);
    }
    // The text replaces what the clipboard held; the blocks join it.
    QApplication::clipboard()->setText(m_list->GetSelectedRowsText());
    CopyObjectsToClipboard(copy, false);
    SetActiveDocModified(true);
}

// Brings one pasted block into the project, as a new block or over an existing one, and returns
// whether it did. first marks the block whose paste is announced with a hint of its own.
bool CViewBlockList::pasteBlock(DBlock& pasted, bool first)
{
    DProject* project = GetProject();
    Terminal* terminal = project->GetTerminal();
    DBlockContainer* list = blocks();
    int32_t number = pasted.GetNo();
    const bool graphic = pasted.IsGraphicBlock();
    DBlock* target = list->FindBlock(number);
    // A new number is asked for only if the number is taken by an ordinary block. A pasted system
    // block, or one with a system block's number on this terminal, goes straight over the existing
    // block.
    if (target && !pasted.IsSystemBlock() && !(terminal && terminal->IsSystemBlockNo(number))) {
        CDiaBlockChange dialog(number, GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The number chosen may belong to a block as well, so the lookup is repeated. In that case
        // the existing block receives the contents.
        number = dialog.GetNewNo();
        target = list->FindBlock(number);
    }
    bool created = false;
    if (!target) {
        // The block count matters only here, because the other branches reuse a number that is
        // already counted.
        if (!CheckProjectBlockCount(project, 1))
            return false;
        target = list->CreateBlock(number, graphic);
        created = true;
    } else if (target->IsGraphicBlock() != graphic) {
        // A block cannot change its kind, so text over graphic or the reverse needs a new object.
        // The former target is deleted by this and must not be used again.
        target = replaceBlock(*target, graphic);
        created = true;
    } else if (graphic) {
        // An open editor of this block is told to empty its selection before the contents it
        // refers to are overwritten.
        if (CKDView* editor = FindViewOfKind(kViewGraphicBlockEditor, number))
            editor->OnUpdate(this, kHintEmptySelection, nullptr);
    } else if (auto* text = dynamic_cast<DTextBlock*>(target)) {
        // The text block's cached reference belongs to the old contents and is dropped before they
        // are replaced.
        text->ClearCachedRef(DContainer::Position());
    }
    // Null if CreateBlock refused, directly or within replaceBlock.
    if (!target)
        return false;
    if (graphic)
        CViewBlockEditor::MergeBlockSymbols(pasted);
    // The pasted block takes the final number before the copy, so that nothing carries the old
    // number into the target. Pasted as 5 and renumbered to 12, it is 12 by the time CopyFrom
    // reads it.
    pasted.SetNo(number);
    target->CopyFrom(pasted);
    // Later blocks are left to the one hint that OnPaste sends for the whole project, which saves
    // the views a refresh per block.
    if (first)
        tellViews(created ? kHintBlockCreated : kHintBlockChanged, target);
    if (objectTrackingViewOpen() && list->FindBlock(number))
        tellViews(kHintObjectAdded, target);
    return true;
}

void CViewBlockList::OnPaste()
{
    if (!ClipboardHasObjectsOfType(DBlockContainer::kTypeId))
        return;
    DProject* project = GetProject();
    CurrentProjectScope current(project);
    WaitCursor wait;
    // Stays alive for the whole paste, as both reading the clipboard and copying into the project
    // handle library texts.
    const ClipboardLibraryTexts texts(project, ClipboardLibraryTexts::Copies::OwnTexts);
    const std::unique_ptr<DBase> read = PasteObjectsFromClipboard(DBlockContainer::kTypeId);
    if (auto* pasted = dynamic_cast<DBlockContainer*>(read.get())) {
        // Done before the memory check, so that the check measures the blocks as they will be
        // pasted.
        pasted->AdaptPastedBlocks();
        if (CheckProjectMemoryForObject(project, *pasted)) {
            int count = 0;
            DContainer::Position at;
            for (DBase* child = pasted->GetFirst(at); child; child = pasted->GetNext(at)) {
                auto* block = static_cast<DBlock*>(child);
                // A block stays the first one until a paste succeeds. If three are pasted and the
                // first is cancelled, the second sends its own hint, the third none, and the count
                // of 2 leads to the hint for the whole project.
                if (pasteBlock(*block, count == 0))
                    ++count;
                blocks()->ComputeSize();
            }
            if (count > 1)
                tellViews(kHintWholeProjectChanged, nullptr);
        }
        UpdateButtons();
    }
    SetActiveDocModified(true);
}

// Rewrites the rows for hints about blocks. Paste depends on this, since it does not refresh the
// list itself.
void CViewBlockList::OnUpdate(CKDView*, int32_t hint, DBase* object)
{
    CurrentProjectScope current(GetProject());
    switch (hint) {
    case kHintBlockCreated:
    case kHintBlockChanged:
    case kHintWholeProjectChanged:
    case kHintBlockSize: RefreshRows(kNoBlock); break;
    case kHintBlockDeleted:
        // The block is still in the container when this hint arrives, so its number is passed as
        // the one to leave out.
        if (const auto* block = dynamic_cast<const DBlock*>(object))
            RefreshRows(block->GetNo());
        break;
    // Other hints concern neither rows nor buttons, so the button update below is skipped as well.
    default: return;
    }
    UpdateButtons();
}

// The return value says whether the command is known here, and enabled whether it can run now.
// Paste looks at the clipboard and not at the selection.
bool CViewBlockList::HandlesCommand(uint32_t id, bool& enabled) const
{
    switch (id) {
    case kEditCopy:
    case kEditClear: enabled = m_list->CountSelected() > 0; return true;
    case kEditCut: enabled = m_list->CountSelected() > 0 && !m_cutRefused; return true;
    case kEditPaste: enabled = ClipboardHasObjectsOfType(DBlockContainer::kTypeId); return true;
    default: return CFormViewGeneral::HandlesCommand(id, enabled);
    }
}

void CViewBlockList::OnCommand(uint32_t id)
{
    switch (id) {
    case kEditCopy: OnCopy(); break;
    case kEditCut:
        // The copy has to come first, because the deletion removes the blocks it reads.
        OnCopy();
        DeleteBlocks(false);
        break;
    case kEditPaste: OnPaste(); break;
    case kEditClear:
        // The menu enables this command for each non-empty selection. The button's fresh state
        // therefore decides here whether the selection may really be deleted.
        UpdateButtons();
        if (m_delete->isEnabled())
            DeleteBlocks(true);
        break;
    default: CFormViewGeneral::OnCommand(id); break;
    }
}

// Collects the I/O references of the selected blocks into the table and stops at the first block
// that reports failure. Entries made by earlier blocks are not taken back here.
bool CViewBlockList::ApplyToSelection(CRefIOTable& table)
{
    for (const int row : m_list->GetSelectedItems(m_list->CountItems())) {
        if (DBlock* block = blockOf(row); block && !block->CollectIOReferences(table))
            return false;
    }
    return true;
}

} // namespace td
