#pragma once
// One jump of the block diagram: its kind, the numbers of the blocks it leads from and to,
// their nodes, the project object that causes it, and its route.

#include "project/diagram/RoutePoint.h"
#include "render/front/FrontCanvas.h"

#include <cstdint>
#include <vector>

namespace td {

class BlockDiagram;
class BlockNode;
class DBase;
class RouteSegments;

class BlockReference {
public:
    using Point = FrontCanvas::Point;

    BlockReference(BlockDiagram& diagram, int32_t kind, uint32_t sourceNo, uint32_t targetNo, DBase* object);

    BlockDiagram* diagram;
    int32_t kind;
    uint32_t sourceNo;
    uint32_t targetNo;
    BlockNode* source = nullptr;
    BlockNode* target = nullptr;
    DBase* object;
    bool drawn = false;
    bool selected = false;
    bool duplicate = false;
    std::vector<RoutePoint> points;

    // Same kind, numbers and object; nodes and routes do not count.
    bool IsEqual(const BlockReference& other) const;
    // Looks both nodes up again by number (the source stays as it is for a project-wide
    // source).
    void ResolveNodes();
    // Both nodes exist and the settings draw references in this direction between levels.
    bool IsShown() const;

    // Routing (BlockDiagramRouting.cpp).
    // The segments: those of the other routes as they lie now.
    void Route(int32_t pass, const RouteSegments& segments);
    void ClosestAnchors(RoutePoint& first, RoutePoint& second) const;
    // Moves the segment from a to b of this route aside (5 units left or up, or to the top
    // of its range) while it lies on a parallel segment of the other route; whether it moved.
    static bool ResolveOverlap(RoutePoint& a, RoutePoint& b, const BlockReference& other);

    // Painting and hit testing (BlockDiagramPaint.cpp).
    void Paint(FrontCanvas& dc) const;
    void DrawMarks(FrontCanvas& dc) const;
    bool HitTest(Point point) const;
    bool IsInside(const DeviceRect& rect) const;
    static uint32_t DistanceToLine(Point a, Point b, Point p);
    static uint32_t Distance(Point a, Point b);

private:
    void routeOrthogonal(int32_t pass, const RouteSegments& segments);
    void resolveOverlaps(const RouteSegments& segments);
};

} // namespace td
