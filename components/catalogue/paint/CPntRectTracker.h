#pragma once
// The rectangle tracker of the paint control: it hit-tests a selection frame with eight
// resize handles outside it, follows the mouse in device pixels while snapping the dragged
// edges to image pixels, keeps the pointer near the image, hands every intermediate
// rectangle to the control, and draws the selection frame and the whole-image frame.
//
// Tracking runs on the control's own events (never in a loop of its own): Track or
// TrackRubberBand at the button-down, MouseMove for each move, Finish at the button-up
// (ok) or Esc (cancelled). The tracker's rectangle is in device pixels while it tracks and
// in image pixels once it has finished. Rectangles are taken by their edges.

#include <QPoint>
#include <QRect>

class QPainter;

namespace td::catalogue {

class CPntCtrl;

class CPntRectTracker {
public:
    enum Hit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };
    enum Style {
        dottedLine = 0x2,
        resizeOutside = 0x8,
    };
    static constexpr int HandleDrawSize = 5;

    CPntRectTracker(CPntCtrl* control, QPoint point);
    // A tracker that only draws: a device rectangle and a style (0: the frame alone).
    CPntRectTracker(const QRect& deviceRect, unsigned style);

    int GetHitTest() const { return hitTest; }
    // The framework's hit code of a device point against the rectangle and its handles.
    int HitTest(QPoint point) const;
    QRect rect() const { return trackRect; }

    void Track(bool eraseLast);
    void TrackRubberBand(bool eraseLast);
    bool IsTracking() const { return tracking; }
    void MouseMove(QPoint point);
    // Ends the tracking; true when the user completed a drag that gave a rectangle.
    bool Finish(bool ok);

    void Draw(QPainter& painter) const;

private:
    void DrawTrackerRect(const QRect& rect);
    void AdjustRect(int handle, QRect& rect);
    QRect ConvertToImageCoords() const;
    void SnapToGrid();
    // The tracked rectangle in image pixels, or the whole image; true when it kept a rectangle.
    bool Finalise(bool ok);

    void beginTracking(int handle, bool eraseLast);
    QPoint snap(QPoint point) const;
    QPoint confine(QPoint point) const;
    QRect handleRect(int handle) const;

    unsigned style = dottedLine | resizeOutside;
    QRect trackRect;
    int hitTest = hitNothing;
    CPntCtrl* control = nullptr;
    QRect lastDeviceRect;
    QRect startSelection;
    QRect imageBounds;
    QPoint startPoint;
    bool eraseLast = true;

    bool tracking = false;
    bool moved = false;
    int trackHandle = hitNothing;
    QRect originalRect;
};

// Edges to a rectangle and back to normal orientation (right ≥ left, bottom ≥ top).
QRect RectFromEdges(int left, int top, int right, int bottom);
QRect NormalizedRect(const QRect& rect);

} // namespace td::catalogue
