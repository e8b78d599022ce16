#pragma once
// The block diagram of a project: one node per block plus the pseudo roots "Global" and
// "Unref", one reference per jump that a project object reports, laid out as a tree of
// boxes on a grid of levels and rows, routed, painted, hit-tested and printed. It is
// derived data, never stored; only the project's block diagram settings are.

#include "core/BlockReferenceSink.h"
#include "core/fields/DFLOGFONT.h"
#include "project/diagram/BlockNode.h"
#include "project/diagram/BlockReference.h"
#include "render/front/FrontCanvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace td {

class CPageData;
class DProject;
class PrintLayout;
struct PrintOptions;

class BlockDiagram : public BlockReferenceSink {
public:
    using Point = FrontCanvas::Point;

    // The desktop colours the diagram draws its 3D look in (red in the low byte).
    static constexpr uint32_t kFaceColor = 0xC0C0C0;
    static constexpr uint32_t kShadowColor = 0x808080;
    static constexpr uint32_t kHighlightColor = 0xFFFFFF;

    // The copy of the project's block diagram settings (the scale stays with the view).
    struct Settings {
        LogFont nameLogFont;
        int32_t namePointSize = 0;
        LogFont numberLogFont;
        int32_t numberPointSize = 0;
        bool block3DLook = false;
        bool blockDrawName = false;
        bool blockDrawNo = false;
        bool blockDrawIO = false;
        uint32_t colorBlockGraph = 0;
        uint32_t colorBlockText = 0;
        uint32_t colorBlockSystem = 0;
        uint32_t colorBlockPseudo = 0;
        uint32_t colorBlockTextName = 0;
        uint32_t colorBlockTextNo = 0;
        bool refDrawToHigher = false;
        bool refDrawToSame = false;
        bool refDrawToLower = false;
        bool ref3DLook = false;
        bool refDrawStraight = false;
        uint32_t colorRefText = 0;
        bool editInsertKeyField = false;
        bool editDelKeyField = false;
        bool editDelRef = false;
        bool openNewBlock = false;
    };

    // Builds the Global root, copies the settings and populates from the project's blocks
    // and the jumps its objects report. Metrics keep their initial values until
    // UpdateMetrics.
    explicit BlockDiagram(DProject& project);
    ~BlockDiagram() override;
    BlockDiagram(const BlockDiagram&) = delete;
    BlockDiagram& operator=(const BlockDiagram&) = delete;

    // Model (BlockDiagram.cpp).
    void AddReference(int32_t sourceNo, int32_t targetNo, int32_t kind, DBase* object) override;
    BlockNode* FindNode(uint32_t blockNo) const;
    bool AddBlock(uint32_t blockNo);
    bool RemoveBlock(uint32_t blockNo);
    bool UpdateBlock(uint32_t blockNo);
    bool UpdateGlobalReferences();
    bool RemoveReference(BlockReference* reference);
    void Rebuild();
    void LoadSettings();
    void SaveSettings() const;

    // Layout and metrics (BlockDiagramLayout.cpp).
    void Layout();
    void UpdateMetrics(FrontCanvas& dc);
    // The extent of the laid-out trees.
    int32_t GetWidth() const;
    int32_t GetHeight() const;

    // Routing (BlockDiagramRouting.cpp).
    void RouteAll();
    bool IsAreaOccupied(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) const;

    // Painting and hit testing (BlockDiagramPaint.cpp). With an area (diagram units, right
    // and bottom excluded) only the boxes, arrows and handles that may paint in it.
    void PaintAll(FrontCanvas& dc, const DeviceRect* area = nullptr) const;
    void Draw3DLine(FrontCanvas& dc, Point from, Point to) const;
    void DrawArrow(FrontCanvas& dc, Point from, Point to, float length, float angle) const;
    void Draw3DArrow(FrontCanvas& dc, Point from, Point to, float length, float angle) const;
    static void ComputeArrowHead(Point from, Point to, float length, float angle, Point& base, Point& side1,
                                 Point& side2);
    static void DrawMark(FrontCanvas& dc, Point point, int32_t type);
    void PaintSelection(FrontCanvas& dc, const DeviceRect* area = nullptr);
    BlockNode* NodeAt(Point point) const;
    BlockNode* ExpandBoxAt(Point point) const;
    BlockReference* ReferenceAt(Point point) const;

    // The documentation print (BlockDiagramPrint.cpp): the section when the options print
    // it; the result is whether printing goes on.
    bool PrintSection(PrintLayout& page, CPageData& layout, const PrintOptions& options) const;
    bool PrintBody(PrintLayout& page, CPageData& layout, const PrintOptions& options) const;

    DProject* project;
    std::vector<std::unique_ptr<BlockReference>> references;
    std::vector<std::unique_ptr<BlockNode>> nodes;
    std::vector<std::unique_ptr<BlockReference>> pending;
    bool collecting = false;
    BlockNode* mainRoot = nullptr;
    BlockNode* globalRoot = nullptr;
    BlockNode* unrefRoot = nullptr;
    // The Unref root's references, owned here while the root exists.
    std::vector<std::unique_ptr<BlockReference>> unrefReferences;
    int32_t pitchX = 250;
    int32_t pitchY = 30;
    int32_t nodeHeight = 20;
    int32_t nodeWidth = 210;
    int32_t marginLeft = 15;
    int32_t marginTop = 5;
    int32_t boxSize = 0;
    uint32_t maxLevel = 0;
    uint32_t rowCount = 0;
    int32_t nameTextHeight = 0;
    int32_t numberTextHeight = 0;
    Settings settings;

private:
    struct Reachability;
    // The first node of each number.
    using NodeIndex = std::unordered_map<uint32_t, BlockNode*>;
    // The rows of the shown nodes of each level, ascending.
    using OccupiedCells = std::map<uint32_t, std::vector<uint32_t>>;
    // Puts an index where the look-ups find it for the scope's life: FindNode uses the node
    // index, IsAreaOccupied the cells; what it indexes must not change meanwhile.
    template <class Index>
    class IndexScope {
    public:
        IndexScope(const Index*& slot, Index index) : m_slot(slot), m_index(std::move(index)) { m_slot = &m_index; }
        ~IndexScope() { m_slot = nullptr; }
        IndexScope(const IndexScope&) = delete;
        IndexScope& operator=(const IndexScope&) = delete;

    private:
        const Index*& m_slot;
        Index m_index;
    };
    NodeIndex nodeIndex() const;
    // The cells of the nodes the walk of IsInArea reaches from the roots.
    OccupiedCells occupiedCells() const;

    void Populate();
    void MarkReachable(BlockNode& node, Reachability& reach);
    void AttachGlobalReferences(Reachability& reach);
    void AttachUnreferencedBlocks(Reachability& reach);
    void removeUnrefRoot();
    // Steps of an update: the references collected in pending replace those of the list.
    bool mergePending(std::vector<BlockReference*>& list);
    void deleteReference(BlockReference* reference);
    // The tiles of a fixed-scale print, each on a page of its own; false when a page
    // refused a line.
    bool printTiles(PrintLayout& page, FrontCanvas::Mapping mapping) const;
    // Paints the diagram on the page being drawn, clipped to the rectangle when there is one.
    void paintOnPage(PrintLayout& page, const FrontCanvas::Mapping& mapping, const DeviceRect* clip) const;

    const NodeIndex* m_nodeIndex = nullptr;
    const OccupiedCells* m_occupiedCells = nullptr;
};

} // namespace td
