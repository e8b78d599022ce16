/*
 * Edits the project's macros as a two-level tree, where root items carry a macro number and child
 * items own a copy of a step. loadTree fills the tree from the project's container, the handlers
 * change tree items, and StoreToProject empties the container and rebuilds it from the tree. Step
 * order rests on the step numbers: renumber adjusts them, each step's text begins with its number,
 * and sortChildren puts the items in that order. A step therefore needs its final number before
 * its item is made.
 */
#include "ui/project/CDiaMacro.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/KeySteps.h"
#include "objects/lists/MacroEventText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/project/CDiaMacroEvent.h"
#include "ui/project/CDiaNewMacro.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kHintMacros = 4;

// An item of the tree: a macro item holds the macro's number, a step item its own copy of
// the step.
class MacroTreeItem : public QTreeWidgetItem {
public:
    // Leaves m_step null, and that null is what tells a macro item from a step item everywhere in
    // the dialog.
    explicit MacroTreeItem(int32_t number) : m_number(number) {}
    // The item owns this copy, so deleting the item frees the step and editing it doesn't touch
    // the source. m_number stays -1.
    explicit MacroTreeItem(const DMacroKey& step) : m_step(std::make_unique<DMacroKey>(step)) {}

    int32_t Number() const { return m_number; }
    DMacroKey* Step() const { return m_step.get(); }

private:
    int32_t m_number = -1;
    std::unique_ptr<DMacroKey> m_step;
};

const MacroTreeItem* treeItem(const QTreeWidgetItem* item)
{
    // Gives null for a null item as well, so GetStep and the helpers built on it accept an empty
    // selection.
    return dynamic_cast<const MacroTreeItem*>(item);
}

QIcon treeImage(int index)
{
    return QIcon(StripImage(LoadResourceBitmap(CDiaMacro::kTreeImages), index));
}

QString stepText(DMacroKey& step)
{
    // The number is padded to three places because sortChildren compares text: "  9" sorts before
    // " 10", while unpadded "10" would come before "9".
    return FromAnsi(FormatC("%3d   ", static_cast<int32_t>(step.no.GetValue())) + GetEventText(step));
}

std::string macroName(const QTreeWidgetItem* macro)
{
    // Reverses the conversion in addMacroItem: the tree shows Unicode, while the macro's name is
    // kept as OEM text.
    return AnsiToOem(ToAnsi(macro->text(0)));
}

} // namespace

CDiaMacro::CDiaMacro(QWidget* parent)
    : CDiaGeneral(parent),
      m_tree(DialogItem(new CDragDropTreeCtrl(*this), kTree)),
      m_insert(DialogButton("&Insert event", kInsertEvent, "Insert a step at the selected step")),
      m_append(DialogButton("A&ppend event", kAppendEvent, "Append a step to the selected macro")),
      m_edit(DialogButton("&Edit", kEdit, "Edit the selected macro's name or the selected step"))
{
    setWindowTitle("Macros");
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIconSize(QSize(kButtonImageWidth, kButtonImageHeight));
    m_tree->setMinimumSize(360, 300);
    auto* add = DialogButton("&Add macro", kAddMacro, "Add a new macro");
    auto* remove = DialogButton("&Delete", kDelete, "Delete the selected macro or step");
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->addWidget(m_tree, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* push : {add, m_insert, m_append, m_edit, remove})
        buttons->addWidget(push);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    AddOkCancel(*this, *layout);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CDiaMacro::UpdateButtons);
    connect(add, &QPushButton::clicked, this, &CDiaMacro::OnAddMacro);
    connect(m_insert, &QPushButton::clicked, this, &CDiaMacro::OnInsertEvent);
    connect(m_append, &QPushButton::clicked, this, &CDiaMacro::OnAppendEvent);
    // The current item is read at the click, not when the connection is made.
    connect(m_edit, &QPushButton::clicked, this, [this] { EditItem(m_tree->currentItem()); });
    connect(remove, &QPushButton::clicked, this, [this] { DeleteItem(m_tree->currentItem()); });
}

CDiaMacro::~CDiaMacro()
{
    // The tree is a child widget and is destroyed only after this class's part of the dialog is
    // gone. Without the disconnect, a change of current item during that teardown could still call
    // UpdateButtons on it.
    m_tree->disconnect(this);
}

void CDiaMacro::Register()
{
    RegisterDialog("CDiaMacro", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaMacro>(parent);
    });
}

QTreeWidgetItem* CDiaMacro::GetMacroItem(QTreeWidgetItem* item)
{
    // The tree has two levels, so an item with a parent is a step and its parent is the macro.
    // Null comes back as null.
    return item && item->parent() ? item->parent() : item;
}

bool CDiaMacro::IsStepItem(const QTreeWidgetItem* item)
{
    return GetStep(item) != nullptr;
}

bool CDiaMacro::IsJumpStep(const QTreeWidgetItem* item)
{
    const DMacroKey* step = GetStep(item);
    return step && step->type.GetValue() == KeyFunction::BlockJump;
}

int32_t CDiaMacro::GetStepNumber(const QTreeWidgetItem* item)
{
    const DMacroKey* step = GetStep(item);
    return step ? static_cast<int32_t>(step->no.GetValue()) : 0;
}

void CDiaMacro::SetStepNumber(QTreeWidgetItem* item, int32_t number)
{
    if (DMacroKey* step = GetStep(item)) {
        // The number is also part of the item's text, so both change together; otherwise the next
        // sort would use the old number. The item isn't moved here, and a macro item is ignored.
        step->no.SetValue(static_cast<uint32_t>(number));
        item->setText(0, stepText(*step));
    }
}

DMacroKey* CDiaMacro::GetStep(const QTreeWidgetItem* item)
{
    const MacroTreeItem* own = treeItem(item);
    return own ? own->Step() : nullptr;
}

MacroShape CDiaMacro::GetMacroShape(QTreeWidgetItem* item)
{
    // Stays at its defaults when no item is given, which lets UpdateButtons ask for the shape of
    // an empty selection.
    MacroShape shape;
    QTreeWidgetItem* macro = GetMacroItem(item);
    if (!macro)
        return shape;
    shape.steps = macro->childCount();
    for (int i = 0; i < macro->childCount(); ++i)
        shape.hasJump = shape.hasJump || IsJumpStep(macro->child(i));
    return shape;
}

bool CDiaMacro::MacroNameExists(const std::string& name) const
{
    // The name comes in as OEM text and is converted the way addMacroItem does it, so that like is
    // compared with like.
    return m_tree->HasTopLevelItem(FromAnsi(OemToAnsi(name)));
}

bool CDiaMacro::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    loadTree();
    // Needed even when the tree stays empty, since no change of current item would then set the
    // buttons.
    UpdateButtons();
    return result;
}

void CDiaMacro::loadTree()
{
    DMacrosContainer* macros = GetMacrosContainer();
    if (!macros)
        return;
    // This sorts the project's own container, so the root items appear in order of macro number.
    macros->SortByNumber();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
        DMacroEventContainer* macro = macros->GetMacroAt(i);
        // An entry with neither name nor steps is passed over. Since StoreToProject writes back
        // only what the tree holds, such an entry is gone after OK.
        if (!macro || (macro->name.Get().empty() && macro->GetCount() == 0))
            continue;
        QTreeWidgetItem* item = addMacroItem(macro->name.Get(), static_cast<int32_t>(macro->no.GetValue()));
        for (int32_t n = 0; n < macro->GetCount(); ++n) {
            if (DMacroKey* step = macro->GetStepAt(n))
                addStepItem(item, *step);
        }
        // The steps were added in container order; the sort brings them into the order of their
        // numbers.
        item->sortChildren(0, Qt::AscendingOrder);
    }
}

QTreeWidgetItem* CDiaMacro::addMacroItem(const std::string& name, int32_t number)
{
    auto* item = new MacroTreeItem(number);
    item->setText(0, FromAnsi(OemToAnsi(name)));
    item->setIcon(0, treeImage(kMacroImage));
    // From here on the tree owns the item.
    m_tree->addTopLevelItem(item);
    return item;
}

void CDiaMacro::addStepItem(QTreeWidgetItem* macro, const DMacroKey& step)
{
    auto* item = new MacroTreeItem(step);
    // The text is made from the item's own copy because stepText takes a step it may change, and
    // the parameter is const.
    item->setText(0, stepText(*item->Step()));
    item->setIcon(0, treeImage(kStepImage));
    macro->addChild(item);
}

// Collects the numbers in child order, lets the callback change them and writes back those that
// differ. Entry i belongs to child i, so the callback must neither reorder nor resize the vector.
// Nothing is sorted here: a caller that adds a step sorts afterwards.
void CDiaMacro::renumber(QTreeWidgetItem* macro, const std::function<void(std::vector<int32_t>&)>& change)
{
    std::vector<int32_t> numbers;
    for (int i = 0; i < macro->childCount(); ++i)
        numbers.push_back(GetStepNumber(macro->child(i)));
    change(numbers);
    for (int i = 0; i < macro->childCount(); ++i) {
        if (GetStepNumber(macro->child(i)) != numbers[static_cast<size_t>(i)])
            SetStepNumber(macro->child(i), numbers[static_cast<size_t>(i)]);
    }
}

void CDiaMacro::UpdateButtons()
{
    QTreeWidgetItem* selected = m_tree->currentItem();
    const MacroButtonStates states = GetMacroButtonStates(selected != nullptr, GetMacroShape(selected));
    m_insert->setEnabled(states.insert);
    m_append->setEnabled(states.append);
    m_edit->setEnabled(states.edit);
}

void CDiaMacro::OnAddMacro()
{
    // Macro numbers needn't be contiguous, as deleting a macro leaves the others' numbers alone.
    // The new macro can therefore fill a gap.
    std::vector<int32_t> used;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        used.push_back(treeItem(m_tree->topLevelItem(i))->Number());
    const int32_t number = LowestFreeMacroNumber(used);
    CDiaNewMacro dialog(this);
    // An empty name counts as a cancel, so no unnamed macro is added here.
    if (dialog.exec() != QDialog::Accepted || dialog.GetName().empty())
        return;
    m_tree->setCurrentItem(addMacroItem(dialog.GetName(), number));
}

void CDiaMacro::OnInsertEvent()
{
    insertStep(false);
}

void CDiaMacro::OnAppendEvent()
{
    insertStep(true);
}

void CDiaMacro::insertStep(bool append)
{
    QTreeWidgetItem* selected = m_tree->currentItem();
    QTreeWidgetItem* macro = GetMacroItem(selected);
    if (!macro)
        return;
    CDiaMacroEvent dialog(this);
    // A macro holds at most one jump, so the dialog offers none when the macro has one already.
    if (GetMacroShape(selected).hasJump)
        dialog.DisallowBlockJump();
    if (dialog.exec() == QDialog::Accepted) {
        DMacroKey step;
        dialog.GetMacroStep(step);
        const bool jump = step.type.GetValue() == KeyFunction::BlockJump;
        int32_t number = 0;
        renumber(macro, [&](std::vector<int32_t>& numbers) {
            // Appending to a macro of three steps gives number 4 and leaves the others alone.
            // Inserting works from the selected step's number, which is 0 when the macro item
            // itself is selected.
            number = append ? static_cast<int32_t>(numbers.size()) + 1
                            : NumberInsertedAt(numbers, GetStepNumber(selected), jump);
        });
        // Must come before addStepItem, which builds the sortable text from the number.
        step.no.SetValue(static_cast<uint32_t>(number));
        addStepItem(macro, step);
        selected->setExpanded(true);
        macro->setExpanded(true);
        m_tree->setCurrentItem(selected);
        // addStepItem puts the item last; the sort moves it to the place its number gives it.
        macro->sortChildren(0, Qt::AscendingOrder);
    }
    // The selection is the same item as before, so no signal reports that the macro has grown; the
    // buttons are updated by hand.
    UpdateButtons();
}

void CDiaMacro::EditItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (DMacroKey* step = GetStep(item)) {
        CDiaMacroEvent dialog(this);
        dialog.SetMacroStep(*step);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The dialog hands back a whole step, number included, so the step's place in the macro is
        // saved and put back.
        const uint32_t number = step->no.GetValue();
        dialog.GetMacroStep(*step);
        step->no.SetValue(number);
        item->setText(0, stepText(*step));
        return;
    }
    CDiaNewMacro dialog(this);
    // The name goes into the dialog as OEM text and comes out the same way, hence the conversion
    // back for the tree.
    dialog.SetName(macroName(item));
    if (dialog.exec() != QDialog::Accepted)
        return;
    item->setText(0, FromAnsi(OemToAnsi(dialog.GetName())));
    SetModifiedTitleMark(this, true);
}

void CDiaMacro::EditItemAtCursor(Qt::KeyboardModifiers, const QPoint& point)
{
    // itemAt gives null over empty space, which EditItem ignores.
    EditItem(m_tree->itemAt(point));
}

void CDiaMacro::DeleteItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (QTreeWidgetItem* macro = item->parent()) {
        // Number and parent are both taken before the delete, since neither can be asked of the
        // item afterwards. Deleting step 2 of four leaves 1, 3 and 4 in the vector, and the
        // callback is told that 2 has gone.
        const int32_t deleted = GetStepNumber(item);
        delete item;
        renumber(macro, [deleted](std::vector<int32_t>& numbers) { RenumberAfterDelete(numbers, deleted); });
    } else {
        // Takes the macro's steps with it. The other macros keep their numbers.
        delete item;
    }
    SetModifiedTitleMark(this, true);
    UpdateButtons();
}

bool CDiaMacro::CanDropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target)
{
    // A target may be a step or a macro item. Either way the shape is that of the macro the step
    // would land in, and the last argument tells a move inside one macro from a move between two.
    return dragged && target &&
           CanDropStepOn(GetMacroShape(target), IsJumpStep(target), IsJumpStep(dragged),
                         GetMacroItem(target) == GetMacroItem(dragged));
}

void CDiaMacro::DropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target, Qt::KeyboardModifiers keys)
{
    // Any modifier key makes the drop a copy, not one particular key.
    const bool copy = keys != Qt::NoModifier;
    // A copy into a full macro would make a ninth step, even inside the dragged step's own macro.
    if (!target || (copy && GetMacroShape(target).steps >= DMacroEventContainer::kMaxSteps)) {
        QApplication::beep();
        m_tree->setCurrentItem(dragged);
        return;
    }
    target->setExpanded(true);
    // Dropping a step onto itself changes nothing.
    if (target != dragged) {
        // The copy goes in before the dragged item is deleted, because it is made from that item's
        // step. Inserting may change the dragged step's number, and DeleteItem reads that number
        // afresh, so the renumbering after the delete starts from the current value. The dragged
        // item must be a step item, as its step is dereferenced.
        InsertStepCopy(target, *GetStep(dragged));
        if (!copy)
            DeleteItem(dragged);
    }
    // Set last, since deleting the dragged item can move the current item elsewhere.
    m_tree->setCurrentItem(target);
}

void CDiaMacro::InsertStepCopy(QTreeWidgetItem* target, const DMacroKey& step)
{
    QTreeWidgetItem* macro = GetMacroItem(target);
    // Taken before renumber runs: the source may be a step of this same macro, and its own number
    // mustn't be overwritten by the copy's.
    DMacroKey copy(step);
    const bool jump = copy.type.GetValue() == KeyFunction::BlockJump;
    int32_t number = 0;
    renumber(macro, [&](std::vector<int32_t>& numbers) {
        // A macro item as target has step number 0, which puts the copy first.
        number = NumberInsertedAfter(numbers, GetStepNumber(target), jump);
    });
    copy.no.SetValue(static_cast<uint32_t>(number));
    addStepItem(macro, copy);
    target->setExpanded(true);
    m_tree->setCurrentItem(target);
    macro->sortChildren(0, Qt::AscendingOrder);
    UpdateButtons();
}

void CDiaMacro::readMacro(QTreeWidgetItem* macro, DMacroEventContainer& into) const
{
    into.name.SetText(macroName(macro));
    into.no.SetValue(static_cast<uint32_t>(treeItem(macro)->Number()));
    // The children are kept sorted, so the steps are added in the order of their numbers. Each
    // child must be a step item, because its step is dereferenced unchecked.
    for (int i = 0; i < macro->childCount(); ++i)
        into.AddStep(*GetStep(macro->child(i)));
}

bool CDiaMacro::CopyItemToClipboard(QTreeWidgetItem* item)
{
    if (!item)
        return false;
    if (DMacroKey* step = GetStep(item))
        return CopyObjectsToClipboard(*step, true);
    // A macro item holds only its number and text, so a complete macro is put together from its
    // children for the clipboard.
    DMacroEventContainer macro;
    readMacro(item, macro);
    return CopyObjectsToClipboard(macro, true);
}

bool CDiaMacro::PasteFromClipboard(QTreeWidgetItem* item)
{
    if (!item)
        return false;
    // A step on the clipboard is tried first and settles the matter: if the rules forbid it at
    // this item, the paste fails without looking for a macro.
    if (ClipboardHasObjectsOfType(DMacroKey::kTypeId)) {
        std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DMacroKey::kTypeId);
        auto* step = dynamic_cast<DMacroKey*>(pasted.get());
        if (!step || !CanPasteStepOn(GetMacroShape(item), IsJumpStep(item), step->type.GetValue() == KeyFunction::BlockJump))
            return false;
        InsertStepCopy(item, *step);
        return true;
    }
    // A macro goes to the root whatever item was given; that item only has to exist.
    if (!ClipboardHasObjectsOfType(DMacroEventContainer::kTypeId))
        return false;
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DMacroEventContainer::kTypeId);
    auto* macro = dynamic_cast<DMacroEventContainer*>(pasted.get());
    // A macro that breaks the tree's rules would bring them into the project.
    if (!macro || !KeepsMacroRules(*macro)) {
        QApplication::beep();
        return false;
    }
    // The number the macro had when it was copied is dropped, as another macro in the tree may
    // hold it.
    std::vector<int32_t> used;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        used.push_back(treeItem(m_tree->topLevelItem(i))->Number());
    // The callback lets the name be checked against the root items, and the field's maximum length
    // is passed so that the result can fit it.
    const std::string name = PastedMacroName(macro->name.Get(), macro->name.GetMaxLength(),
                                             [this](const std::string& text) { return MacroNameExists(text); });
    QTreeWidgetItem* added = addMacroItem(name, LowestFreeMacroNumber(used));
    for (int32_t n = 0; n < macro->GetCount(); ++n) {
        DMacroKey* step = macro->GetStepAt(n);
        // Steps are numbered 1 to n by their position, whatever numbers they came with, so the
        // pasted macro starts without gaps or duplicates.
        step->no.SetValue(static_cast<uint32_t>(n + 1));
        addStepItem(added, *step);
    }
    added->sortChildren(0, Qt::AscendingOrder);
    UpdateButtons();
    return true;
}

void CDiaMacro::StoreToProject()
{
    const WaitCursor wait;
    DMacrosContainer* macros = GetMacrosContainer();
    if (!macros)
        return;
    // Everything is replaced rather than merged, so macros deleted from the tree vanish from the
    // project too. With no container the method has already returned.
    macros->RemoveAll();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        // Made anew in each round, so that no steps of the previous macro are carried along.
        DMacroEventContainer macro;
        readMacro(m_tree->topLevelItem(i), macro);
        macros->AddMacro(macro);
    }
    SetModifiedTitleMark(this, true);
    // Comes after the container is complete, so that views redraw from the finished list.
    UpdateAllViewsOfActiveDoc(nullptr, kHintMacros, nullptr);
}

void CDiaMacro::OnCancel()
{
    const WaitCursor wait;
    // The edits were made on copies in the tree, so the project has nothing to undo and only the
    // mark in the title is taken back.
    SetModifiedTitleMark(this, false);
    CDiaGeneral::OnCancel();
}

} // namespace td
