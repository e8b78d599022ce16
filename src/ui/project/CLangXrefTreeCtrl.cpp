/*
 * Groups the owners of the project's language texts by library text number, shows them as a
 * two-level tree and opens the editor of a chosen object. Fill builds the tree from a multimap and
 * stores the number and the object's address in the items' data roles; before it clears the old
 * items it reads the selection from them, so that it can choose the matching new item. The items
 * hold plain pointers to project objects, so EditSelected looks for the pointer in a freshly built
 * multimap before it uses the object. The hover tip is hidden before the tree is rebuilt, a menu
 * opens or an editor starts.
 */
#include "ui/project/CLangXrefTreeCtrl.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/controls/CBubble.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <map>

namespace td {

namespace {

constexpr uint32_t kEditText = 627;
constexpr uint32_t kExpandAllText = 949;
constexpr uint32_t kCollapseText = 950;
constexpr uint32_t kRightClickToEdit = 668;
// Number items carry only the first role, object items carry both; a missing object role is what
// tells a number item from an object item.
constexpr int kTextNoRole = Qt::UserRole;
constexpr int kObjectRole = Qt::UserRole + 1;
// The bubble opens below the cursor by half the cursor's height.
constexpr int kHalfCursorHeight = 16;

// The objects that use each text number, those of one number in the project's order.
std::multimap<uint32_t, DBase*> textUses(const DProject& project)
{
    std::vector<DMultiLangString*> fields;
    std::vector<DBase*> owners;
    project.CollectMultiLangFields(fields, &owners);
    std::multimap<uint32_t, DBase*> uses;
    // The two vectors are parallel: owners[n] has the field fields[n]. A multimap keeps equal keys
    // in the order of insertion, which preserves the project's order within a number. An object
    // with two fields of the same number is entered twice and gets two items.
    for (size_t n = 0; n < fields.size() && n < owners.size(); ++n)
        uses.emplace(fields[n]->GetValue().GetLibraryIndex(), owners[n]);
    return uses;
}

} // namespace

// m_tip is initialised from *m_bubble, so m_bubble must stay declared before m_tip in the class.
CLangXrefTreeCtrl::CLangXrefTreeCtrl(QWidget* parent) : QTreeWidget(parent), m_bubble(new CBubble(this))
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // bring up the tip.
    setMouseTracking(true);
}

CLangXrefTreeCtrl::~CLangXrefTreeCtrl()
{
    delete m_bubble;
}

int32_t CLangXrefTreeCtrl::TextNoOf(const QTreeWidgetItem* item)
{
    // -1 stands for no item; Fill takes a negative remembered number to mean that nothing was
    // selected.
    return item ? item->data(0, kTextNoRole).toInt() : -1;
}

DBase* CLangXrefTreeCtrl::ObjectOf(const QTreeWidgetItem* item)
{
    // A number item has no object role, so its empty variant converts to 0 and gives null.
    return item ? reinterpret_cast<DBase*>(item->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

bool CLangXrefTreeCtrl::GetSelection()
{
    const QTreeWidgetItem* selected = currentItem();
    m_selectedObject = ObjectOf(selected);
    m_selectedTextNo = TextNoOf(selected);
    return m_selectedObject != nullptr;
}

void CLangXrefTreeCtrl::Fill()
{
    WaitCursor wait;
    setUpdatesEnabled(false);
    // Must come before clear(), which deletes the items that hold the number and the object.
    GetSelection();
    m_tip.Hide();
    clear();
    QTreeWidgetItem* select = nullptr;
    DProject* project = GetCurrentProject();
    DTextLibraryTable* table = project ? project->GetCurrentTextTable() : nullptr;
    if (table) {
        const std::multimap<uint32_t, DBase*> uses = textUses(*project);
        // Each round handles one number: upper_bound finds the first entry with a greater one. For
        // the keys 0, 3, 3, 7 the rounds skip 0, give 3 two children at most and then go on to 7.
        for (auto first = uses.begin(); first != uses.end();) {
            const auto last = uses.upper_bound(first->first);
            const uint32_t textNo = first->first;
            // Number 0 is no text; a number the language lacks is no text of it either.
            if (textNo != 0 && table->FindText(textNo)) {
                auto* numberItem = new QTreeWidgetItem(this, QStringList{QString::number(textNo)});
                numberItem->setData(0, kTextNoRole, int32_t(textNo));
                QTreeWidgetItem* objectToSelect = nullptr;
                for (auto use = first; use != last; ++use) {
                    std::string name;
                    use->second->GetTypeDisplayName(name);
                    auto* item = new QTreeWidgetItem(numberItem, QStringList{FromAnsi(OemToAnsi(name))});
                    item->setData(0, kTextNoRole, int32_t(textNo));
                    item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(use->second)));
                    // With nothing remembered, the first object item of the whole tree is chosen.
                    // If a remembered number is no longer listed, select stays null and no item is
                    // made current here.
                    if (m_selectedTextNo < 0 && !select)
                        select = item;
                    // The remembered pointer is only compared, not followed, so it may belong to
                    // an object that no longer exists.
                    if (use->second == m_selectedObject && !objectToSelect)
                        objectToSelect = item;
                }
                // The remembered object where it still uses the number, else the number.
                if (int32_t(textNo) == m_selectedTextNo)
                    select = objectToSelect ? objectToSelect : numberItem;
            }
            first = last;
        }
    }
    // Expansion applies to existing items only, so it has to follow the building of the tree.
    if (m_expandState)
        expandAll();
    else
        collapseAll();
    setUpdatesEnabled(true);
    if (select) {
        // Scrolling to an object item also opens its number item, even when the tree was just
        // collapsed.
        setCurrentItem(select);
        scrollToItem(select);
    }
    // The choice may differ from what was remembered: when the object no longer uses the number,
    // the number item is current and the remembered object becomes null.
    GetSelection();
}

void CLangXrefTreeCtrl::EditSelected()
{
    // The editor or dialog that opens takes the pointer: the tip would stay above it.
    m_tip.Hide();
    if (!GetSelection())
        return;
    // The object must still be the project's: a dialog run meanwhile may have removed it.
    DProject* project = GetCurrentProject();
    const std::multimap<uint32_t, DBase*> uses = project ? textUses(*project) : std::multimap<uint32_t, DBase*>();
    // The map is keyed by number, so the search for the object runs over its values. It is enough
    // that the object still owns some language text, whatever its number.
    const bool stillThere = std::any_of(uses.begin(), uses.end(),
                                        [this](const auto& use) { return use.second == m_selectedObject; });
    if (!stillThere) {
        Fill();
        return;
    }
    EditProjectObject(m_selectedObject, 1);
}

void CLangXrefTreeCtrl::OnCommand(uint32_t id)
{
    switch (id) {
    case kEdit:
        EditSelected();
        break;
    case kExpandAll:
        ExpandAllItems();
        break;
    case kCollapseAll:
        CollapseAllItems();
        break;
    default:
        break;
    }
}

void CLangXrefTreeCtrl::expandItems(bool expand)
{
    WaitCursor wait;
    // Remembered for the next Fill. Items that the user opens or closes one by one do not change
    // it.
    m_expandState = expand;
    setUpdatesEnabled(false);
    if (expand)
        expandAll();
    else
        collapseAll();
    setUpdatesEnabled(true);
    QTreeWidgetItem* selected = currentItem();
    if (!selected)
        return;
    // Scrolling to a child would open its parent again, so after collapsing the view scrolls to
    // the number item instead.
    if (expand || !selected->parent())
        scrollToItem(selected);
    else
        scrollToItem(selected->parent());
}

void CLangXrefTreeCtrl::ExpandAllItems()
{
    expandItems(true);
}

void CLangXrefTreeCtrl::CollapseAllItems()
{
    expandItems(false);
}

void CLangXrefTreeCtrl::ShowContextMenu()
{
    m_tip.Hide();
    QMenu menu(this);
    const auto add = [&](uint32_t text, uint32_t command) {
        QAction* action = menu.addAction(FromAnsi(LoadResString(text)));
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        return action;
    };
    // A number item or an empty selection gets a menu without the edit command and without a
    // default action.
    if (ObjectOf(currentItem()))
        menu.setDefaultAction(add(kEditText, kEdit));
    add(kExpandAllText, kExpandAll);
    add(kCollapseText, kCollapseAll);
    // The rectangle is in viewport coordinates. With no current item it is empty and its lower
    // left corner is (0, -1), so the menu opens at the viewport's top left.
    const QRect label = currentItem() ? visualItemRect(currentItem()) : QRect();
    menu.exec(viewport()->mapToGlobal(label.bottomLeft()));
}

void CLangXrefTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    // Only other buttons reach the base class. A right click beside the items leaves the current
    // item as it is, and the menu then applies to that one.
    if (event->button() != Qt::RightButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // A right click selects the item under the cursor, then shows the menu.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
        setCurrentItem(item);
    event->accept();
    ShowContextMenu();
}

void CLangXrefTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu of a right click opened on its press already.
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowContextMenu();
}

void CLangXrefTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class opens or closes a number item on a double click; EditSelected then does
    // nothing for it.
    QTreeWidget::mouseDoubleClickEvent(event);
    EditSelected();
}

void CLangXrefTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    // Only Alt with Return or the keypad's Enter edits here; a plain Enter is left to the base
    // class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::AltModifier)) {
        EditSelected();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CLangXrefTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    updateBubble(event->position().toPoint());
}

void CLangXrefTreeCtrl::leaveEvent(QEvent* event)
{
    m_tip.Hide();
    QTreeWidget::leaveEvent(event);
}

void CLangXrefTreeCtrl::changeEvent(QEvent* event)
{
    // The tip is a window of its own: it goes when the tree's window is no longer the
    // active one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_tip.Hide();
    QTreeWidget::changeEvent(event);
}

void CLangXrefTreeCtrl::hideEvent(QHideEvent* event)
{
    m_tip.Hide();
    QTreeWidget::hideEvent(event);
}

void CLangXrefTreeCtrl::updateBubble(const QPoint& at)
{
    CMainFrame* frame = GetMainFrame();
    QWidget* active = QApplication::activeWindow();
    // No tip is requested unless the frame allows tips and the active window is the tree itself or
    // contains it.
    if (!frame || !frame->GetShowToolTips() || !active || (active != this && !active->isAncestorOf(this)))
        return;
    const QTreeWidgetItem* item = itemAt(at);
    const QString text = item ? FromAnsi(LoadResString(kRightClickToEdit)) : QString();
    // Over no item, a null item and an empty text are passed on. For a cursor at (40, 20) in the
    // viewport, the position passed is that of (40, 36) on the screen.
    m_tip.Update(item, text, viewport()->mapToGlobal(at) + QPoint(0, kHalfCursorHeight), kRightClickToEdit);
}

} // namespace td
