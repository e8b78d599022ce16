/*
 * Edits three recipe signals and a tree of recipe directories as working state, and writes both to
 * the project only in StoreToProject. The constructor copies the project's system signals into
 * m_copy, and OnInitItems ties the entry rows to that copy and fills the tree. Each tree item
 * carries its directory index as item data, because sorting by name makes its position
 * meaningless, and storing puts names back by that index. Buttons, keys, double click and right
 * click all end in the same add, edit and delete methods, which enforce the limits themselves.
 * OnInitItems must run before StoreToProject: without a root the tree counts as empty and the
 * stored names from index 1 up would be blanked.
 */
#include "ui/project/CDiaRecipe.h"

#include "core/ProjectAccessors.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/RecipeDirectoryNames.h"
#include "setup/SetupAccessors.h"
#include "ui/controls/DrawnIcon.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/project/CDiaRecipeDirectory.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kRecipeSettingsChangedHint = 19;
constexpr int kDirectoryRole = Qt::UserRole;
// The order matters: OnInitItems pairs row n with entry n and field n of m_copy, so a row moved
// here must move there too.
constexpr SignalRow kRows[] = {{"&Recipe ctrl. block:", 171, 172, 173, 676, 0},
                               {"&Current recipe reg:", 174, 175, 176, 677, 0},
                               {"C&urrent directory reg:", 177, 178, 179, 678, 0}};
// The same four ids as in the third row of kRows; updateButtons switches them with the check box,
// so both places must change together.
const int32_t kCurrentDirectoryIds[] = {177, 178, 179, 678};

// The pictures of the tree: a yellow folder; the default directory's folder is marked.
QIcon folderIcon(bool isDefault)
{
    // isDefault is captured by value, so the drawing does not depend on the parameter still
    // existing. The green dot covers the lower right corner of the folder.
    return DrawnIcon([isDefault](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor(255, 220, 96));
        painter.drawRect(1, 4, 13, 9);
        painter.drawRect(1, 2, 5, 2);
        if (isDefault) {
            painter.setBrush(QColor(0, 128, 0));
            painter.drawEllipse(8, 8, 6, 6);
        }
    });
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

CDiaRecipe::CDiaRecipe(QWidget* parent)
    : CDiaGeneral(parent), m_enable(SettingsItem(new QCheckBox("E&nable directories"), kEnableDirectories)),
      m_tree(SettingsItem(new QTreeWidget(this), kTree)),
      m_add(DialogButton("&Add directory", kAddDirectory, "Add a recipe directory")),
      m_edit(DialogButton("&Edit", kEditDirectory, "Rename the selected directory")),
      m_delete(DialogButton("&Delete", kDeleteDirectory, "Delete the selected directory"))
{
    if (DSetupSystemSignals* project = GetSetupSystemSignals())
        m_copy.CopyFrom(*project);
    setWindowTitle("Recipe settings");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kRows[0]);
    AddSignalRow(this, grid, 1, kRows[1]);
    grid->addWidget(m_enable, 2, 0, 1, 4);
    AddSignalRow(this, grid, 3, kRows[2]);
    layout->addLayout(grid);

    m_tree->setHeaderHidden(true);
    m_tree->setMinimumHeight(200);
    // Two filters are needed: key presses arrive at the tree itself, context menu events at its
    // viewport.
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
    auto* directories = new QHBoxLayout;
    directories->addWidget(m_tree);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* push : {m_add, m_edit, m_delete})
        buttons->addWidget(push);
    buttons->addStretch();
    directories->addLayout(buttons);
    layout->addLayout(directories);
    AddOkCancel(this, layout);

    connect(m_add, &QPushButton::clicked, this, &CDiaRecipe::OnAddDirectory);
    connect(m_edit, &QPushButton::clicked, this, &CDiaRecipe::OnEditDirectory);
    connect(m_delete, &QPushButton::clicked, this, &CDiaRecipe::OnDeleteDirectory);
    // clicked, unlike toggled, is not emitted by setChecked, so filling the dialog does not mark
    // it modified. For the same reason OnInitItems has to call updateButtons itself.
    connect(m_enable, &QCheckBox::clicked, this, [this] {
        updateButtons();
        markModified();
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CDiaRecipe::updateButtons);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { EditDirectory(item); });
}

void CDiaRecipe::Register()
{
    RegisterDialog("CDiaRecipe", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaRecipe>(parent);
    });
}

// A null item gives the root's value rather than 0, so "nothing selected" is never taken for the
// default directory.
int CDiaRecipe::IndexOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kDirectoryRole).toInt() : kRootData;
}

void CDiaRecipe::OnInitItems()
{
    DIOValue* fields[] = {&m_copy.ioRecipeCtrl, &m_copy.ioCurrentRecipe, &m_copy.ioCurrentRecipeDirectory};
    for (size_t n = 0; n < m_entries.size(); ++n)
        InitSignalRow(this, kRows[n], m_entries[n], *fields[n]);
    DSetupRecipeSignals* recipe = GetSetupRecipeSignals();
    const bool supported = recipe && recipe->enableDirectories.IsSupported();
    m_enable->setEnabled(supported);
    // A model without the setting shows the stored value, and OK keeps it.
    m_enable->setChecked(recipe && recipe->enableDirectories.GetValue());
    loadDirectories();
    updateButtons();
}

void CDiaRecipe::loadDirectories()
{
    m_tree->clear();
    m_root = new QTreeWidgetItem(m_tree, QStringList{"Recipe directories"});
    m_root->setData(0, kDirectoryRole, kRootData);
    m_root->setIcon(0, folderIcon(false));
    if (DSetupRecipeSignals* recipe = GetSetupRecipeSignals()) {
        // The terminal's count is capped at the array size, so the loop cannot read past
        // directory[].
        const int count = std::min<int>(DSetupRecipeSignals::GetTerminalDirectoryCount(),
                                        static_cast<int>(DSetupRecipeSignals::kDirectoryCount));
        for (int i = 0; i < count; ++i) {
            // An empty name means a free slot. With names at 0 and 3 only, the tree gets two items
            // that keep the indices 0 and 3.
            if (!recipe->directory[i].Get().empty())
                addItem(recipe->directory[i].Get(), i);
        }
    }
    m_root->setExpanded(true);
    m_root->sortChildren(0, Qt::AscendingOrder);
}

QTreeWidgetItem* CDiaRecipe::addItem(const std::string& name, int index)
{
    auto* item = new QTreeWidgetItem(m_root, QStringList{FromOemCodes(name)});
    item->setData(0, kDirectoryRole, index);
    item->setIcon(0, folderIcon(index == 0));
    return item;
}

// Gives 0 while m_root is still null, that is, before loadDirectories has run.
int CDiaRecipe::CountDirectories() const
{
    return m_root ? m_root->childCount() : 0;
}

// Names are compared in OEM codes, the form the project stores, so the item text is converted back
// first. A rename passes its own item as except; otherwise a directory would clash with itself.
bool CDiaRecipe::directoryExists(const std::string& name, const QTreeWidgetItem* except) const
{
    for (int n = 0; n < CountDirectories(); ++n) {
        const QTreeWidgetItem* item = m_root->child(n);
        if (item != except && sameIgnoringCase(ToOemCodes(item->text(0)), name))
            return true;
    }
    return false;
}

// Index 0 is left out because it belongs to the default directory. With 0, 1 and 3 in the tree the
// result is 2, so the gap left by a deleted directory is filled first.
int CDiaRecipe::freeIndex() const
{
    for (int index = 1; index < static_cast<int>(DSetupRecipeSignals::kDirectoryCount); ++index) {
        bool taken = false;
        for (int n = 0; n < CountDirectories() && !taken; ++n)
            taken = IndexOf(m_root->child(n)) == index;
        if (!taken)
            return index;
    }
    return -1;
}

// Two limits apply: the number of directories the terminal takes, and a free index in the array.
// freeIndex reports failure as -1, hence the test for above 0.
bool CDiaRecipe::canAdd() const
{
    return CountDirectories() < DSetupRecipeSignals::GetTerminalDirectoryCount() && freeIndex() > 0;
}

void CDiaRecipe::updateButtons()
{
    const bool on = m_enable->isChecked();
    const QTreeWidgetItem* selected = m_tree->currentItem();
    const bool directory = selected && selected != m_root;
    for (int32_t id : kCurrentDirectoryIds) {
        if (QWidget* control = FindDialogItem(this, id))
            control->setEnabled(on);
    }
    m_tree->setEnabled(on);
    m_add->setEnabled(on && canAdd());
    m_edit->setEnabled(on && directory);
    // IndexOf gives 0 for the default directory, which may be renamed but not deleted, so Edit
    // stays enabled there while Delete does not.
    m_delete->setEnabled(on && directory && IndexOf(selected) != 0);
}

void CDiaRecipe::markModified()
{
    SetModifiedTitleMark(this, true);
}

std::string CDiaRecipe::askName(const std::string& name)
{
    CDiaRecipeDirectory dialog(this);
    dialog.SetName(name);
    return dialog.exec() == QDialog::Accepted ? dialog.GetName() : std::string();
}

void CDiaRecipe::OnAddDirectory()
{
    // Tested before the name dialog opens, so nobody types a name that could not be added.
    if (!canAdd())
        return;
    const std::string name = askName({});
    if (!name.empty())
        AddDirectory(name);
}

void CDiaRecipe::AddDirectory(const std::string& name)
{
    if (directoryExists(name)) {
        GetUserPrompt().ShowMessage("Directory already exist!", ToAnsi(windowTitle()), UserPrompt::Icon::None);
        return;
    }
    // The directory index rule: an index from 1 to 31 must be free.
    const int index = freeIndex();
    if (index < 0 || !canAdd())
        return;
    QTreeWidgetItem* item = addItem(name, index);
    // The new item moves to its place by name but keeps its index, so the order shown and the
    // order stored may differ.
    m_root->sortChildren(0, Qt::AscendingOrder);
    m_tree->setCurrentItem(item);
    updateButtons();
    markModified();
}

void CDiaRecipe::OnEditDirectory()
{
    EditDirectory(m_tree->currentItem());
}

void CDiaRecipe::EditDirectory(QTreeWidgetItem* item)
{
    if (!item || item == m_root)
        return;
    // An empty result covers both a cancelled dialog and an empty name; either way the old name
    // stays. The item's index is untouched, so the renamed directory goes back to the same slot.
    const std::string name = askName(ToOemCodes(item->text(0)));
    if (name.empty())
        return;
    // Two directories of one name would be one on the terminal.
    if (directoryExists(name, item)) {
        GetUserPrompt().ShowMessage("Directory already exist!", ToAnsi(windowTitle()), UserPrompt::Icon::None);
        return;
    }
    item->setText(0, FromOemCodes(name));
    m_root->sortChildren(0, Qt::AscendingOrder);
    markModified();
}

void CDiaRecipe::OnDeleteDirectory()
{
    DeleteDirectory(m_tree->currentItem());
}

void CDiaRecipe::DeleteDirectory(QTreeWidgetItem* item)
{
    // The last remaining directory is kept as well, whatever its index. The checks are repeated
    // here because the keyboard reaches this method without going through the Delete button.
    if (!item || item == m_root || IndexOf(item) == 0 || CountDirectories() <= 1)
        return;
    // Deleting a QTreeWidgetItem also takes it out of its parent, so the count has already dropped
    // when updateButtons decides whether Add is possible again.
    delete item;
    updateButtons();
    markModified();
}

// Needs a current item, since the pointer is used unchecked; eventFilter calls it only with a
// directory selected.
void CDiaRecipe::copySelection() const
{
    QApplication::clipboard()->setText(m_tree->currentItem()->text(0));
}

void CDiaRecipe::PasteDirectory()
{
    if (!canAdd())
        return;
    const std::string pasted = RecipeDirectoryNameFromText(ToOemCodes(QApplication::clipboard()->text()));
    if (pasted.empty())
        return;
    // A name already in the tree is altered until directoryExists no longer finds it, so pasting a
    // copied directory does not end in the duplicate message of AddDirectory.
    const std::string name =
        MakeUniqueRecipeDirectoryName(pasted, [this](const std::string& n) { return directoryExists(n); });
    if (!name.empty())
        AddDirectory(name);
}

bool CDiaRecipe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::ContextMenu) {
        // A right click opens the directory under the cursor for renaming.
        QTreeWidgetItem* item = m_tree->itemAt(static_cast<QContextMenuEvent*>(event)->pos());
        if (item && item != m_root) {
            m_tree->setCurrentItem(item);
            EditDirectory(item);
        }
        // The event is consumed even over the root or empty space, where nothing opens.
        return true;
    }
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return CDiaGeneral::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QTreeWidgetItem* selected = m_tree->currentItem();
    const bool directory = selected && selected != m_root;
    // The second test limits this to the Delete key itself, as Qt can bind other keys to the same
    // action. Shift+Delete, a Cut key on Windows, falls through to the next branch.
    if (key->matches(QKeySequence::Delete) && key->key() == Qt::Key_Delete) {
        if (IndexOf(selected) != 0)
            DeleteDirectory(selected);
        // Returning false lets the key press go on to the tree after the deletion.
        return false;
    }
    if (key->matches(QKeySequence::Cut) && directory) {
        copySelection();
        // Cutting the default directory only copies its name.
        if (IndexOf(selected) != 0)
            DeleteDirectory(selected);
        return true;
    }
    if (key->matches(QKeySequence::Copy) && directory) {
        copySelection();
        return true;
    }
    if (key->matches(QKeySequence::Paste) && canAdd()) {
        PasteDirectory();
        return true;
    }
    return CDiaGeneral::eventFilter(watched, event);
}

bool CDiaRecipe::Validate()
{
    // Every entry saves first; then each must take its address, the first refusal with
    // its own message.
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
    for (IOAddressEntry& entry : m_entries) {
        if (!entry.CheckAddress(true))
            return false;
    }
    return true;
}

void CDiaRecipe::StoreToProject()
{
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
    if (DSetupRecipeSignals* recipe = GetSetupRecipeSignals()) {
        recipe->enableDirectories.SetValue(m_enable->isChecked());
        // Slots are cleared before the tree is written, so a deleted directory leaves no name
        // behind. If 2 was deleted and 0 and 3 remain, slot 2 ends empty. Slot 0 is skipped
        // because its item cannot be deleted and overwrites it below.
        for (size_t i = 1; i < DSetupRecipeSignals::kDirectoryCount; ++i)
            recipe->directory[i].SetText("");
        for (int n = 0; n < CountDirectories(); ++n) {
            const int index = IndexOf(m_root->child(n));
            if (index >= 0 && index < static_cast<int>(DSetupRecipeSignals::kDirectoryCount))
                recipe->directory[index].SetText(ToOemCodes(m_root->child(n)->text(0)));
        }
        recipe->SetModified(true);
    }
    if (DSetupSystemSignals* project = GetSetupSystemSignals()) {
        // Up to this point the entries have changed only m_copy, which is why Cancel needs no
        // undo.
        project->CopyFrom(m_copy);
        project->SetModified(true);
    }
    markModified();
}

void CDiaRecipe::RefreshDependentViews()
{
    // The views are handed the project's own signals, not m_copy, so this belongs after
    // StoreToProject.
    UpdateAllViewsOfActiveDoc(nullptr, kRecipeSettingsChangedHint, GetSetupSystemSignals());
}

} // namespace td
