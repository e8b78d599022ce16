// Painting the block diagram on a canvas in diagram units (the caller sets the mapping),
// the selection handles drawn by inversion, and the hit tests of nodes, expand boxes and
// references.

#include "project/diagram/BlockDiagram.h"

#include "core/DBase.h"
#include "objects/blocks/DBlock.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace td {

namespace {

using Point = FrontCanvas::Point;
using StockPen = FrontCanvas::StockPen;

// Measured from the tip back to the middle of the head's base.
constexpr float kArrowLength = 6.0F;
// The full opening angle at the tip in degrees; ComputeArrowHead works with half of it.
constexpr float kArrowAngle = 45.0F;
// The farthest a click may lie from a segment and still hit it.
constexpr uint32_t kHitDistance = 3;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point toPoint(const RoutePoint& p) { return {p.x, p.y}; }

// Joins the points in order by single lines with the pen in force; fewer than two points draw
// nothing.
void polyline(FrontCanvas& dc, std::initializer_list<Point> points)
{
    const Point* previous = nullptr;
    for (const Point& point : points) {
        if (previous)
            dc.Line(*previous, point);
        previous = &point;
    }
}

// How far beyond its points or its box an item may paint, in diagram units: the 3D look's
// offsets, the arrow heads' sides, wide pens and the selection handles.
constexpr int32_t kPaintReach = 8;

// Whether the bounds, grown by the reach, meet the area (right and bottom excluded); true
// without an area.
bool meets(const DeviceRect* area, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // With a reach of 8, an item ending at x = 100 still meets an area starting at 107, but not
    // one starting at 108.
    return !area || (left - kPaintReach < area->right && right + kPaintReach > area->left &&
                     top - kPaintReach < area->bottom && bottom + kPaintReach > area->top);
}

bool nodeMeets(const BlockNode& node, const DeviceRect* area)
{
    if (!area)
        return true;
    // Visibility is left to the callers, so GetRect's result is not needed.
    DeviceRect r;
    node.GetRect(r);
    return meets(area, r.left, r.top, r.right, r.bottom);
}

// A route's points; without a route, the anchors the handles mark.
bool referenceMeets(const BlockReference& reference, const DeviceRect* area)
{
    if (!area)
        return true;
    if (reference.points.size() < 2) {
        RoutePoint first;
        RoutePoint second;
        reference.ClosestAnchors(first, second);
        return meets(area, std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                     std::max(first.y, second.y));
    }
    // The bounding box may meet the area although no segment does; that costs a needless paint but
    // never loses a line.
    int32_t left = reference.points[0].x;
    int32_t top = reference.points[0].y;
    int32_t right = left;
    int32_t bottom = top;
    for (const RoutePoint& p : reference.points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return meets(area, left, top, right, bottom);
}

uint32_t nodeColor(const BlockNode& node, const BlockDiagram::Settings& settings)
{
    // Pseudo nodes have no block, so this test must precede the calls through the pointer. The
    // system test comes before the type, which gives a graphic system block the system colour.
    if (!node.block)
        return settings.colorBlockPseudo;
    if (node.block->IsSystemBlock())
        return settings.colorBlockSystem;
    if (node.block->GetTypeId() == TypeId::GraphicBlock)
        return settings.colorBlockGraph;
    return settings.colorBlockText;
}

} // namespace

// The recursion from the roots reaches the nodes through their parent links. Selection handles are
// not part of it; PaintSelection adds them afterwards.
void BlockDiagram::PaintAll(FrontCanvas& dc, const DeviceRect* area) const
{
    dc.Save();
    dc.SelectStockPen(StockPen::Black);
    for (const BlockNode* root : {mainRoot, globalRoot, unrefRoot})
        if (root)
            root->Paint(dc, area);
    dc.Restore();
}

// A box outside the area does not end the walk, since its children may lie inside. Each child's
// subtree is painted before the reference leading to it, so the line and its arrow head come out
// on top of the child's box.
void BlockNode::Paint(FrontCanvas& dc, const DeviceRect* area) const
{
    if (nodeMeets(*this, area))
        paintBox(dc);
    for (const BlockReference* reference : references) {
        if (expanded) {
            // A target placed under another parent is painted by that parent; here it gets just
            // the line.
            if (reference->target && reference->target->parent == this)
                reference->target->Paint(dc, area);
            if (referenceMeets(*reference, area))
                reference->Paint(dc);
        } else if (reference->target && reference->target->visible && referenceMeets(*reference, area)) {
            reference->Paint(dc);
        }
    }
}

// Relies on the black pen selected by PaintAll for the outline. Along the x axis the expand box
// takes units 3 to 13 from the left edge, the upright rule 15 and 16, and the text starts at 18;
// this column stays reserved even when there is no expand box.
void BlockNode::paintBox(FrontCanvas& dc) const
{
    const BlockDiagram& d = *diagram;
    const BlockDiagram::Settings& s = d.settings;
    DeviceRect r;
    GetRect(r);
    dc.Save();
    dc.SelectFont(s.nameLogFont);
    // The box.
    const uint32_t fill = s.block3DLook ? BlockDiagram::kFaceColor : nodeColor(*this, s);
    dc.SelectSolidBrush(fill);
    // Makes the background of the texts match the box.
    dc.SetBackgroundColor(fill);
    dc.Rectangle(r);
    // Stays selected until the expand box is drawn at the end; the steps between change pens and
    // fonts but no brush.
    dc.SelectStockBrush(FrontCanvas::StockBrush::White);
    if (s.block3DLook) {
        dc.SelectPen(BlockDiagram::kShadowColor, 2);
        polyline(dc, {{r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left + 1, r.bottom - 2}});
        // Drawn after the shadow, so the light edge wins at the two corners they share.
        dc.SelectPen(BlockDiagram::kHighlightColor, 2);
        polyline(dc, {{r.right - 2, r.top + 1}, {r.left + 1, r.top + 1}, {r.left + 1, r.bottom - 2}});
    }
    const bool lowerLine = s.blockDrawNo || s.blockDrawIO;
    // Draws a rule in the 3D look's pair of pens, or in black.
    const auto rule = [&dc, &s](Point shadowFrom, Point shadowTo, Point lightFrom, Point lightTo, Point flatFrom,
                                Point flatTo) {
        if (s.block3DLook) {
            dc.SelectSolidPen(BlockDiagram::kShadowColor);
            dc.Line(shadowFrom, shadowTo);
            dc.SelectSolidPen(BlockDiagram::kHighlightColor);
            dc.Line(lightFrom, lightTo);
        } else {
            dc.SelectStockPen(StockPen::Black);
            dc.Line(flatFrom, flatTo);
        }
    };
    if (s.blockDrawName) {
        const DeviceRect t {r.left + d.boxSize + 7, r.top + 3, r.right - 3, r.top + 3 + d.nameTextHeight};
        dc.SetTextColor(s.colorBlockTextName);
        dc.TextOut(t.left + 1, t.top, FrontCanvas::Align::Left, t, GetLabel());
        rule({t.left - 2, r.top + 2}, {t.left - 2, r.bottom - 2}, {t.left - 1, r.top + 2}, {t.left - 1, r.bottom - 2},
             {t.left - 2, r.top + 2}, {t.left - 2, r.bottom - 2});
        // The rule falls in the gap between the two text lines that UpdateMetrics allows for with
        // its 4 extra units.
        if (lowerLine)
            rule({t.left + 1, t.bottom + 1}, {r.right - 2, t.bottom + 1}, {t.left + 1, t.bottom + 2},
                 {r.right - 2, t.bottom + 2}, {t.left + 1, t.bottom + 1}, {r.right - 1, t.bottom + 1});
    }
    if (lowerLine) {
        DeviceRect n {r.left + d.boxSize + 7, r.top + 3, r.right - 3, r.top + 3 + d.numberTextHeight};
        // Below a name, the line fits the node height exactly: with text heights 13 and 11 the
        // node is 34 high, and this line runs from 20 to 31. Without a name it starts at the top
        // like the name would.
        if (s.blockDrawName) {
            n.top = r.top + d.nameTextHeight + 7;
            n.bottom = r.bottom - 3;
        }
        dc.SelectFont(s.numberLogFont);
        dc.SetTextColor(s.colorBlockTextNo);
        // Pseudo nodes keep the empty fields and their rules.
        const std::string number = block ? FormatC("%u", blockNo) : std::string();
        const std::string signal = block ? ioText : std::string();
        if (s.blockDrawNo)
            dc.TextOut(n.left + 1, n.top, FrontCanvas::Align::Left, n, number);
        if (s.blockDrawNo && s.blockDrawIO) {
            // The number has been drawn by now, so the left edge can move on for the signal. A
            // line from 17 to 97 is split at 17 + 26 + 2 = 45, with the rule at 43 and 44. When
            // the number is switched off, the signal has the whole line.
            n.left = n.left + (n.right - n.left) / 3 + 2;
            rule({n.left - 2, n.top - 1}, {n.left - 2, r.bottom - 2}, {n.left - 1, n.top}, {n.left - 1, r.bottom - 2},
                 {n.left - 2, n.top - 1}, {n.left - 2, r.bottom - 1});
        }
        if (s.blockDrawIO)
            dc.TextOut(n.left + 1, n.top, FrontCanvas::Align::Left, n, signal);
    }
    // The rules may have left a coloured pen behind.
    dc.SelectStockPen(StockPen::Black);
    DeviceRect box;
    if (GetExpandBoxRect(box)) {
        dc.Rectangle(box);
        const int32_t midX = (box.left + box.right) / 2;
        const int32_t midY = (box.top + box.bottom) / 2;
        dc.Line({box.left + 2, midY}, {box.right - 2, midY});
        // The upright stroke turns the minus of an expanded node into a plus.
        if (!expanded)
            dc.Line({midX, box.top + 2}, {midX, box.bottom - 2});
    }
    dc.Restore();
}

// A route needs two points to be painted; without one, the reference still has handles and can be
// hit between its closest anchors.
void BlockReference::Paint(FrontCanvas& dc) const
{
    if (!IsShown() || points.size() < 2)
        return;
    const BlockDiagram& d = *diagram;
    // The segments before the last, which carries the head.
    if (d.settings.ref3DLook) {
        // With four points this draws segments 0-1 and 1-2; segment 2-3 is left to the arrow.
        for (size_t i = 0; i + 2 < points.size(); ++i)
            d.Draw3DLine(dc, toPoint(points[i]), toPoint(points[i + 1]));
    } else if (points.size() > 2) {
        std::vector<Point> shaft;
        shaft.reserve(points.size() - 1);
        // The last point is left out, so a route of four points gives a polyline of three.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            shaft.push_back(toPoint(points[i]));
        dc.Save();
        dc.SelectStockPen(StockPen::Black);
        dc.Polyline(shaft);
        dc.Restore();
    }
    const Point from = toPoint(points[points.size() - 2]);
    const Point to = toPoint(points.back());
    if (d.settings.ref3DLook)
        d.Draw3DArrow(dc, from, to, kArrowLength, kArrowAngle);
    else
        d.DrawArrow(dc, from, to, kArrowLength, kArrowAngle);
}

// Three parallel lines: the face colour in the middle, the highlight shifted by the offset and the
// shadow shifted the other way. The offset points up or left, so the light seems to come from the
// upper left.
void BlockDiagram::Draw3DLine(FrontCanvas& dc, Point from, Point to) const
{
    Point offset;
    if (from.y == to.y)
        offset = {0, -1};
    else if (from.x == to.x)
        offset = {-1, 0};
    else
        offset = (to.y - from.y) / (to.x - from.x) == 0 ? Point {1, -1} : Point {-1, 0};
    dc.Save();
    dc.SelectSolidPen(kFaceColor);
    dc.Line(from, to);
    dc.SelectSolidPen(kHighlightColor);
    dc.Line(from + offset, to + offset);
    dc.SelectSolidPen(kShadowColor);
    dc.Line(from - offset, to - offset);
    dc.Restore();
}

// Steps back from the tip along the unit vector to the base, then sideways to both corners. From
// (0,0) to (20,0) with length 6 and 45 degrees, the half width is about 2.49, the base (14,0),
// side1 (13,-1) and side2 (13,2). For an arrow to the right side1 is thus the upper corner, for
// one to the left the lower.
void BlockDiagram::ComputeArrowHead(Point from, Point to, float length, float angle, Point& base, Point& side1,
                                    Point& side2)
{
    const float dx = float(to.x - from.x);
    const float dy = float(to.y - from.y);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The factor is pi / 360: it halves the angle and converts degrees to radians.
    const float width = length * std::tan(angle * 0.008726644444444445F);
    // A line no longer than the head shrinks the head to a point at the tip. This also covers
    // equal points, where the division below would be by 0.
    if (distance <= length) {
        base = side1 = side2 = to;
        return;
    }
    const float ux = dx / distance;
    const float uy = dy / distance;
    const float bx = float(to.x) - ux * length;
    const float by = float(to.y) - uy * length;
    base = {int32_t(bx), int32_t(by)};
    side1 = {int32_t(bx + uy * width - 0.5F), int32_t(by - ux * width + 0.5F)};
    side2 = {int32_t(bx - uy * width - 0.5F), int32_t(by + ux * width + 0.5F)};
}

void BlockDiagram::DrawArrow(FrontCanvas& dc, Point from, Point to, float length, float angle) const
{
    Point base;
    Point side1;
    Point side2;
    ComputeArrowHead(from, to, length, angle, base, side1, side2);
    dc.Save();
    dc.SelectStockPen(StockPen::Black);
    dc.SelectStockBrush(FrontCanvas::StockBrush::Black);
    // The shaft stops at the base and the filled head covers the rest up to the tip.
    dc.Line(from, base);
    dc.Polygon({side1, side2, to});
    dc.Restore();
}

// Draws the shaft with Draw3DLine, fills the head in the face colour and then traces its three
// sides, light where they face up or left and dark elsewhere. ComputeArrowHead swaps the sides of
// side1 and side2 with the direction, hence the separate cases.
void BlockDiagram::Draw3DArrow(FrontCanvas& dc, Point from, Point to, float length, float angle) const
{
    Point base;
    Point side1;
    Point side2;
    ComputeArrowHead(from, to, length, angle, base, side1, side2);
    Draw3DLine(dc, from, base);
    dc.Save();
    dc.SelectSolidPen(kFaceColor);
    dc.SelectSolidBrush(kFaceColor);
    dc.Polygon({side1, side2, to});
    const auto edges = [&dc](uint32_t color, std::initializer_list<Point> points) {
        dc.SelectSolidPen(color);
        polyline(dc, points);
    };
    // Pointing right: the base and the upper side are light.
    if (from.y == to.y && from.x < to.x) {
        edges(kHighlightColor, {side2, side1, to});
        edges(kShadowColor, {to, side2});
    } else if (from.y == to.y) {
        // Pointing left: the base now faces right and falls in the shadow.
        edges(kHighlightColor, {side2, to});
        edges(kShadowColor, {to, side1, side2});
    } else if (from.x != to.x) {
        // Sloped arrows share the shading of those pointing right, whatever their direction.
        edges(kHighlightColor, {side2, side1, to});
        edges(kShadowColor, {to, side2});
    } else if (from.y < to.y) {
        // Pointing down, side2 is the left corner, so the left side and the base on top are light.
        edges(kHighlightColor, {to, side2, side1});
        edges(kShadowColor, {side1, to});
    } else {
        // Pointing up, only the left side is light; the base lies at the bottom.
        edges(kHighlightColor, {to, side1});
        edges(kShadowColor, {side1, side2, to});
    }
    dc.Restore();
}

void BlockDiagram::DrawMark(FrontCanvas& dc, Point p, int32_t type)
{
    // Offsets of 4 by 4 boxes from the point. Entries 0 to 7 follow GetAnchor's indices and lie
    // outside the node at that side or corner; entry 8 is centred on the point.
    static constexpr int32_t kBoxes[9][4] = {{-2, -4, 2, 0}, {0, -2, 4, 2},  {-2, 0, 2, 4}, {-4, -2, 0, 2}, {-4, -4, 0, 0},
                                             {0, -4, 4, 0},  {0, 0, 4, 4}, {-4, 0, 0, 4},  {-2, -2, 2, 2}};
    DeviceRect rect;
    if (type >= 0 && type <= 8) {
        const int32_t* box = kBoxes[type];
        rect = {p.x + box[0], p.y + box[1], p.x + box[2], p.y + box[3]};
    }
    // Black in this mode inverts what is there, so drawing the same mark twice removes it. The
    // mode must be switched back, as no saved state restores it here.
    dc.SetNotXorMode(true);
    dc.SelectStockPen(StockPen::Black);
    dc.SelectStockBrush(FrontCanvas::StockBrush::Black);
    dc.Rectangle(rect);
    dc.SetNotXorMode(false);
}

void BlockNode::DrawMarks(FrontCanvas& dc) const
{
    for (int32_t i = 0; i < 8; ++i)
        BlockDiagram::DrawMark(dc, toPoint(GetAnchor(i)), i);
}

void BlockReference::DrawMarks(FrontCanvas& dc) const
{
    if (!IsShown())
        return;
    // Marks every bend of a route; without a route, the two anchors where it would attach.
    if (points.size() >= 2) {
        for (const RoutePoint& point : points)
            BlockDiagram::DrawMark(dc, toPoint(point), 8);
        return;
    }
    RoutePoint first;
    RoutePoint second;
    ClosestAnchors(first, second);
    BlockDiagram::DrawMark(dc, toPoint(first), 8);
    BlockDiagram::DrawMark(dc, toPoint(second), 8);
}

// Has to run over a freshly painted diagram, since a second inversion would wipe the handles out.
// It also drops the selection of hidden nodes and undrawn references, even outside the area, so
// they do not come back selected when a parent is expanded again.
void BlockDiagram::PaintSelection(FrontCanvas& dc, const DeviceRect* area)
{
    for (const auto& node : nodes) {
        if (!node->visible)
            node->selected = false;
        else if (node->selected && nodeMeets(*node, area))
            node->DrawMarks(dc);
    }
    for (const auto& reference : references) {
        if (!reference->drawn)
            reference->selected = false;
        else if (reference->selected && referenceMeets(*reference, area))
            reference->DrawMarks(dc);
    }
}

// The expand box lies inside its node, so a point in the box finds the node here as well; ask
// ExpandBoxAt to tell the two apart.
BlockNode* BlockDiagram::NodeAt(Point point) const
{
    for (const auto& node : nodes)
        if (node->HitTest(point))
            return node.get();
    return nullptr;
}

BlockNode* BlockDiagram::ExpandBoxAt(Point point) const
{
    for (const auto& node : nodes)
        if (node->HitExpandBox(point))
            return node.get();
    return nullptr;
}

BlockReference* BlockDiagram::ReferenceAt(Point point) const
{
    for (const auto& reference : references)
        if (reference->HitTest(point))
            return reference.get();
    return nullptr;
}

// Measures to the endless line through a and b, not to the segment; HitTest limits the length.
// Fractions are cut off: for the line (0,0) to (4,3) and the point (4,0) the distance 2.4 becomes
// 2.
uint32_t BlockReference::DistanceToLine(Point a, Point b, Point p)
{
    // Upright lines have no finite slope and must be handled before the division.
    if (a.x == b.x)
        return uint32_t(std::abs(p.x - a.x));
    if (a.y == b.y)
        return uint32_t(std::abs(p.y - a.y));
    const double slope = double(b.y - a.y) / double(b.x - a.x);
    return uint32_t(std::fabs(p.y - slope * p.x - (b.y - slope * b.x)) / std::sqrt(slope * slope + 1));
}

uint32_t BlockReference::Distance(Point a, Point b)
{
    return uint32_t(std::hypot(double(b.x - a.x), double(b.y - a.y)));
}

bool BlockReference::HitTest(Point p) const
{
    if (!IsShown())
        return false;
    std::vector<Point> route;
    if (points.size() >= 2) {
        for (const RoutePoint& point : points)
            route.push_back(toPoint(point));
    } else {
        RoutePoint first;
        RoutePoint second;
        ClosestAnchors(first, second);
        route = {toPoint(first), toPoint(second)};
    }
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const Point a = route[i];
        const Point b = route[i + 1];
        const Point middle {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The point must also lie within the circle that has the segment as its diameter. For
        // (0,0) to (100,0) the radius is 50: a click at (102,2) is near the line but 52 from the
        // middle, so it misses.
        if (DistanceToLine(a, b, p) <= kHitDistance && Distance(middle, a) >= Distance(middle, p))
            return true;
    }
    return false;
}

bool BlockReference::IsInside(const DeviceRect& rect) const
{
    if (!IsShown())
        return false;
    // Just the end anchors count; a route whose bends leave the rectangle still passes as inside.
    RoutePoint first;
    RoutePoint second;
    ClosestAnchors(first, second);
    return PtInRect(rect, toPoint(first)) && PtInRect(rect, toPoint(second));
}

} // namespace td
