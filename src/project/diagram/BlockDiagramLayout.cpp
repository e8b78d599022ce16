// The block diagram's layout: levels (columns) and rows of the nodes, their rectangles,
// anchors and expand boxes, and the grid derived from the fonts and the chosen texts.

#include "project/diagram/BlockDiagram.h"

#include <algorithm>
#include <cstdlib>

namespace td {

// AssignLevels runs twice over the roots to settle each node's level and parent, then PlaceNodes
// walks those parent links to hand out the final rows. AssignLevels spends a row on every visit,
// so a block called from two nodes at one depth would leave gaps without the third walk.
void BlockDiagram::Layout()
{
    for (const auto& node : nodes) {
        node->level = node->row = BlockNode::kNone;
        node->visible = false;
        node->parent = nullptr;
    }
    // Child depths start at 1, so a reference back to the main root never turns it into a child.
    if (mainRoot)
        mainRoot->level = mainRoot->row = 0;
    for (const auto& reference : references)
        reference->drawn = false;
    BlockNode* const roots[] = {mainRoot, globalRoot, unrefRoot};
    uint32_t depth = 0;
    uint32_t row = 0;
    // The second pass starts from the levels the first one left, so that every node ends at
    // its smallest depth under the parent visited last at that depth.
    for (int pass = 0; pass < 2; ++pass) {
        // The row counter runs on across the roots, which stacks their trees, but must restart
        // with each pass.
        depth = row = maxLevel = 0;
        for (BlockNode* root : roots)
            if (root)
                root->AssignLevels(depth, row, maxLevel);
    }
    rowCount = row;
    depth = row = maxLevel = 0;
    for (BlockNode* root : roots)
        if (root)
            root->PlaceNodes(depth, row, maxLevel);
    rowCount = row;
}

// Level and row are set before the recursion, so a recursive call chain ends: a target that
// already lies at a smaller level fails the test against depth. kNone has to compare as no smaller
// than any depth, or unreached nodes would be skipped.
void BlockNode::AssignLevels(uint32_t& depth, uint32_t& rowCounter, uint32_t& maxLevel)
{
    const uint32_t startRow = rowCounter;
    level = depth;
    row = rowCounter;
    childCount = 0;
    visible = true;
    if (level > maxLevel)
        maxLevel = depth;
    ++depth;
    for (BlockReference* reference : references) {
        BlockNode* target = reference->target;
        if (expanded) {
            reference->drawn = true;
            if (target && target->level >= depth) {
                target->parent = this;
                target->AssignLevels(depth, rowCounter, maxLevel);
            }
        }
        // Collapsed nodes count their targets too, which gives them an expand box. A target that
        // ended at a smaller level is left out: if the main root calls A and B, and A calls B,
        // then B stays at level 1 and A counts 0.
        if (target && target->level >= depth)
            ++childCount;
    }
    --depth;
    // A parent shares its row with its first child, so a node takes a row of its own when nothing
    // below it did. With two leaf children at row 3, the children get rows 3 and 4 and the counter
    // ends at 5.
    if (rowCounter == startRow)
        ++rowCounter;
}

void BlockNode::PlaceNodes(uint32_t& depth, uint32_t& rowCounter, uint32_t& maxLevel)
{
    const uint32_t startRow = rowCounter;
    level = depth;
    row = rowCounter;
    visible = true;
    if (level > maxLevel)
        maxLevel = depth;
    if (expanded) {
        ++depth;
        // Clears the marks of an earlier layout, which would otherwise keep children from being
        // placed.
        for (BlockReference* reference : references)
            reference->duplicate = false;
        for (size_t i = 0; i < references.size(); ++i) {
            BlockReference* reference = references[i];
            if (!reference->target || reference->target->parent != this || reference->duplicate)
                continue;
            reference->target->PlaceNodes(depth, rowCounter, maxLevel);
            for (size_t later = i + 1; later < references.size(); ++later)
                if (references[later]->target == reference->target)
                    references[later]->duplicate = true;
        }
        --depth;
    }
    if (rowCounter == startRow)
        ++rowCounter;
}

bool BlockNode::GetRect(DeviceRect& rect) const
{
    // The rectangle is filled in for hidden nodes as well; the result tells whether it is on show.
    // With a node height of 16, row 0 spans 21 to 37 and row 1 starts at 53.
    const BlockDiagram& d = *diagram;
    rect.left = d.pitchX * int32_t(level) + d.marginLeft;
    rect.top = d.pitchY * int32_t(row) + d.marginTop + d.nodeHeight;
    rect.right = rect.left + d.nodeWidth;
    rect.bottom = rect.top + d.nodeHeight;
    return visible;
}

bool BlockNode::GetExpandBoxRect(DeviceRect& rect) const
{
    if (!visible || references.empty() || childCount <= 0)
        return false;
    const BlockDiagram& d = *diagram;
    const int32_t x0 = d.pitchX * int32_t(level) + d.marginLeft;
    const int32_t midY = d.pitchY * int32_t(row) + d.nodeHeight / 2 + d.marginTop + d.nodeHeight;
    rect = {x0 + 3, midY - d.boxSize / 2, x0 + 3 + d.boxSize, midY + d.boxSize / 2};
    return true;
}

bool BlockNode::HitTest(Point point) const
{
    DeviceRect rect;
    return GetRect(rect) && PtInRect(rect, point);
}

bool BlockNode::HitExpandBox(Point point) const
{
    DeviceRect rect;
    return GetExpandBoxRect(rect) && PtInRect(rect, point);
}

bool BlockNode::IsInside(const DeviceRect& area) const
{
    // Two opposite corners are enough for upright rectangles; visibility is not tested here.
    DeviceRect rect;
    GetRect(rect);
    return PtInRect(area, {rect.left, rect.top}) && PtInRect(area, {rect.right, rect.bottom});
}

// Indices 0 to 3 are the sides from the top clockwise, with the side's x and y range; 4 to 7 are
// the corners from the top left clockwise. DrawMark's box table relies on this order.
RoutePoint BlockNode::GetAnchor(int32_t index) const
{
    DeviceRect r;
    GetRect(r);
    const int32_t midX = (r.left + r.right) / 2;
    const int32_t midY = (r.top + r.bottom) / 2;
    switch (index) {
    case 0: return {midX, r.top, r.left, r.right, r.top, r.top};
    case 1: return {r.right, midY, r.right, r.right, r.top, r.bottom};
    case 2: return {midX, r.bottom, r.left, r.right, r.bottom, r.bottom};
    case 3: return {r.left, midY, r.left, r.left, r.top, r.bottom};
    case 4: return RoutePoint::At(r.left, r.top);
    case 5: return RoutePoint::At(r.right, r.top);
    case 6: return RoutePoint::At(r.right, r.bottom);
    case 7: return RoutePoint::At(r.left, r.bottom);
    default: return RoutePoint::At(0, 0);
    }
}

int32_t BlockDiagram::GetWidth() const
{
    return int32_t(uint32_t(pitchX - nodeWidth) >> 1) + pitchX * int32_t(maxLevel + 1);
}

int32_t BlockDiagram::GetHeight() const { return int32_t(rowCount) * pitchY + nodeHeight; }

void BlockDiagram::UpdateMetrics(FrontCanvas& dc)
{
    const int32_t oldHeight = nodeHeight;
    const int32_t oldWidth = nodeWidth;
    const int32_t oldNameHeight = nameTextHeight;
    const int32_t oldNumberHeight = numberTextHeight;
    dc.Save();
    dc.SelectFont(settings.nameLogFont);
    const FrontCanvas::Metrics name = dc.GetMetrics();
    int32_t widest = 10 * name.averageCharWidth;
    // Hidden nodes are measured too, so expanding a node does not change the width.
    for (const auto& node : nodes)
        widest = std::max(widest, name.averageCharWidth + dc.GetTextExtent(node->GetLabel()));
    dc.SelectFont(settings.numberLogFont);
    const FrontCanvas::Metrics number = dc.GetMetrics();
    dc.Restore();
    nameTextHeight = std::abs(name.height);
    numberTextHeight = std::abs(number.height);
    boxSize = 10;
    nodeHeight = 6;
    const bool lowerLine = settings.blockDrawNo || settings.blockDrawIO;
    if (settings.blockDrawName)
        nodeHeight = nameTextHeight + 6 + (lowerLine ? 4 : 0);
    if (lowerLine)
        nodeHeight += numberTextHeight;
    // Leaves 3 units above and below the expand box of 10.
    nodeHeight = std::max(nodeHeight, 16);
    nodeWidth = widest + 20;
    pitchY = 2 * nodeHeight;
    pitchX = int32_t(nodeWidth * 1.5);
    marginLeft = 15;
    marginTop = 5;
    // The pitches follow from the node size, and the box and margins are constants, so these four
    // values reveal any change that moves the nodes and makes the routes stale.
    if (nodeHeight != oldHeight || nodeWidth != oldWidth || nameTextHeight != oldNameHeight ||
        numberTextHeight != oldNumberHeight)
        RouteAll();
}

} // namespace td
