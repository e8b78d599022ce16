/*
 * Paints the flat look and tracks the button under the pointer. Mouse events store the pointer's
 * position and ask for repaints of the buttons it enters or leaves; paintEvent then works out
 * hovering afresh from that position, not from hotButton. One CCustomDrawInfo lives for a single
 * paint and carries the owner's answers from stage to stage: pre-paint, the notices around each
 * button, post-paint. Colours are read at construction and cached, so a palette change has to read
 * them again. With flat look off, painting and command updates go to the base class.
 */
#include "CToolBarEx.h"

#include "DrawDisabledImage.h"
#include "Edges.h"
#include "SysColour.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace td::catalogue {

CCustomDrawInfo::CCustomDrawInfo(QPainter& painter, CToolBarEx* bar) : toolBar(bar)
{
    record.hdr.hwndFrom = bar;
    record.hdr.idFrom = bar->GetDlgCtrlID();
    record.hdr.code = NM_CUSTOMDRAW;
    record.hdc = &painter;
}

LRESULT CCustomDrawInfo::NotifyParent()
{
    // hdr is the first member of the record, and its code tells the receiver that the drawing
    // fields follow.
    return SendNotify(toolBar, record.hdr);
}

void CCustomDrawInfo::NotifyPrePaint()
{
    record.dwDrawStage = CDDS_PREPAINT;
    prePaintAnswer = NotifyParent();
}

bool CCustomDrawInfo::NotifyItemPrePaint(int index)
{
    // An owner that did not ask for item notices at pre-paint is not called; itemAnswer then stays
    // 0, so the item's post-paint notice is skipped too.
    if (!(prePaintAnswer & CDRF_NOTIFYITEMDRAW))
        return true;
    const TBBUTTON& button = toolBar->GetButton(index);
    record.dwDrawStage = CDDS_ITEMPREPAINT;
    record.rc = toolBar->GetItemRect(index);
    record.dwItemSpec = uintptr_t(button.idCommand);
    // The record is reused from item to item, so the state starts again from 0. Pressed is
    // reported as checked; a button both disabled and checked gives 0x4 | 0x8 = 0xC.
    record.uItemState = 0;
    if (!(button.fsState & TBSTATE_ENABLED))
        record.uItemState |= CDIS_DISABLED;
    if (button.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED))
        record.uItemState |= CDIS_CHECKED;
    record.lItemlParam = 0;
    itemAnswer = NotifyParent();
    return !(itemAnswer & CDRF_SKIPDEFAULT);
}

void CCustomDrawInfo::NotifyItemPostPaint(int)
{
    if (!(itemAnswer & CDRF_NOTIFYPOSTPAINT))
        return;
    record.dwDrawStage = CDDS_ITEMPOSTPAINT;
    NotifyParent();
}

void CCustomDrawInfo::NotifyPostPaint()
{
    if (!(prePaintAnswer & CDRF_NOTIFYPOSTPAINT))
        return;
    record.dwDrawStage = CDDS_POSTPAINT;
    NotifyParent();
}

CToolBarEx::CToolBarEx(QWidget* parent, uintptr_t id) : CToolBar(parent, id)
{
    ReadColours();
    textFont = font();
    textFont.setPixelSize(6);
    // While the base constructor runs, this class's NonClientMargins is not in effect yet, so the
    // layout is made here to include the gripper's margin.
    RecalcLayout();
}

void CToolBarEx::ReadColours()
{
    faceColour = SysColour(this, COLOR_BTNFACE);
    highlightColour = SysColour(this, COLOR_BTNHIGHLIGHT);
    shadowColour = SysColour(this, COLOR_BTNSHADOW);
    lightColour = SysColour(this, COLOR_3DLIGHT);
    // A light colour equal to the face would hide checked buttons.
    if (lightColour == faceColour)
        lightColour = highlightColour;
}

void CToolBarEx::SetFlatLook(bool flat)
{
    if (flat == flatLook)
        return;
    // NonClientMargins reads this flag, so it must change before the layout is made again.
    flatLook = flat;
    RecalcLayout();
}

QMargins CToolBarEx::NonClientMargins() const
{
    // Room for the gripper: 4 pixels on a horizontal bar, 6 on a vertical one.
    if (!flatLook)
        return {};
    return IsHorizontal() ? QMargins(4, 0, 0, 0) : QMargins(0, 6, 0, 0);
}

void CToolBarEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        ReadColours();
        update();
    }
    CToolBar::changeEvent(event);
}

void CToolBarEx::DrawSeparator(QPainter& painter, const QRect& rect)
{
    // A wider separator keeps the place of a control.
    if (rect.width() > kSeparatorWidth)
        return;
    QRect line;
    if (IsHorizontal()) {
        // For a rectangle at x 50 and 8 wide, mid is 54 and the line covers x 53 and 54, one pixel
        // for each edge colour.
        const int mid = (rect.left() + rect.left() + rect.width()) / 2;
        line = QRect(QPoint(mid - 1, rect.top()), QPoint(mid, rect.bottom()));
    } else {
        const int bottom = rect.top() + rect.height();
        // The line lies across the bar, one button wide, ending just left of the rectangle: a left
        // of 29 and buttons 23 wide give x 6 to 28.
        line = QRect(QPoint(rect.left() - GetButtonSize().width(), bottom + 1), QPoint(rect.left() - 1, bottom + 2));
    }
    Draw3dRect(painter, line, shadowColour, highlightColour);
}

void CToolBarEx::DrawGripper(QPainter& painter)
{
    if (IsFloating() || !showGripper)
        return;
    // The two bars are 3 pixels thick and touch: on a horizontal tool bar they take x 4 to 6 and 7
    // to 9.
    QRect bar = rect().adjusted(4, 4, -4, -4);
    if (IsHorizontal())
        bar.setWidth(3);
    else
        bar.setHeight(3);
    Draw3dRect(painter, bar, highlightColour, shadowColour);
    bar.translate(IsHorizontal() ? QPoint(3, 0) : QPoint(0, 3));
    Draw3dRect(painter, bar, highlightColour, shadowColour);
}

void CToolBarEx::paintEvent(QPaintEvent* event)
{
    // Without images there is nothing of the flat look to show: the plain bar paints.
    if (!flatLook || GetImages().GetImageCount() == 0) {
        CToolBar::paintEvent(event);
        return;
    }
    const QRect updateRect = event->rect();
    QPainter painter(this);
    painter.fillRect(rect(), faceColour);
    DrawGripper(painter);
    painter.setFont(textFont);
    CCustomDrawInfo info(painter, this);
    info.NotifyPrePaint();
    const QSize imageSize = GetImageSize();
    for (int i = 0; i < GetCount(); ++i) {
        const TBBUTTON& button = GetButton(i);
        const QRect rect = GetItemRect(i);
        if (button.fsState & TBSTATE_HIDDEN)
            continue;
        // Separators are handled before the update-rectangle test because on a vertical bar their
        // line lies outside their own rectangle. On a floating bar one that wraps draws no line.
        if (button.fsStyle == TBSTYLE_SEP) {
            if (!((button.fsState & TBSTATE_WRAP) && IsFloating()))
                DrawSeparator(painter, rect);
            continue;
        }
        if (!rect.intersects(updateRect))
            continue;
        const bool down = button.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED);
        const bool enabled = button.fsState & TBSTATE_ENABLED;
        const bool hover = rect.contains(pointer);
        const QColor fill = down && !hover ? lightColour : faceColour;
        const QPoint offset = ImageOffset(rect.width());
        // Here the owner has taken over the button's painting; leaving the loop step early also
        // means it gets no post-paint notice for it.
        if (!info.NotifyItemPrePaint(i))
            continue;
        painter.fillRect(rect, fill);
        if (down) {
            Draw3dRect(painter, rect, shadowColour, highlightColour);
            if (!hover)
                Draw3dRect(painter, rect.adjusted(1, 1, -1, -1), faceColour, faceColour);
        } else if (enabled) {
            if (hover)
                Draw3dRect(painter, rect, highlightColour, shadowColour);
            else
                Draw3dRect(painter, rect, faceColour, faceColour);
        }
        // The image and text of a sunken button move one pixel right and down with it.
        const int d = down ? 1 : 0;
        const QPoint at = rect.topLeft() + offset + QPoint(d, d);
        // An image index outside the strip leaves the button with its text alone.
        const bool hasImage = button.iBitmap >= 0 && button.iBitmap < GetImages().GetImageCount();
        if (enabled && hasImage)
            GetImages().Draw(painter, button.iBitmap, at);
        const QString text = GetButtonText(i);
        if (!text.isEmpty()) {
            painter.setPen(Qt::black);
            const QRect textRect(QPoint(rect.left() + 3 + d, rect.top() + offset.y() + imageSize.height() + 1 + d),
                                 QPoint(rect.right() - 3 + d, rect.bottom() - 3 + d));
            painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
        if (!enabled && hasImage)
            DrawDisabledImage(painter, GetImages().GetImage(button.iBitmap), at, this);
        info.NotifyItemPostPaint(i);
    }
    info.NotifyPostPaint();
}

void CToolBarEx::mouseMoveEvent(QMouseEvent* event)
{
    pointer = event->position().toPoint();
    if (flatLook) {
        const int previous = hotButton;
        // Moving from button 2 to button 3 repaints both, and moving within one repaints neither.
        // Over a separator or a disabled button hotButton stays -1.
        hotButton = -1;
        for (int i = 0; i < GetCount(); ++i) {
            const TBBUTTON& button = GetButton(i);
            if ((button.fsStyle & TBSTYLE_SEP) || !(button.fsState & TBSTATE_ENABLED))
                continue;
            if (GetItemRect(i).contains(pointer)) {
                if (i != previous)
                    update(GetItemRect(i));
                hotButton = i;
            } else if (i == previous) {
                update(GetItemRect(i));
            }
        }
    }
    CToolBar::mouseMoveEvent(event);
}

void CToolBarEx::leaveEvent(QEvent* event)
{
    // The pointer left the bar: no button is under it any more.
    pointer = QPoint(-1, -1);
    // Buttons may have been deleted since hotButton was recorded, so the index is checked against
    // the present count.
    if (hotButton >= 0 && hotButton < GetCount())
        update(GetItemRect(hotButton));
    hotButton = -1;
    CToolBar::leaveEvent(event);
}

void CToolBarEx::OnUpdateCmdUI(bool disableIfNoHandler)
{
    if (!flatLook) {
        CToolBar::OnUpdateCmdUI(disableIfNoHandler);
        return;
    }
    // The style word includes the button's state, so comparing it before and after the base pass
    // finds the buttons that were enabled, disabled or checked by it.
    styleSnapshot.resize(size_t(GetCount()));
    for (int i = 0; i < GetCount(); ++i)
        styleSnapshot[size_t(i)] = GetButtonStyle(i);
    CToolBar::OnUpdateCmdUI(disableIfNoHandler);
    // Both bounds are needed in case the number of buttons changes during the pass.
    for (int i = 0; i < GetCount() && size_t(i) < styleSnapshot.size(); ++i) {
        if (GetButtonStyle(i) != styleSnapshot[size_t(i)])
            update(GetItemRect(i));
    }
}

} // namespace td::catalogue
