/*
 * Runs a drag of step items inside the tree by its own mouse handling and leaves the decisions to
 * the owner. A press remembers the item, a move past the drag distance calls beginDrag, further
 * moves carry the picture and choose the drop target, and the release hands both items to the
 * owner. One timer, restarted by the moves, scrolls or expands while the cursor rests. m_dragged
 * tells whether a drag runs, and endDrag clears all of its state.
 */
#include "ui/controls/CDragDropTreeCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace td {

namespace {

bool isCollapsedParent(const QTreeWidgetItem* item)
{
    // Null is accepted, so results of itemAt and an empty drop target can be passed unchecked.
    return item && item->childCount() > 0 && !item->isExpanded();
}

} // namespace

CDragDropTreeCtrl::CDragDropTreeCtrl(DragDropTreeOwner& owner, QWidget* parent) : QTreeWidget(parent), m_owner(owner)
{
    setHeaderHidden(true);
    // One scroll step is one line, as the edge zones scroll line by line.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CDragDropTreeCtrl::OnScrollTimer);
}

CDragDropTreeCtrl::~CDragDropTreeCtrl() = default;

bool CDragDropTreeCtrl::HasTopLevelItem(const QString& text) const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->text(0) == text)
            return true;
    return false;
}

void CDragDropTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    // Null when no item is current; the owner's methods receive it as it is.
    QTreeWidgetItem* selected = currentItem();
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        m_owner.DeleteItem(selected);
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        bool done = false;
        switch (event->key()) {
        case Qt::Key_X:
            // The item only goes once it is on the clipboard: a failed copy keeps it.
            done = m_owner.CopyItemToClipboard(selected);
            if (done)
                m_owner.DeleteItem(selected);
            break;
        case Qt::Key_C:
            done = m_owner.CopyItemToClipboard(selected);
            break;
        case Qt::Key_V:
            done = m_owner.PasteFromClipboard(selected);
            break;
        default:
            break;
        }
        // A refused copy or paste falls through to the tree's own key handling.
        if (done)
            return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CDragDropTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // While a drag runs no press reaches the tree, so the selection stays with the drop target.
    if (m_dragged) {
        // A right click cancels the drag; nothing is dropped.
        if (event->button() == Qt::RightButton)
            endDrag();
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_owner.EditItemAtCursor(event->modifiers(), point);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressed = itemAt(point);
        m_pressPoint = point;
    }
    QTreeWidget::mousePressEvent(event);
}

void CDragDropTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!m_dragged) {
        // The drag starts from the press point, not the present one, so that the picture hangs
        // from the spot where the item was taken.
        if ((event->buttons() & Qt::LeftButton) && m_pressed &&
            (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
            beginDrag(m_pressed, m_pressPoint);
        // beginDrag refuses top-level items; such a move is then an ordinary one for the tree.
        if (!m_dragged) {
            QTreeWidget::mouseMoveEvent(event);
            return;
        }
    }
    // Stopping first makes each move begin a new rest; the timer stays stopped when there is
    // nothing to scroll or open.
    m_scrollTimer.stop();
    m_point = point;
    m_dragImage->move(point - m_hotSpot);
    updateDropTarget(point);
    viewport()->setCursor(m_dropTarget ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    if (inScrollZone(point) || isCollapsedParent(m_dropTarget))
        m_scrollTimer.start(kFirstScrollDelayMs);
}

void CDragDropTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = nullptr;
    if (!m_dragged || event->button() != Qt::LeftButton) {
        if (!m_dragged)
            QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    // Both pointers are copied because endDrag clears them. The drag is over before the owner
    // acts, so the owner can change the tree with no drag state left pointing into it.
    QTreeWidgetItem* dragged = m_dragged;
    QTreeWidgetItem* target = m_dropTarget;
    endDrag();
    m_owner.DropStep(dragged, target, event->modifiers());
}

void CDragDropTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_dragged) {
        m_owner.EditItemAtCursor(event->modifiers(), event->position().toPoint());
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CDragDropTreeCtrl::OnScrollTimer()
{
    if (!m_dragged) {
        m_scrollTimer.stop();
        return;
    }
    // The first tick comes after 300 ms; from here on the ticks follow every 150 ms until stopped.
    m_scrollTimer.start(kScrollRepeatMs);
    if (inScrollZone(m_point)) {
        QTreeWidgetItem* before = firstVisibleItem();
        setDragImageVisible(false);
        const bool up = m_point.y() < kScrollZone;
        verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
        setDragImageVisible(true);
        // An unchanged first row means the tree can scroll no further; the tick then goes on to
        // the collapsed item below. After a real scroll another row lies under the resting cursor,
        // so the target is chosen again.
        if (firstVisibleItem() != before) {
            updateDropTarget(m_point);
            return;
        }
    }
    m_scrollTimer.stop();
    QTreeWidgetItem* under = itemAt(m_point);
    if (isCollapsedParent(under)) {
        setDragImageVisible(false);
        under->setExpanded(true);
        setDragImageVisible(true);
    }
}

void CDragDropTreeCtrl::beginDrag(QTreeWidgetItem* item, const QPoint& point)
{
    // Top-level items are the macros themselves: only their steps move.
    if (!item->parent())
        return;
    const QRect itemRect = visualItemRect(item);
    m_dragImage = new QLabel(viewport());
    // The picture lies under the cursor and would otherwise take the mouse events meant for the
    // tree.
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(viewport()->grab(itemRect));
    m_dragImage->resize(itemRect.size());
    // The offset of the cursor within the item: a press at (25, 48) on an item at (20, 40) gives
    // (5, 8), and a cursor at (60, 100) then puts the picture at (55, 92).
    m_hotSpot = point - itemRect.topLeft();
    m_dragImage->move(point - m_hotSpot);
    m_dragImage->show();
    m_dragged = item;
    m_point = point;
}

void CDragDropTreeCtrl::updateDropTarget(const QPoint& point)
{
    QTreeWidgetItem* under = itemAt(point);
    // The owner is asked only with two existing items; empty space is no target.
    m_dropTarget = under && m_dragged && m_owner.CanDropStep(m_dragged, under) ? under : nullptr;
    // The accepting item is highlighted as the selection; over any other the selection goes.
    if (m_dropTarget) {
        setCurrentItem(m_dropTarget);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

void CDragDropTreeCtrl::endDrag()
{
    m_scrollTimer.stop();
    // The picture may be null here, which delete accepts.
    delete m_dragImage;
    m_dragImage = nullptr;
    m_dragged = nullptr;
    m_dropTarget = nullptr;
    m_pressed = nullptr;
    viewport()->unsetCursor();
}

bool CDragDropTreeCtrl::inScrollZone(const QPoint& point) const
{
    // With a viewport 200 high, 0 to 19 scrolls up and 180 or more scrolls down; a negative y is
    // in no zone.
    return point.y() >= 0 && (point.y() < kScrollZone || point.y() >= viewport()->height() - kScrollZone);
}

QTreeWidgetItem* CDragDropTreeCtrl::firstVisibleItem() const
{
    // Null in an empty tree. OnScrollTimer compares the answer before and after a step to see
    // whether the rows moved.
    return itemAt(QPoint(1, 1));
}

void CDragDropTreeCtrl::setDragImageVisible(bool visible)
{
    if (m_dragImage)
        m_dragImage->setVisible(visible);
}

} // namespace td
