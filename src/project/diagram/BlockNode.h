#pragma once
// One box of the block diagram: a block of the project, or one of the pseudo roots
// "Global" and "Unref"; its place in the laid-out tree and its outgoing references.

#include "project/diagram/RoutePoint.h"
#include "render/front/FrontCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class BlockDiagram;
class BlockReference;
class DBlock;

class BlockNode {
public:
    using Point = FrontCanvas::Point;
    // The number of a pseudo node, and the level and row of a node not placed.
    static constexpr uint32_t kNone = 0xFFFF;

    // A node of the block; a pseudo node of the name without a block.
    BlockNode(BlockDiagram& diagram, DBlock* block, std::string name = std::string());

    BlockDiagram* diagram;
    uint32_t blockNo = kNone;
    std::string name;
    std::string ioText;
    bool expanded = true;
    uint32_t level = kNone;
    uint32_t row = kNone;
    bool reached = false;
    bool visible = false;
    bool selected = false;
    int32_t childCount = 0;
    // Outgoing references: owned by the diagram, except the Unref root's own.
    std::vector<BlockReference*> references;
    DBlock* block;
    BlockNode* parent = nullptr;
    int32_t portCount[4] = {0, 0, 0, 0};

    // The name, or the number in decimal when it has none; ANSI.
    std::string GetLabel() const;
    void UpdateFromBlock(DBlock& from);
    BlockReference* FindEqualReference(const BlockReference& reference) const;

    // Layout (BlockDiagramLayout.cpp).
    void AssignLevels(uint32_t& depth, uint32_t& rowCounter, uint32_t& maxLevel);
    void PlaceNodes(uint32_t& depth, uint32_t& rowCounter, uint32_t& maxLevel);
    bool GetRect(DeviceRect& rect) const;
    bool GetExpandBoxRect(DeviceRect& rect) const;
    bool HitTest(Point point) const;
    bool HitExpandBox(Point point) const;
    bool IsInside(const DeviceRect& rect) const;
    RoutePoint GetAnchor(int32_t index) const;

    // Routing (BlockDiagramRouting.cpp).
    RoutePoint GetPort(int32_t side);
    bool IsInArea(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) const;

    // Painting (BlockDiagramPaint.cpp): the box, then each reference after the subtree it
    // leads to; with an area, only what may paint in it.
    void Paint(FrontCanvas& dc, const DeviceRect* area = nullptr) const;
    void DrawMarks(FrontCanvas& dc) const;

private:
    void paintBox(FrontCanvas& dc) const;
};

// Left and top inclusive, right and bottom exclusive.
bool PtInRect(const DeviceRect& rect, FrontCanvas::Point point);

} // namespace td
