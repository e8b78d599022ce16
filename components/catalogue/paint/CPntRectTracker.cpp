/*
 * Drags a selection by a handle, by its middle or as a new rubber band. The constructor finds what
 * was hit, Track or TrackRubberBand starts the drag, MouseMove works out the rectangle and Finish
 * ends it. During the drag trackRect is in device coordinates, snapped to image pixels, and the
 * control is shown each new selection as it changes. Finish puts the control's starting selection
 * back and leaves the result in trackRect in image coordinates, so the caller has to apply it.
 */
#include "CPntRectTracker.h"

#include "CPntCtrl.h"
#include "PntHandleSize.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace td::catalogue {

namespace {

// The selection frame's blue.
const QColor kFrameColour(0, 0, 255);

// One past the last column, unlike QRect::right(): x 10 and width 5 give 15, not 14. Edges in this
// code are meant this way, so right minus left is the width.
int right(const QRect& rect)
{
    return rect.x() + rect.width();
}

int bottom(const QRect& rect)
{
    return rect.y() + rect.height();
}

} // namespace

QRect RectFromEdges(int left, int top, int right, int bottom)
{
    // Nothing is reordered: an edge dragged past its opposite gives a negative width or height,
    // which tells the drag's direction until NormalizedRect is applied.
    return QRect(left, top, right - left, bottom - top);
}

QRect NormalizedRect(const QRect& rect)
{
    // Edges 30 and 10, a width of -20, become x 10 and width 20.
    return RectFromEdges(std::min(rect.x(), right(rect)), std::min(rect.y(), bottom(rect)),
                         std::max(rect.x(), right(rect)), std::max(rect.y(), bottom(rect)));
}

CPntRectTracker::CPntRectTracker(CPntCtrl* control, QPoint point) : control(control)
{
    const CDIBSection& image = control->GetDIBsection();
    imageBounds = QRect(0, 0, image.GetWidth(), image.GetHeight());
    startSelection = control->GetSelectionRect();
    // lastDeviceRect starts out equal to trackRect, so a drag that has changed nothing yet is not
    // reported to the control. trackRect must be set before HitTest, which reads it.
    trackRect = lastDeviceRect = control->LPtoDP(control->IPtoLP(startSelection));
    startPoint = snap(point);
    hitTest = HitTest(startPoint);
    // Inside a whole-image selection a drag starts a new selection, not a move.
    if (hitTest == hitMiddle && startSelection == imageBounds)
        hitTest = hitNothing;
}

CPntRectTracker::CPntRectTracker(const QRect& deviceRect, unsigned style) : style(style), trackRect(deviceRect) {}

QRect CPntRectTracker::handleRect(int handle) const
{
    // Outside the rectangle: the corners diagonally, the sides at the middle of their side.
    const QRect frame = NormalizedRect(trackRect);
    const int l = frame.x() - kHandleSize;
    const int t = frame.y() - kHandleSize;
    const int r = right(frame);
    const int b = bottom(frame);
    const int cx = frame.x() + (frame.width() - kHandleSize) / 2;
    const int cy = frame.y() + (frame.height() - kHandleSize) / 2;
    // The handle code is the index, so this order has to match the codes from hitTopLeft to
    // hitLeft: four corners clockwise, then top, right, bottom and left.
    const QPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {r, cy}, {cx, b}, {l, cy}};
    return QRect(corners[handle], QSize(kHandleSize, kHandleSize));
}

int CPntRectTracker::HitTest(QPoint point) const
{
    // Handles lie outside the rectangle and are tried before its inside. Corners come first, so
    // they win where a small rectangle makes them overlap the side handles.
    if (style & resizeOutside) {
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            if (handleRect(handle).contains(point))
                return handle;
        }
    }
    return NormalizedRect(trackRect).contains(point) ? hitMiddle : hitNothing;
}

QPoint CPntRectTracker::snap(QPoint point) const
{
    // The trip through whole image pixels and back drops the part within a pixel, so points in the
    // same image pixel give the same device point.
    return control->LPtoDP(control->IPtoLP(control->LPtoIP(control->DPtoLP(point))));
}

QPoint CPntRectTracker::confine(QPoint point) const
{
    const QRect bounds = control->LPtoDP(control->IPtoLP(imageBounds));
    // The pointer may leave the image by a handle's width, enough to reach handles that lie
    // outside a selection at the image's edge.
    const QPoint confined(std::clamp(point.x(), bounds.x() - kHandleSize, right(bounds) + kHandleSize),
                          std::clamp(point.y(), bounds.y() - kHandleSize, bottom(bounds) + kHandleSize));
    // The visible pointer is pulled back as well, except on Qt's offscreen platform.
    if (confined != point && QGuiApplication::platformName() != "offscreen")
        QCursor::setPos(control->viewport()->mapToGlobal(confined));
    return confined;
}

void CPntRectTracker::beginTracking(int handle, bool erase)
{
    eraseLast = erase;
    trackHandle = handle;
    originalRect = trackRect;
    tracking = true;
    moved = false;
}

void CPntRectTracker::Track(bool erase)
{
    beginTracking(hitTest, erase);
}

void CPntRectTracker::TrackRubberBand(bool erase)
{
    trackRect = QRect(startPoint, QSize(0, 0));
    beginTracking(hitBottomRight, erase);
    // trackHandle keeps hitBottomRight and moves the corner, while hitTest becomes hitNothing so
    // that ConvertToImageCoords takes all four edges from the band and none from the old
    // selection. It must follow beginTracking's arguments, not precede them, only in the sense
    // that the handle is passed separately.
    hitTest = hitNothing;
}

void CPntRectTracker::MouseMove(QPoint point)
{
    if (!tracking)
        return;
    point = control->GetDIBsection().IsValid() && !imageBounds.isEmpty() ? confine(point) : point;
    const QPoint delta = point - startPoint;
    // Each move starts from the rectangle at the start of the drag and the whole distance since
    // then, so rounding from snapping does not add up.
    int l = originalRect.x(), t = originalRect.y(), r = right(originalRect), b = bottom(originalRect);
    switch (trackHandle) {
    case hitTopLeft: l += delta.x(); t += delta.y(); break;
    case hitTopRight: r += delta.x(); t += delta.y(); break;
    case hitBottomRight: r += delta.x(); b += delta.y(); break;
    case hitBottomLeft: l += delta.x(); b += delta.y(); break;
    case hitTop: t += delta.y(); break;
    case hitRight: r += delta.x(); break;
    case hitBottom: b += delta.y(); break;
    case hitLeft: l += delta.x(); break;
    case hitMiddle: l += delta.x(); r += delta.x(); t += delta.y(); b += delta.y(); break;
    default: break;
    }
    QRect rect = RectFromEdges(l, t, r, b);
    // Kept because AdjustRect overwrites trackRect.
    const QRect previous = trackRect;
    AdjustRect(trackHandle, rect);
    trackRect = rect;
    if (trackRect != previous) {
        moved = true;
        DrawTrackerRect(trackRect);
    }
}

bool CPntRectTracker::Finish(bool ok)
{
    if (!tracking)
        return false;
    tracking = false;
    // The feedback goes whether the drag is accepted or cancelled; a cancelled one then takes
    // Finalise's path for no result.
    control->ClearTrackerFeedback();
    // A rubber band that stayed within one image pixel (a click with a jitter of the hand)
    // gives no rectangle: the caller treats it as the click it was.
    return Finalise(ok && moved && trackRect != originalRect);
}

void CPntRectTracker::SnapToGrid()
{
    if (!control->GetDIBsection().IsValid())
        return;
    int l = trackRect.x(), t = trackRect.y(), r = right(trackRect), b = bottom(trackRect);
    const auto snapX = [this](int x) { return snap(QPoint(x, 0)).x(); };
    const auto snapY = [this](int y) { return snap(QPoint(0, y)).y(); };
    switch (hitTest) {
    case hitTopLeft: l = snapX(l); t = snapY(t); break;
    case hitTopRight: r = snapX(r); t = snapY(t); break;
    case hitBottomLeft: l = snapX(l); b = snapY(b); break;
    case hitTop: t = snapY(t); break;
    case hitRight: r = snapX(r); break;
    case hitBottom: b = snapY(b); break;
    case hitLeft: l = snapX(l); break;
    case hitMiddle: {
        // The moved rectangle keeps its size in image pixels.
        const QPoint topLeft = control->LPtoIP(control->DPtoLP(QPoint(l, t)));
        trackRect = control->LPtoDP(control->IPtoLP(QRect(topLeft, startSelection.size())));
        return;
    }
    // Serves the bottom-right handle and the rubber band. The band's left and top need no
    // snapping, since they come from startPoint, which the constructor has already snapped.
    default: r = snapX(r); b = snapY(b); break;
    }
    trackRect = RectFromEdges(l, t, r, b);
}

void CPntRectTracker::AdjustRect(int handle, QRect& rect)
{
    // SnapToGrid and ConvertToImageCoords both work on trackRect, so the candidate has to be
    // stored there first.
    trackRect = rect;
    if (control->GetDIBsection().IsValid() && !imageBounds.isEmpty()) {
        SnapToGrid();
        // Pointer moves within one image pixel snap to the same rectangle and do not trouble the
        // control again. The selection is reported before the minimum size is applied, so it can
        // be empty.
        if (trackRect != lastDeviceRect) {
            control->SetSelectionRect(ConvertToImageCoords(), true);
            lastDeviceRect = trackRect;
        }
    }
    rect = trackRect;
    // The minimum size of one device pixel, kept by the edge the handle moves.
    if (handle == hitMiddle)
        return;
    int l = rect.x(), t = rect.y(), r = right(rect), b = bottom(rect);
    const bool movesLeft = handle == hitTopLeft || handle == hitBottomLeft || handle == hitLeft;
    const bool movesTop = handle == hitTopLeft || handle == hitTopRight || handle == hitTop;
    const bool movesX = handle != hitTop && handle != hitBottom;
    const bool movesY = handle != hitLeft && handle != hitRight;
    // With the left edge dragged onto a right edge at 50, left becomes 49; with the right edge
    // dragged onto a left edge at 50, right becomes 51.
    if (movesX && std::abs(r - l) < 1) {
        if (movesLeft)
            l = r - 1;
        else
            r = l + 1;
    }
    if (movesY && std::abs(b - t) < 1) {
        if (movesTop)
            t = b - 1;
        else
            b = t + 1;
    }
    rect = RectFromEdges(l, t, r, b);
}

QRect CPntRectTracker::ConvertToImageCoords() const
{
    if (!control->GetDIBsection().IsValid())
        return startSelection;
    const QRect tracked = control->LPtoIP(control->DPtoLP(trackRect));
    // Edges the handle does not move keep their exact starting values instead of going through
    // device coordinates and back.
    int l = startSelection.x(), t = startSelection.y(), r = right(startSelection), b = bottom(startSelection);
    const int tl = tracked.x(), tt = tracked.y(), tr = right(tracked), tb = bottom(tracked);
    switch (hitTest) {
    case hitTopLeft: l = tl; t = tt; break;
    case hitTopRight: r = tr; t = tt; break;
    case hitBottomRight: r = tr; b = tb; break;
    case hitBottomLeft: l = tl; b = tb; break;
    case hitTop: t = tt; break;
    case hitRight: r = tr; break;
    case hitBottom: b = tb; break;
    case hitLeft: l = tl; break;
    // A move returns before the clamping below, so its size is kept even where it reaches past the
    // image.
    case hitMiddle: return QRect(tracked.topLeft(), startSelection.size());
    default: l = tl; t = tt; r = tr; b = tb; break;
    }
    // Edges are exclusive, so the right one may equal the width: in an image 32 wide, 35 becomes
    // 32 and -2 becomes 0.
    const int width = imageBounds.width();
    const int height = imageBounds.height();
    return RectFromEdges(std::clamp(l, 0, width), std::clamp(t, 0, height), std::clamp(r, 0, width),
                         std::clamp(b, 0, height));
}

bool CPntRectTracker::Finalise(bool ok)
{
    control->SetSelectionRect(startSelection, false);
    if (ok) {
        // Here trackRect changes from device to image coordinates, and a band drawn leftwards or
        // upwards gets a positive size.
        trackRect = NormalizedRect(ConvertToImageCoords());
        if (trackRect.width() != 0 && trackRect.height() != 0)
            return true;
    }
    // A cancelled, unmoved or empty drag leaves the whole image as the rectangle, and false tells
    // the caller that nothing was selected.
    trackRect = imageBounds;
    return false;
}

void CPntRectTracker::DrawTrackerRect(const QRect& rect)
{
    if (!control || control->GetToolMode() == CPntCtrl::ToolMoveSelection)
        return;
    // One image pixel thick, at least 2.
    int thickness = control->GetDIBsection().IsValid() ? control->IPtoLP(QSize(1, 1)).width() : 1;
    // Widths of 1 and 2 both give 2, while 7 stays 7.
    if (thickness < 3)
        thickness = 2;
    control->SetTrackerFeedback(NormalizedRect(rect), thickness, eraseLast);
}

void CPntRectTracker::Draw(QPainter& painter) const
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A 2-pixel band just outside the rectangle enlarged by 1.
    const QRect frame = NormalizedRect(trackRect).adjusted(-2, -2, 2, 2);
    painter.fillRect(QRect(frame.x(), frame.y(), frame.width(), 2), kFrameColour);
    painter.fillRect(QRect(frame.x(), bottom(frame) - 2, frame.width(), 2), kFrameColour);
    painter.fillRect(QRect(frame.x(), frame.y(), 2, frame.height()), kFrameColour);
    painter.fillRect(QRect(right(frame) - 2, frame.y(), 2, frame.height()), kFrameColour);
    // Uses the same boxes as HitTest, so a handle is drawn where it can be grabbed.
    if (style & resizeOutside) {
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            const QRect box = handleRect(handle);
            painter.fillRect(box, Qt::white);
            painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::black);
        }
    }
    painter.restore();
}

} // namespace td::catalogue
