// The routes of the block diagram's references: orthogonal polylines through the free
// cells of the level/row grid (or straight lines), spread along the sides of the boxes and
// pushed aside where they would lie on other routes.

#include "project/diagram/BlockDiagram.h"
#include "project/diagram/RouteSegments.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace td {

namespace {

// Five units is both the spacing of the ports along a side and the distance an overlapping segment
// moves aside.
constexpr int32_t kOverlapStep = 5;
// Bounds the sweeps over one route: a shifted segment can land on another route, and a segment
// whose range is a single value reports a move without changing place, so waiting for a sweep
// without moves might not end.
constexpr int32_t kOverlapSweeps = 5;

// The range of a point in one coordinate.
struct Range {
    int32_t low;
    int32_t high;
};
Range xRange(const RoutePoint& p) { return {p.xmin, p.xmax}; }
Range yRange(const RoutePoint& p) { return {p.ymin, p.ymax}; }

// The x range limits how far a vertical leg through the point may slide, the y range how far a
// horizontal one may.
RoutePoint makePoint(int32_t x, int32_t y, Range xr, Range yr) { return {x, y, xr.low, xr.high, yr.low, yr.high}; }

// A node's ranges: left to right, top to bottom.
Range xRangeOf(const BlockNode& node)
{
    DeviceRect r;
    node.GetRect(r);
    return {r.left, r.right};
}
Range yRangeOf(const BlockNode& node)
{
    DeviceRect r;
    node.GetRect(r);
    return {r.top, r.bottom};
}

// A port slides along its side: in y on the left and right sides, in x on the others.
RoutePoint port(BlockNode& node, int32_t side)
{
    // GetPort counts every call as a use of the side, so fetch a port once per route end and only
    // for a route that is really taken. The coordinate across the side gets a range of one value,
    // which keeps a slide from lifting the end off the box's edge.
    RoutePoint p = node.GetPort(side);
    const bool leftOrRight = side == 1 || side == 3;
    return leftOrRight ? makePoint(p.x, p.y, {p.x, p.x}, yRangeOf(node)) : makePoint(p.x, p.y, xRangeOf(node), {p.y, p.y});
}

} // namespace

// Spreads the references on one side around its middle anchor. The result depends on how many
// ports the side has given out since RouteAll cleared the counts, so the order of calls decides
// who gets which place. An index outside 0 to 3 returns the plain anchor and is not counted.
RoutePoint BlockNode::GetPort(int32_t side)
{
    // The two corner anchors that end each side, the one with the smaller coordinate first, as the
    // range test below relies on that order.
    static constexpr int32_t kSpan[4][2] = {{4, 5}, {5, 6}, {7, 6}, {4, 7}};
    if (side < 0 || side > 3)
        return GetAnchor(side);
    const RoutePoint base = GetAnchor(side);
    RoutePoint lo = GetAnchor(kSpan[side][0]);
    RoutePoint hi = GetAnchor(kSpan[side][1]);
    const bool alongX = side == 0 || side == 2;
    const int32_t loIn = diagram->settings.ref3DLook ? 1 : 0;
    const int32_t hiIn = diagram->settings.ref3DLook ? 3 : 2;
    (alongX ? lo.x : lo.y) += loIn;
    (alongX ? hi.x : hi.y) -= hiIn;
    int32_t offset = 0;
    RoutePoint candidate = base;
    // Replays the sequence from the start instead of storing the last offset: the first port has
    // offset 0, then come +5, -5, +10, -10 and so on. With portCount 3 the loop runs three steps
    // and ends at +10.
    for (int32_t step = 1; step <= portCount[side]; ++step) {
        offset = -offset;
        if (step % 2 == 1)
            offset += kOverlapStep;
        candidate = base;
        (alongX ? candidate.x : candidate.y) += offset;
        // Past the end of the side the sequence starts over at the middle, so ports are shared
        // once the side is full. If +10 does not fit at step 3, steps 3 and 4 both give the middle
        // and step 5 gives +5 again.
        if (candidate.x < lo.x || candidate.x > hi.x || candidate.y < lo.y || candidate.y > hi.y) {
            offset = 0;
            candidate = base;
        }
    }
    ++portCount[side];
    return candidate;
}

namespace {

// Whether the reference leads to a node the layout placed under the node, a level further right.
bool leadsToPlacedChild(const BlockNode& node, const BlockReference& reference)
{
    // Several references can lead to one node, but it has a single parent, so only those from that
    // parent count. The level test makes each step of a walk go one level deeper, which is what
    // ends the recursion.
    return reference.target && reference.target->parent == &node && reference.target->level == node.level + 1;
}

// The cells of the shown nodes of the node's subtree as the layout placed it; a node already
// walked is not walked again, its subtree being the same whichever way the walk reaches it.
void collectCells(const BlockNode& node, std::map<uint32_t, std::vector<uint32_t>>& cells,
                  std::unordered_set<const BlockNode*>& walked)
{
    if (!walked.insert(&node).second)
        return;
    if (node.visible)
        cells[node.level].push_back(node.row);
    // A collapsed node still occupies its own cell, added above; only its subtree is left out.
    if (!node.expanded)
        return;
    for (const BlockReference* reference : node.references)
        if (leadsToPlacedChild(node, *reference))
            collectCells(*reference->target, cells, walked);
}

} // namespace

// Gives the same answer as the cells gathered by collectCells, so a change to what counts as
// occupied belongs in both. It keeps no set of walked nodes: a second reference to the same child
// merely asks again.
bool BlockNode::IsInArea(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) const
{
    if (visible && level >= x1 && level <= x2 && row >= y1 && row <= y2)
        return true;
    if (!expanded)
        return false;
    for (const BlockReference* reference : references)
        if (leadsToPlacedChild(*this, *reference) && reference->target->IsInArea(x1, y1, x2, y2))
            return true;
    return false;
}

BlockDiagram::OccupiedCells BlockDiagram::occupiedCells() const
{
    OccupiedCells cells;
    std::unordered_set<const BlockNode*> walked;
    for (const BlockNode* root : {mainRoot, globalRoot, unrefRoot})
        if (root)
            collectCells(*root, cells, walked);
    // IsAreaOccupied searches the rows by bisection and needs them ascending.
    for (auto& [level, rows] : cells)
        std::sort(rows.begin(), rows.end());
    return cells;
}

bool BlockDiagram::IsAreaOccupied(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) const
{
    // Callers may give the corners in either order; the routing passes the source's side first
    // even when the target lies to the left.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (m_occupiedCells) {
        for (auto level = m_occupiedCells->lower_bound(x1); level != m_occupiedCells->end() && level->first <= x2; ++level) {
            // The first row not above the area decides for the whole level: with rows 1, 4 and 7
            // and an area from 2 to 3 it finds 4, which is past the end, so the level is free
            // there.
            const auto row = std::lower_bound(level->second.begin(), level->second.end(), y1);
            if (row != level->second.end() && *row <= y2)
                return true;
        }
        return false;
    }
    for (const BlockNode* root : {mainRoot, globalRoot, unrefRoot})
        if (root && root->IsInArea(x1, y1, x2, y2))
            return true;
    return false;
}

void BlockDiagram::RouteAll()
{
    // GetPort continues from these counts, so without the reset the ports would wander further at
    // each routing.
    for (const auto& node : nodes)
        std::fill(std::begin(node->portCount), std::end(node->portCount), 0);
    // The diagram's references first, then the Unref root's: the order of routing and the
    // order in which a segment gives way to the routes it lies on.
    std::vector<BlockReference*> order;
    order.reserve(references.size() + (unrefRoot ? unrefRoot->references.size() : 0));
    for (const auto& reference : references)
        order.push_back(reference.get());
    if (unrefRoot)
        order.insert(order.end(), unrefRoot->references.begin(), unrefRoot->references.end());
    // Starts with whatever points the routes still hold, so a route not yet reached in the first
    // pass counts with its old segments.
    RouteSegments segments({order.begin(), order.end()});
    // Routing asks for free areas many times while no node changes its cell, so one index serves
    // both passes.
    const IndexScope<OccupiedCells> cells(m_occupiedCells, occupiedCells());
    // Pass 0 lays the routes that need no bend around boxes, pass 1 the remaining ones. The direct
    // routes thus get their ports first, and in pass 1 they are checked for overlaps once more.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (BlockReference* reference : order) {
            // Must come before Route, because Remove finds the filed segments by the points the
            // route has now. It also keeps the route from giving way to itself.
            segments.Remove(*reference);
            reference->Route(pass, segments);
            segments.Add(*reference);
        }
    }
}

// The source may be null only when there is no target; Route rules it out beforehand. Without a
// target the line is a stub of 10 units to the right of the source.
void BlockReference::ClosestAnchors(RoutePoint& first, RoutePoint& second) const
{
    if (!target) {
        first = source ? source->GetAnchor(1) : RoutePoint();
        second = RoutePoint::At(first.x + 10, first.y);
        return;
    }
    double best = 32767.0;
    for (int32_t i = 0; i < 8; ++i) {
        const RoutePoint a = source->GetAnchor(i);
        for (int32_t j = 0; j < 8; ++j) {
            const RoutePoint b = target->GetAnchor(j);
            const double distance = std::hypot(double(b.x - a.x), double(b.y - a.y));
            // On equal distances the earlier pair stays, so the anchors of the sides win over the
            // corners. When no pair is nearer than 32767 both results keep the values they came in
            // with.
            if (distance < best) {
                best = distance;
                first = a;
                second = b;
            }
        }
    }
}

void BlockReference::Route(int32_t pass, const RouteSegments& segments)
{
    if (pass == 0)
        points.clear();
    if (!drawn || !source)
        return;
    if (source == target) {
        if (pass != 0)
            return;
        // The loop leaves at the middle of the right side, passes above the box and enters from
        // the top, using half the height as its measure. For a box from (0,0) to (100,40) that is
        // (100,20), (120,20), (120,-20), (80,-20), (80,0).
        DeviceRect r;
        source->GetRect(r);
        const int32_t h = (r.bottom - r.top) / 2;
        const int32_t midY = (r.top + r.bottom) / 2;
        points = {RoutePoint::At(r.right, midY), RoutePoint::At(r.right + h, midY), RoutePoint::At(r.right + h, r.top - h),
                  RoutePoint::At(r.right - h, r.top - h), RoutePoint::At(r.right - h, r.top)};
        return;
    }
    if (diagram->settings.refDrawStraight) {
        if (pass != 0)
            return;
        RoutePoint first;
        RoutePoint second;
        ClosestAnchors(first, second);
        points = {first, second};
        resolveOverlaps(segments);
        return;
    }
    if (target)
        routeOrthogonal(pass, segments);
}

void BlockReference::routeOrthogonal(int32_t pass, const RouteSegments& segments)
{
    BlockDiagram& d = *diagram;
    const uint32_t sL = source->level;
    const uint32_t sR = source->row;
    const uint32_t tL = target->level;
    const uint32_t tR = target->row;
    const int32_t gapX = d.pitchX - d.nodeWidth;
    const int32_t gapY = d.pitchY - d.nodeHeight;
    // Puts a horizontal leg midway between two rows of boxes.
    const int32_t halfGapY = int32_t(uint32_t(gapY) >> 1);
    const auto occ = [&d](uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) { return d.IsAreaOccupied(x1, y1, x2, y2); };
    std::vector<RoutePoint> route;
    if (sR == tR) {
        // Neighbours are tested apart from the area: with no level between them the corners would
        // cross over, and IsAreaOccupied would swap them and find the two boxes themselves.
        if (pass == 0 && (tL == sL + 1 || (tL > sL + 1 && !occ(sL + 1, sR, tL - 1, sR)))) {
            const RoutePoint p1 = port(*source, 1);
            // Only the x of this port is used, since the end takes the y of the start to keep the
            // line level; the call still counts the use of the target's side.
            const RoutePoint p2 = target->GetPort(3);
            route = {p1, makePoint(p2.x, p1.y, xRange(p2), yRangeOf(*target))};
        } else if (pass == 0 && (sL == tL + 1 || (sL > tL + 1 && !occ(tL + 1, sR, sL - 1, sR)))) {
            const RoutePoint p1 = port(*source, 3);
            const RoutePoint p2 = target->GetPort(1);
            route = {p1, makePoint(p2.x, p1.y, xRange(p2), yRangeOf(*target))};
        } else if (pass == 1 && !(tL == sL + 1 || (tL > sL + 1 && !occ(sL + 1, sR, tL - 1, sR))) &&
                   !(sL == tL + 1 || (sL > tL + 1 && !occ(tL + 1, sR, sL - 1, sR)))) {
            // With a box in between, the route dips below the row: down half the gap, across and
            // up into the target's bottom. The middle leg may slide through the whole gap; with a
            // gap of 40 it starts 20 below the boxes.
            const RoutePoint a = port(*source, 2);
            const RoutePoint b = makePoint(a.x, a.y + halfGapY, xRange(a), {a.y, a.y + gapY});
            const RoutePoint dPoint = port(*target, 2);
            const RoutePoint c = makePoint(dPoint.x, b.y, xRange(dPoint), yRange(b));
            route = {a, b, c, dPoint};
        }
    } else if (sL == tL) {
        const bool down = tR == sR + 1 || (tR > sR + 1 && !occ(sL, sR + 1, tL, tR - 1));
        const bool up = sR == tR + 1 || (sR > tR + 1 && !occ(tL, tR + 1, sL, sR - 1));
        if (pass == 0 && down) {
            const RoutePoint p1 = port(*source, 2);
            const RoutePoint p2 = target->GetPort(0);
            route = {p1, makePoint(p1.x, p2.y, xRangeOf(*target), yRange(p2))};
        } else if (pass == 0 && up) {
            const RoutePoint p1 = port(*source, 0);
            const RoutePoint p2 = target->GetPort(2);
            route = {p1, makePoint(p1.x, p2.y, xRangeOf(*target), yRange(p2))};
        } else if (pass == 1 && !down && !up) {
            // The counterpart within one level: out to the right into the gap between the columns,
            // along it and back into the target's right side.
            const RoutePoint a = port(*source, 1);
            const RoutePoint b = makePoint(a.x + gapX - d.marginLeft, a.y, {a.x, a.x + gapX}, yRange(a));
            const RoutePoint dPoint = port(*target, 1);
            const RoutePoint c = makePoint(b.x, dPoint.y, xRange(b), yRange(dPoint));
            route = {a, b, c, dPoint};
        }
    } else if (pass == 1) {
        const bool left = sL > tL;
        const bool above = sR > tR;
        // The L shapes: horizontal leg first, then vertical leg first.
        bool first;
        bool second;
        // The sides used at the source (a1, a2) and at the target (c1, c2), for the first and the
        // second shape.
        int32_t a1, c1, a2, c2;
        // From level 3, row 4 to level 1, row 2 the first shape needs levels 1 to 2 of row 4 and
        // rows 3 to 4 of level 1; the second needs rows 2 to 3 of level 3 and levels 2 to 3 of row
        // 2.
        if (left && above) {
            first = !occ(tL, sR, sL - 1, sR) && !occ(tL, tR + 1, tL, sR);
            second = !occ(sL, tR, sL, sR - 1) && !occ(tL + 1, tR, sL, tR);
            a1 = 3, c1 = 2, a2 = 0, c2 = 1;
        } else if (left) {
            first = !occ(sL - 1, sR, tL, sR) && !occ(tL, sR, tL, tR - 1);
            second = !occ(sL, sR + 1, sL, tR) && !occ(tL + 1, tR, sL, tR);
            a1 = 3, c1 = 0, a2 = 2, c2 = 1;
        } else if (above) {
            first = !occ(sL + 1, sR, tL, sR) && !occ(tL, tR + 1, tL, sR);
            second = !occ(sL, tR, sL, sR - 1) && !occ(sL, tR, tL - 1, tR);
            a1 = 1, c1 = 2, a2 = 0, c2 = 3;
        } else {
            first = !occ(sL + 1, sR, tL, sR) && !occ(tL, sR, tL, tR - 1);
            second = !occ(sL, sR + 1, sL, tR) && !occ(sL, tR, tL - 1, tR);
            a1 = 1, c1 = 0, a2 = 2, c2 = 3;
        }
        if (first) {
            const RoutePoint a = port(*source, a1);
            const RoutePoint c = port(*target, c1);
            // The corner takes its x and x range from one port and its y and y range from the
            // other, so each leg can slide along the box it touches without becoming slanted.
            route = {a, makePoint(c.x, a.y, xRange(c), yRange(a)), c};
        } else if (second) {
            const RoutePoint a = port(*source, a2);
            const RoutePoint c = port(*target, c2);
            route = {a, makePoint(a.x, c.y, xRange(a), yRange(c)), c};
        } else {
            // Neither L is free, so the route keeps to the gaps: sideways out of the source, along
            // the gap between columns, along the gap between rows, then into the target from above
            // or below.
            const RoutePoint p1 = port(*source, left ? 3 : 1);
            const RoutePoint p2 =
                left ? makePoint(p1.x - d.marginLeft, p1.y, {p1.x - gapX, p1.x}, yRange(p1))
                     : makePoint(p1.x + gapX - d.marginLeft, p1.y, {p1.x, p1.x + gapX}, yRange(p1));
            const RoutePoint p5 = port(*target, above ? 2 : 0);
            const RoutePoint p4 = above ? makePoint(p5.x, p5.y + halfGapY, xRange(p5), {p5.y, p5.y + gapY})
                                        : makePoint(p5.x, p5.y - halfGapY, xRange(p5), {p5.y - gapY, p5.y});
            const RoutePoint p3 = makePoint(p2.x, p4.y, xRange(p2), yRange(p4));
            route = {p1, p2, p3, p4, p5};
        }
    }
    // An empty route means this pass is not the one for it; the points laid in pass 0 must survive
    // pass 1.
    if (!route.empty())
        points = std::move(route);
    resolveOverlaps(segments);
}

void BlockReference::resolveOverlaps(const RouteSegments& segments)
{
    for (int32_t sweep = 0; sweep < kOverlapSweeps; ++sweep) {
        bool moved = false;
        // Moving a segment also moves the ends of its neighbours, which is one reason for sweeping
        // again.
        for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
            // Only the first route lying on the segment's line moves it; the others would not.
            if (const BlockReference* other = segments.FirstOverlapping(points[segment], points[segment + 1], *this))
                moved = ResolveOverlap(points[segment], points[segment + 1], *other) || moved;
        }
        if (!moved)
            return;
    }
}

bool BlockReference::ResolveOverlap(RoutePoint& a, RoutePoint& b, const BlockReference& other)
{
    const bool vertical = a.x == b.x;
    // Stays valid through the loop, as a move shifts the segment across its span and not along it.
    const int32_t spanLow = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const int32_t spanHigh = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
    bool moved = false;
    for (size_t i = 0; i + 1 < other.points.size(); ++i) {
        const RoutePoint& p = other.points[i];
        const RoutePoint& q = other.points[i + 1];
        const bool otherVertical = p.x == q.x;
        if (vertical != otherVertical)
            continue;
        const int32_t low = vertical ? std::min(p.y, q.y) : std::min(p.x, q.x);
        const int32_t high = vertical ? std::max(p.y, q.y) : std::max(p.x, q.x);
        const bool sameLine = vertical ? a.x == p.x : a.y == p.y;
        // Spans that merely touch count as overlapping, such as 0 to 10 and 10 to 20.
        // FirstOverlapping applies the same test; if the two differed, it could name a route that
        // moves nothing here.
        if (!sameLine || high < spanLow || low > spanHigh)
            continue;
        if (vertical) {
            // Steps down through the range and then jumps to its upper end: with a range of 0 to
            // 40, x goes 12, 7, 2, 40.
            if (a.x >= a.xmin + kOverlapStep) {
                a.x -= kOverlapStep;
                b.x -= kOverlapStep;
            } else {
                a.x = a.xmax;
                b.x = b.xmax;
            }
        } else if (a.y >= a.ymin + kOverlapStep) {
            a.y -= kOverlapStep;
            b.y -= kOverlapStep;
        } else {
            a.y = a.ymax;
            b.y = b.ymax;
        }
        moved = true;
    }
    return moved;
}

} // namespace td
