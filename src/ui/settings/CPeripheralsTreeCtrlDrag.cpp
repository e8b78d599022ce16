// The peripherals tree: dragging a function onto another place, the blinking drop marks,
// and the hover help bubble.

#include "ui/settings/CPeripheralsTreeCtrl.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "setup/DPortSel.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/PeripheralItemData.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QLabel>
#include <QAbstractItemDelegate>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <functional>

namespace td {

namespace {

constexpr uint32_t kEditHelpText = 668;
constexpr uint32_t kDropHelpText = 669;

// Visits the item, then its children, depth first.
void visit(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& action)
{
    action(item);
    for (int n = 0; n < item->childCount(); ++n)
        visit(item->child(n), action);
}

// The walk starts at the parent, so an item does not count as below itself. The item must not be
// null.
bool isBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

} // namespace

// Returns the port value the function would get if dropped on the item, or 0 when the item refuses
// it. The marks, the highlight and the drop itself all ask here, so they agree on what a target
// is.
int32_t CPeripheralsTreeCtrl::GetDropPort(QTreeWidgetItem* item, int32_t function) const
{
    if (!item)
        return 0;
    int32_t candidate = 0;
    // The root of the unused functions is recognised by its pointer before any item data is read,
    // and goes straight to the field's check below.
    if (item == m_roles[RoleUnused]) {
        candidate = DPortSel::PortNone;
    } else {
        const uint32_t data = GetItemData(item);
        // Items without data, the dragged item, everything below it and its present parent take no
        // drop. m_dragItem may be null, and then only the missing data counts.
        if (data == 0 || item == m_dragItem || (m_dragItem && (isBelow(item, m_dragItem) || item == m_dragItem->parent())))
            return 0;
        PeripheralItem place;
        DecodePeripheralItem(data, place);
        DSetupExpansionPorts* expansion = GetSetupExpansionPorts();
        if (place.kind != kPeripheralPlace)
            return 0;
        switch (place.index) {
        case kPlacePort1: candidate = DPortSel::PortRS232; break;
        case kPlacePort2: candidate = DPortSel::PortRS422; break;
        case kPlaceCard: {
            // The card itself takes the drop only when exactly one of its ports is usable.
            const std::array<int32_t, 3> usable = usableCardPorts(place.a);
            // Unusable ports are 0. With {0, 11, 0} the count is 1 and the maximum, 11, is the
            // candidate. With {10, 11, 0} the count is 2, the candidate stays 0 and the drop has
            // to go to one of the card's port items.
            if (std::count_if(usable.begin(), usable.end(), [](int32_t port) { return port != 0; }) == 1)
                candidate = *std::max_element(usable.begin(), usable.end());
            break;
        }
        case kPlaceCardPort: candidate = expansion ? expansion->GetCardPortId(place.a, place.b) : 0; break;
        default: return 0;
        }
        if (candidate == 0)
            return 0;
    }
    // The place alone does not decide: the function's own port field must allow the value too.
    // Without a port selection or a field nothing is a target.
    DPortSel* ports = GetSetupPortSel();
    DPortSel::PortField* field = ports ? ports->GetFieldOfFunction(function) : nullptr;
    return field && field->IsValueAllowed(candidate) ? candidate : 0;
}

int CPeripheralsTreeCtrl::CountDropTargets(int32_t function) const
{
    int count = 0;
    for (int n = 0; n < topLevelItemCount(); ++n)
        visit(topLevelItem(n), [&](QTreeWidgetItem* item) { count += GetDropPort(item, function) != 0 ? 1 : 0; });
    return count;
}

void CPeripheralsTreeCtrl::MarkDropTargets(int32_t function, int image)
{
    for (int n = 0; n < topLevelItemCount(); ++n) {
        visit(topLevelItem(n), [&](QTreeWidgetItem* item) {
            if (GetDropPort(item, function) != 0)
                setImage(item, image);
        });
    }
}

// A right press selects the item and opens the menu itself, without the base class. While a drag
// runs, other presses are swallowed so that they cannot change the selection.
void CPeripheralsTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (QTreeWidgetItem* item = itemAt(point)) {
            setCurrentItem(item);
            OnContextMenu();
        }
        event->accept();
        return;
    }
    if (m_dragging)
        return;
    if (event->button() == Qt::LeftButton) {
        // A press only remembers where it happened. The drag starts in mouseMoveEvent, once the
        // pointer has gone far enough.
        m_pressed = itemAt(point);
        m_pressPoint = point;
    }
    QTreeWidget::mousePressEvent(event);
}

void CPeripheralsTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, moving 6 right and 4 down
    // is enough.
    if (!m_dragging && (event->buttons() & Qt::LeftButton) && m_pressed &&
        (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        QTreeWidgetItem* pressed = m_pressed;
        // Cleared before the attempt, so a refused drag is not tried again on every further move
        // of the same press.
        m_pressed = nullptr;
        beginDrag(pressed, point);
    }
    // Tested anew because beginDrag may have refused. If it did not, this same move already places
    // the picture and finds the target.
    if (m_dragging) {
        dragMove(point);
        return;
    }
    if (showsHoverHelp())
        UpdateHoverHelp(point);
    QTreeWidget::mouseMoveEvent(event);
}

void CPeripheralsTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = nullptr;
    if (m_dragging && event->button() == Qt::LeftButton) {
        drop();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CPeripheralsTreeCtrl::leaveEvent(QEvent* event)
{
    HideHoverHelp();
    QTreeWidget::leaveEvent(event);
}

void CPeripheralsTreeCtrl::changeEvent(QEvent* event)
{
    // The bubble is a window of its own: it goes when the dialog is no longer the active
    // window (a dialog opened from the tree, another program).
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        HideHoverHelp();
    QTreeWidget::changeEvent(event);
}

void CPeripheralsTreeCtrl::hideEvent(QHideEvent* event)
{
    HideHoverHelp();
    QTreeWidget::hideEvent(event);
}

void CPeripheralsTreeCtrl::beginDrag(QTreeWidgetItem* item, const QPoint& point)
{
    PeripheralItem decoded;
    // Only an item whose data decodes with success can be dragged. Its index is then used as the
    // function for the whole drag.
    if (!DecodePeripheralItem(GetItemData(item), decoded))
        return;
    m_function = decoded.index;
    // Must be set before the targets are counted, because GetDropPort leaves out the dragged item
    // and its surroundings. It is reset when no place would take the function.
    m_dragItem = item;
    if (CountDropTargets(m_function) == 0) {
        m_dragItem = nullptr;
        return;
    }
    const QRect itemRect = visualItemRect(item);
    // The picture is taken before the selection is cleared and the tree expanded, since both can
    // change how the row looks or where it lies.
    const QPixmap picture = viewport()->grab(itemRect);
    clearSelection();
    setCurrentItem(nullptr);
    m_blinkTimer.start();
    m_blinkImage = kBlinkImage1;
    MarkDropTargets(m_function, m_blinkImage);
    ExpandAll(true);
    m_dropHighlight = nullptr;
    m_dragging = true;

    m_dragImage = new QLabel(viewport());
    // The picture follows the pointer, so it must let mouse events through to the viewport
    // beneath.
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(picture);
    m_dragImage->resize(itemRect.size());
    m_dragImage->move(point - kDragHotSpot);
    m_dragImage->show();
    viewport()->setCursor(Qt::BlankCursor);
    // The grab brings moves and the release here even when the pointer is outside the tree.
    // endDrag has to release it.
    viewport()->grabMouse();
}

void CPeripheralsTreeCtrl::OnBlinkTimer()
{
    if (!m_dragging)
        return;
    m_blinkImage = m_blinkImage == kBlinkImage1 ? kBlinkImage2 : kBlinkImage1;
    MarkDropTargets(m_function, m_blinkImage);
}

void CPeripheralsTreeCtrl::dragMove(const QPoint& point)
{
    m_dragImage->move(point - kDragHotSpot);
    QTreeWidgetItem* under = itemAt(point);
    QTreeWidgetItem* target = GetDropPort(under, m_function) != 0 ? under : nullptr;
    // The picture has moved by now. Highlight and help change only when the target does, so moving
    // within one item, or between items that refuse the drop, ends here.
    if (target == m_dropHighlight)
        return;
    m_dragImage->hide();
    setDropHighlight(target);
    if (showsHoverHelp())
        UpdateHoverHelp(point);
    m_dragImage->show();
}

void CPeripheralsTreeCtrl::setDropHighlight(QTreeWidgetItem* item)
{
    m_dropHighlight = item;
    // The place that takes the drop shows as selected; over any other item nothing does.
    if (item) {
        setCurrentItem(item);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

// Ends the drag by moving the function to the highlighted place. The target is checked once more,
// and whether it succeeds or not, endDrag cleans up.
void CPeripheralsTreeCtrl::drop()
{
    m_blinkTimer.stop();
    DPortSel* ports = GetSetupPortSel();
    // Copied before the change: the serial defaults and the comparison below both need the old
    // ports.
    DPortSel previous;
    if (ports)
        previous.CopyFrom(*ports);
    delete m_dragImage;
    m_dragImage = nullptr;
    // Has to run before endDrag, which clears both the highlight and the dragged item. A null
    // highlight gives 0.
    const int32_t port = GetDropPort(m_dropHighlight, m_function);
    // A refused move restores every port: the document is then as it was.
    const bool wasModified = IsActiveDocModified();
    // A port other than 0 also proves that m_dropHighlight is not null, which the next line relies
    // on.
    if (port != 0 && ports && ports->SetFunctionPort(m_function, port)) {
        m_dropHighlight->setExpanded(true);
        ports->ApplyTCPIPSerialDefaults(previous);
        // Compared after the defaults are applied, so their changes count as well. A move that
        // ends with equal ports does not mark the document.
        if (!ports->IsEqualTo(previous))
            SetActiveDocModified(true);
    } else {
        SetActiveDocModified(wasModified);
        QApplication::beep();
    }
    // Must come before endDrag, which sets m_dragItem to null.
    setCurrentItem(m_dragItem);
    endDrag();
}

// Ends a running drag without touching the ports. The result tells the caller whether there was
// one; OnContextMenu then opens no menu.
bool CPeripheralsTreeCtrl::CancelDrag()
{
    if (!m_dragging)
        return false;
    m_blinkTimer.stop();
    delete m_dragImage;
    m_dragImage = nullptr;
    endDrag();
    return true;
}

// The common end of drop and CancelDrag. Both have stopped the timer and deleted the picture
// before they call it.
void CPeripheralsTreeCtrl::endDrag()
{
    Rebuild();
    viewport()->releaseMouse();
    m_dragging = false;
    m_dragItem = nullptr;
    m_dropHighlight = nullptr;
    viewport()->unsetCursor();
    // The drop help belongs to the drag.
    HideHoverHelp();
}

bool CPeripheralsTreeCtrl::showsHoverHelp() const
{
    const CMainFrame* frame = GetMainFrame();
    return frame && frame->GetShowToolTips() && isActiveWindow();
}

// Works out the help for the point, then touches the bubble only if the text or the item differs
// from last time. During a drag the item stays null, so the drop help stays where it first
// appeared.
void CPeripheralsTreeCtrl::UpdateHoverHelp(const QPoint& point)
{
    QString help;
    QTreeWidgetItem* item = nullptr;
    if (m_dragging) {
        help = FromAnsi(LoadResString(kDropHelpText));
    } else if ((item = itemAt(point))) {
        // The item's label (its picture and text), widened to the tree's left edge: the
        // empty rest of the row offers nothing.
        QRect label = visualItemRect(item);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = indexFromItem(item);
        // QRect's right edge is inclusive, hence the -1: a label starting at 40 with a width of
        // 120 ends at 159. With the left edge then set to 0, points from 0 to 159 count.
        label.setRight(label.left() + itemDelegateForIndex(index)->sizeHint(option, index).width() - 1);
        label.setLeft(0);
        PeripheralItem decoded;
        // OpenItem is only asked here whether the item can be opened; with false it runs no
        // dialog.
        if (label.contains(point) && (DecodePeripheralItem(GetItemData(item), decoded) || OpenItem(item, false)))
            help = FromAnsi(LoadResString(kEditHelpText));
    }
    if (help != m_hoverText || item != m_hoverItem) {
        HideHoverHelp();
        if (!help.isEmpty()) {
            const QPoint below = viewport()->mapToGlobal(point) + QPoint(0, kBubbleBelowCursor);
            m_bubble->Show(below.x(), below.y(), help, 0);
        }
    }
    // Stored after HideHoverHelp, which clears the text. Stored earlier, it would be lost and the
    // bubble would be shown anew on every move.
    m_hoverText = help;
    m_hoverItem = item;
}

void CPeripheralsTreeCtrl::HideHoverHelp()
{
    m_bubble->Hide();
    // With the text forgotten, the next move over the same item differs from it and brings the
    // bubble back.
    m_hoverText.clear();
}

} // namespace td
