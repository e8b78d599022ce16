/*
 * Shows the project's loggers and their signal slots as a tree and carries out the edit, add and
 * delete commands on them. Items store only a logger index and a slot number, and selectedLogger
 * turns these back into an object through the current project's list. Menu, keyboard and double
 * click all end in the same command methods. After a change these call Refresh, which rebuilds all
 * items and restores the selection by its numbers. The current project must be the tree's own
 * while this runs, since loggers() asks for it each time.
 */
#include "ui/project/CLoggersTree.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "ui/controls/CBubble.h"
#include "ui/controls/DrawnIcon.h"
#include "ui/controls/OemText.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/sheets/CDiaIO.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace td {

namespace {

constexpr uint32_t kEditText = 627;
constexpr uint32_t kRightClickToEdit = 668;
constexpr uint32_t kAddText = 932;
constexpr uint32_t kDeleteText = 933;
constexpr uint32_t kExpandAllText = 949;
constexpr uint32_t kCollapseText = 950;
// The two roles together identify an item: (-1, 0) is the root, (2, 0) the third logger and (2, 5)
// that logger's fifth slot.
constexpr int kLoggerRole = Qt::UserRole;
constexpr int kSlotRole = Qt::UserRole + 1;
// The bubble opens below the cursor by half the cursor's height.
constexpr int kHalfCursorHeight = 16;

// The pictures of the tree: a grey drawer for the list and its loggers, a signal curve for
// the slots.
QIcon listIcon()
{
    return DrawnIcon([](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(1, 3, 13, 10);
        painter.drawLine(4, 8, 11, 8);
    });
}

QIcon slotIcon()
{
    return DrawnIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 0, 160), 2));
        const QPoint wave[] = {{1, 11}, {4, 11}, {4, 4}, {9, 4}, {9, 11}, {14, 11}};
        painter.drawPolyline(wave, 6);
    });
}

QString display(const std::string& text)
{
    return FromOemCodes(text);
}

// Both numbers must be set on every item, because the selection, the commands and fill() find
// their object through them and never through the caption. A null parent makes an item that still
// has to be added to the tree, as fill() does with the root.
QTreeWidgetItem* newItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon, int logger, int slot)
{
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setIcon(0, icon);
    item->setData(0, kLoggerRole, logger);
    item->setData(0, kSlotRole, slot);
    return item;
}

} // namespace

CLoggersTree::CLoggersTree(QWidget* parent) : QTreeWidget(parent), m_bubble(new CBubble(this))
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Without mouse tracking, move events would arrive only while a button is held, and the bubble
    // would not appear on plain hovering.
    setMouseTracking(true);
}

CLoggersTree::~CLoggersTree()
{
    delete m_bubble;
}

// The bubble already exists at this point, made by the constructor, so only the filling is left to
// do.
void CLoggersTree::Initialize()
{
    Refresh();
}

// Each command starts here. Null means there is no terminal, the terminal has no logger support,
// or the container is of another type; the callers then do nothing, and fill() leaves the tree
// empty.
DLoggerContainer* CLoggersTree::loggers()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal || !terminal->GetTOLogger())
        return nullptr;
    return dynamic_cast<DLoggerContainer*>(GetLoggerContainer());
}

// A null item gives kRoot as well, so a caller that must tell "root selected" from "nothing
// selected" has to test the item itself, as fill() does.
int CLoggersTree::LoggerIndexOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kLoggerRole).toInt() : kRoot;
}

int CLoggersTree::SlotOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kSlotRole).toInt() : 0;
}

// The range check also turns away the root, whose index is -1, and an index left over from a list
// that has become shorter since the tree was filled.
DLogger* CLoggersTree::selectedLogger() const
{
    DLoggerContainer* list = loggers();
    const int index = LoggerIndexOf(currentItem());
    if (!list || index < 0 || index >= list->GetCount())
        return nullptr;
    DContainer::Position position;
    return dynamic_cast<DLogger*>(list->GetAtIndex(index, position));
}

void CLoggersTree::fill()
{
    WaitCursor wait;
    setUpdatesEnabled(false);
    // The selection is read as plain numbers before clear(), which deletes the items currentItem()
    // points into.
    const int selectedLogger = LoggerIndexOf(currentItem());
    const int selectedSlot = SlotOf(currentItem());
    const bool hadSelection = currentItem() != nullptr;
    // The bubble was handed item pointers by updateBubble, so it is hidden before those items are
    // deleted.
    m_tip.Hide();
    clear();
    QTreeWidgetItem* select = nullptr;
    if (DLoggerContainer* list = loggers()) {
        const QIcon listPicture = listIcon(), slotPicture = slotIcon();
        std::string rootText;
        list->GetTypeDisplayName(rootText);
        QTreeWidgetItem* root = newItem(nullptr, display(rootText), listPicture, kRoot, 0);
        addTopLevelItem(root);
        if (hadSelection && selectedLogger == kRoot)
            select = root;
        std::vector<DBase*> children;
        list->CollectChildren(children);
        QTreeWidgetItem* last = root;
        for (int n = 0; n < static_cast<int>(children.size()); ++n) {
            auto* logger = dynamic_cast<DLogger*>(children[n]);
            // Skipping leaves n counting, so an item's number stays the position among all
            // children and not among the loggers shown.
            if (!logger)
                continue;
            std::string text;
            logger->GetTypeDisplayName(text);
            last = newItem(root, display(text), listPicture, n, 0);
            for (int slot = 1; slot <= DLogger::kLoggedSignals; ++slot) {
                // The description names the signal by its display text, formatted here
                // from the signal's present address.
                DIOValue& signal = logger->io[slot - 1];
                signal.FormatDisplayText(false);
                const std::string description = signal.GetDescription();
                QTreeWidgetItem* item = newItem(last, QString("%1: ").arg(slot) + display(description),
                                                slotPicture, n, slot);
                // If slot 3 of logger 1 was selected, the item with n = 1 and slot = 3 is selected
                // again. The numbers decide, so after a removal in front of it the selection would
                // land on the logger that moved up.
                if (hadSelection && n == selectedLogger && slot == selectedSlot)
                    select = item;
            }
            if (hadSelection && n == selectedLogger && selectedSlot == 0)
                select = last;
        }
        // Here "last" is the last logger added, or still the root when there was none. It serves
        // both a first fill without a selection and a selection whose logger is gone.
        if (!select)
            select = last;
    }
    setUpdatesEnabled(true);
    if (select) {
        setCurrentItem(select);
        scrollToItem(select);
    }
}

// The list's size is computed after the filling, and the list is fetched afresh because it may be
// null.
void CLoggersTree::Refresh()
{
    fill();
    if (DLoggerContainer* list = loggers())
        list->ComputeSize();
}

void CLoggersTree::OnCommand(uint32_t id)
{
    switch (id) {
    case kEdit:
        EditSelection();
        break;
    case kAdd:
        OnAddLogger();
        break;
    case kDelete:
        OnDeleteLogger();
        break;
    case kExpandAll:
        OnExpandAll();
        break;
    case kCollapseAll:
        OnCollapseAll();
        break;
    default:
        break;
    }
}

// With a slot selected, its signal is edited in the signal dialog; with a logger selected, the
// logger's own dialog opens. The root gives no logger and does nothing. Only an accepted dialog
// rebuilds the tree, so a cancel leaves the items untouched.
void CLoggersTree::EditSelection()
{
    DLogger* logger = selectedLogger();
    if (!logger)
        return;
    const int slot = SlotOf(currentItem());
    if (slot > 0) {
        CDiaIO dialog(logger->io[slot - 1], this);
        if (dialog.exec() == QDialog::Accepted)
            Refresh();
    } else if (EditProjectObject(logger, 1)) {
        Refresh();
    }
}

void CLoggersTree::OnAddLogger()
{
    DLoggerContainer* list = loggers();
    // The document is marked modified only once the list has taken the logger; if it refuses,
    // neither the document nor the tree changes.
    if (!list || !list->AddLogger(DLogger()))
        return;
    SetActiveDocModified(true);
    Refresh();
    // The refill made a new root item, which starts collapsed, so it is opened to bring the
    // loggers into view.
    if (QTreeWidgetItem* root = topLevelItem(0))
        root->setExpanded(true);
}

void CLoggersTree::OnDeleteLogger()
{
    DLoggerContainer* list = loggers();
    const int index = LoggerIndexOf(currentItem());
    // Only a whole logger can be deleted, never a slot. The selectedLogger() test also proves the
    // index is in range, which GetAtIndex below relies on.
    if (!list || SlotOf(currentItem()) != 0 || !selectedLogger())
        return;
    DContainer::Position position;
    // Called for the position it fills in, since RemoveAt takes a position and not an index.
    list->GetAtIndex(index, position);
    if (!list->RemoveAt(position))
        return;
    SetActiveDocModified(true);
    // The selection moves to the last logger, or the root when none is left.
    setCurrentItem(nullptr);
    Refresh();
    if (QTreeWidgetItem* root = topLevelItem(0))
        root->setExpanded(true);
}

void CLoggersTree::expandItems(bool expand)
{
    WaitCursor wait;
    setUpdatesEnabled(false);
    if (expand)
        expandAll();
    else
        collapseAll();
    setUpdatesEnabled(true);
    // Collapsing hides the selected item if it lies below a closed one, so the view scrolls to its
    // parent instead; the root has no parent and needs no scrolling.
    QTreeWidgetItem* selected = currentItem();
    if (!selected)
        return;
    if (expand)
        scrollToItem(selected);
    else if (selected->parent())
        scrollToItem(selected->parent());
}

void CLoggersTree::OnExpandAll()
{
    expandItems(true);
}

void CLoggersTree::OnCollapseAll()
{
    expandItems(false);
}

// The entries run through OnCommand like any other command. Their handlers fire while exec() is
// still running, so the menu may live on the stack.
void CLoggersTree::ShowContextMenu()
{
    QMenu menu(this);
    const auto add = [&](uint32_t text, uint32_t command) {
        QAction* action = menu.addAction(FromAnsi(LoadResString(text)));
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        return action;
    };
    // The root has no parent, so it gets no edit or delete entry, and the same holds when nothing
    // is selected.
    if (currentItem() && currentItem()->parent()) {
        menu.setDefaultAction(add(kEditText, kEdit));
        add(kDeleteText, kDelete);
    }
    add(kAddText, kAdd);
    add(kExpandAllText, kExpandAll);
    add(kCollapseText, kCollapseAll);
    const QRect label = currentItem() ? visualItemRect(currentItem()) : QRect();
    menu.exec(viewport()->mapToGlobal(label.bottomLeft()));
}

void CLoggersTree::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu asked for by keyboard skips this block and keeps the present selection, because its
    // position need not lie on the selected item.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A right click selects the item under the cursor; off the items there is no menu.
        QTreeWidgetItem* item = itemAt(event->pos());
        if (!item)
            return;
        setCurrentItem(item);
    }
    ShowContextMenu();
}

// The base class goes first, so its own handling of the double click is done before a modal dialog
// opens.
void CLoggersTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    EditSelection();
}

void CLoggersTree::keyPressEvent(QKeyEvent* event)
{
    // Enter, as the view's default command, and Alt+Enter both edit the selected item.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        // The key is not passed on, so the base class does not activate the item as well.
        // Modifiers are not looked at, which is how Alt+Enter gets here too.
        EditSelection();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CLoggersTree::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    updateBubble(event->position().toPoint());
}

void CLoggersTree::updateBubble(const QPoint& at)
{
    CMainFrame* frame = GetMainFrame();
    QWidget* active = QApplication::activeWindow();
    // The bubble is left alone unless tool tips are switched on and the active window contains
    // this tree, so a tree in a background window shows none.
    if (!frame || !frame->GetShowToolTips() || !active || !active->isAncestorOf(this))
        return;
    // Over an item's row, left of the end of its label.
    const QTreeWidgetItem* item = itemAt(at);
    QString text;
    if (item) {
        const QRect row = visualItemRect(item);
        // The 8 is a margin beyond icon and text. With a row starting at 40, an icon 16 wide and a
        // text of 100 pixels the end is 164: x = 163 still gets the tip, x = 164 gets an empty
        // text.
        const int labelEnd = row.left() + iconSize().width() + fontMetrics().horizontalAdvance(item->text(0)) + 8;
        if (at.x() < labelEnd)
            text = FromAnsi(LoadResString(kRightClickToEdit));
    }
    m_tip.Update(item, text, viewport()->mapToGlobal(at) + QPoint(0, kHalfCursorHeight), kRightClickToEdit);
}

} // namespace td
