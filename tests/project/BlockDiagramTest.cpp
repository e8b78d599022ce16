// The block diagram of a project: which references its objects report and where the
// diagram hangs them, the layout of levels and rows, the metrics of the boxes and the
// routes of the arrows.

#include "core/BlockReferenceSink.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/graphics/DGrJump.h"
#include "platform/StringTable.h"
#include "project/diagram/BlockDiagram.h"
#include "render/RecordingFrontCanvas.h"
#include "support/FixtureProjectTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

namespace td::test {
namespace {

constexpr uint32_t kGlobalNo = 0xFFFF;

using Ref = std::tuple<int32_t, uint32_t, uint32_t>;  // kind, source number, target number

std::vector<Ref> refsOf(const std::vector<BlockReference*>& list)
{
    std::vector<Ref> refs;
    for (const BlockReference* r : list)
        refs.emplace_back(r->kind, r->sourceNo, r->targetNo);
    return refs;
}

std::vector<Ref> refsOf(const BlockDiagram& diagram)
{
    std::vector<BlockReference*> list;
    for (const auto& r : diagram.references)
        list.push_back(r.get());
    return refsOf(list);
}

class BlockDiagramModel : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        FixtureProjectTest::SetUp();
        Open(std::filesystem::path("diagram") / "jumps.hna");
    }
    DBlockContainer& Blocks() { return *GetBlockContainer(); }
    BlockNode& Node(BlockDiagram& diagram, uint32_t blockNo)
    {
        BlockNode* node = diagram.FindNode(blockNo);
        EXPECT_NE(node, nullptr) << blockNo;
        return *node;
    }
    // The project's blocks replaced by empty graphic blocks of these numbers.
    void OnlyBlocks(std::initializer_list<int32_t> numbers)
    {
        std::vector<int32_t> old;
        DContainer::Position at;
        for (DBase* child = Blocks().GetFirst(at); child; child = Blocks().GetNext(at))
            old.push_back(static_cast<DBlock*>(child)->GetNo());
        for (const int32_t no : old)
            Blocks().DeleteBlock(no);
        GetProjectPart(DProject::Part::FunctionKeys)->RemoveAll();
        for (const int32_t no : numbers)
            ASSERT_NE(Blocks().CreateBlock(no, true), nullptr) << no;
        // Orthogonal routes unless a test asks for straight ones.
        Settings().refDrawStraight.SetValue(false);
    }
    void Jump(int32_t from, int32_t to)
    {
        auto* jump = new DGrJump(0, 0);
        jump->BlockNo().SetValue(uint32_t(to));
        ASSERT_TRUE(Blocks().FindBlock(from)->AddTail(jump));
    }
    static DBlockDiagramSettings& Settings()
    {
        return *dynamic_cast<DBlockDiagramSettings*>(GetCurrentProject()->GetPart(DProject::Part::BlockDiagramSettings));
    }
    static DContainer* GetProjectPart(DProject::Part part)
    {
        return dynamic_cast<DContainer*>(GetCurrentProject()->GetPart(part));
    }
};

TEST_F(BlockDiagramModel, EveryKindIsReportedAndHungUnderItsRoot)
{
    BlockDiagram diagram(*m_project);
    // Report order: the blocks (jump, event running macro 1, text jump, the pair), then
    // the global keys (the macro key; the key without a signal reports nothing).
    EXPECT_EQ(refsOf(diagram),
              (std::vector<Ref> {{1, 0, 1}, {6, 0, 8}, {1, 1, 2}, {1, 5, 6}, {1, 6, 5}, {2, kGlobalNo, 8}}));
    EXPECT_EQ(diagram.mainRoot, diagram.FindNode(0));
    EXPECT_EQ(diagram.nodes.front().get(), diagram.globalRoot);
    EXPECT_EQ(diagram.globalRoot->GetLabel(), LoadResString(599));
    // The global keys' references are adopted by the Global root.
    EXPECT_EQ(refsOf(diagram.globalRoot->references), (std::vector<Ref> {{2, kGlobalNo, 8}}));
    for (const BlockReference* r : diagram.globalRoot->references)
        EXPECT_EQ(r->source, diagram.globalRoot);
    // The system blocks nothing jumps to, then the pair that only jump to each other: the
    // first in block order under Unref, the other its child.
    ASSERT_NE(diagram.unrefRoot, nullptr);
    EXPECT_EQ(diagram.nodes.back().get(), diagram.unrefRoot);
    EXPECT_EQ(diagram.unrefRoot->GetLabel(), LoadResString(871));
    EXPECT_EQ(refsOf(diagram.unrefRoot->references).back(), (Ref {7, kGlobalNo, 5}));
    EXPECT_EQ(refsOf(diagram.unrefRoot->references).front(), (Ref {7, kGlobalNo, 990}));
    EXPECT_EQ(Node(diagram, 5).parent, diagram.unrefRoot);
    EXPECT_EQ(Node(diagram, 6).parent, &Node(diagram, 5));
    EXPECT_EQ(refsOf(Node(diagram, 0).references), (std::vector<Ref> {{1, 0, 1}, {6, 0, 8}}));
    // Labels: the name, the number without one.
    Blocks().FindBlock(8)->name.SetText("");
    EXPECT_TRUE(diagram.UpdateBlock(8));
    EXPECT_EQ(Node(diagram, 8).GetLabel(), "8");
}

TEST_F(BlockDiagramModel, WithoutBlockZeroEveryBlockHangsUnderGlobalOrUnref)
{
    ASSERT_TRUE(Blocks().DeleteBlock(0));
    BlockDiagram diagram(*m_project);
    EXPECT_EQ(diagram.mainRoot, nullptr);
    for (const auto& node : diagram.nodes) {
        SCOPED_TRACE(node->GetLabel());
        EXPECT_TRUE(node->visible);
        if (node.get() == diagram.globalRoot || node.get() == diagram.unrefRoot)
            continue;
        const BlockNode* root = node.get();
        while (root->parent)
            root = root->parent;
        EXPECT_TRUE(root == diagram.globalRoot || root == diagram.unrefRoot);
    }
    // The global macro key reaches block 8; block 1, which only block 0 jumped to, and
    // the pair hang under Unref.
    EXPECT_EQ(Node(diagram, 8).parent, diagram.globalRoot);
    EXPECT_EQ(Node(diagram, 1).parent, diagram.unrefRoot);
    EXPECT_EQ(Node(diagram, 2).parent, &Node(diagram, 1));
    EXPECT_EQ(Node(diagram, 5).parent, diagram.unrefRoot);
}

TEST_F(BlockDiagramModel, EqualJumpsStayTwoButUnrefNeverHoldsTwoEqualReferences)
{
    OnlyBlocks({0, 3, 4});
    Jump(0, 3);
    Jump(0, 3);
    BlockDiagram diagram(*m_project);
    EXPECT_EQ(refsOf(Node(diagram, 0).references), (std::vector<Ref> {{1, 0, 3}, {1, 0, 3}}));
    // Block 4 is unreferenced: one kind 7 reference after any number of rebuilds.
    diagram.Rebuild();
    diagram.Rebuild();
    EXPECT_EQ(refsOf(diagram.unrefRoot->references), (std::vector<Ref> {{7, kGlobalNo, 4}}));
    // A reference to a block that does not exist keeps a null target.
    Jump(3, 77);
    EXPECT_TRUE(diagram.UpdateBlock(3));
    ASSERT_EQ(Node(diagram, 3).references.size(), 1u);
    EXPECT_EQ(Node(diagram, 3).references[0]->target, nullptr);
    EXPECT_FALSE(diagram.AddBlock(77));
}

TEST_F(BlockDiagramModel, UpdateBlockReportsRenamesAndSignalChanges)
{
    BlockDiagram diagram(*m_project);
    EXPECT_FALSE(diagram.UpdateBlock(2));  // nothing changed
    Blocks().FindBlock(2)->name.SetText("Renamed");
    EXPECT_TRUE(diagram.UpdateBlock(2));
    EXPECT_EQ(Node(diagram, 2).name, "Renamed");
    Blocks().FindBlock(2)->ioDisplay.SetText("D8193");
    EXPECT_TRUE(diagram.UpdateBlock(2));
    EXPECT_EQ(Node(diagram, 2).ioText, "D8193");
    EXPECT_FALSE(diagram.UpdateBlock(2));
    // A new jump is merged in, a removed one taken out.
    Jump(2, 8);
    EXPECT_TRUE(diagram.UpdateBlock(2));
    EXPECT_EQ(refsOf(Node(diagram, 2).references), (std::vector<Ref> {{1, 2, 8}}));
    Blocks().FindBlock(2)->RemoveAll();
    EXPECT_TRUE(diagram.UpdateBlock(2));
    EXPECT_TRUE(Node(diagram, 2).references.empty());
    EXPECT_EQ(refsOf(diagram).size(), 6u);
    // A number without node or block.
    EXPECT_FALSE(diagram.UpdateBlock(400));
}

TEST_F(BlockDiagramModel, RemovedTargetKeepsItsNumberAndAddBlockBringsTheArrowsBack)
{
    BlockDiagram diagram(*m_project);
    BlockReference* toOne = Node(diagram, 0).references[0];
    ASSERT_EQ(toOne->targetNo, 1u);
    EXPECT_TRUE(diagram.RemoveBlock(1));
    EXPECT_EQ(diagram.FindNode(1), nullptr);
    EXPECT_EQ(toOne->target, nullptr);
    EXPECT_EQ(toOne->targetNo, 1u);
    EXPECT_FALSE(toOne->IsShown());
    // Block 1's own jump went with it.
    EXPECT_EQ(refsOf(diagram).size(), 5u);
    EXPECT_FALSE(diagram.RemoveBlock(1));
    EXPECT_TRUE(diagram.AddBlock(1));
    EXPECT_EQ(toOne->target, diagram.FindNode(1));
    EXPECT_EQ(refsOf(Node(diagram, 1).references), (std::vector<Ref> {{1, 1, 2}}));
    EXPECT_TRUE(toOne->IsShown());
}

TEST_F(BlockDiagramModel, RemoveReferenceAndGlobalUpdates)
{
    BlockDiagram diagram(*m_project);
    BlockReference* jump = Node(diagram, 5).references[0];
    EXPECT_TRUE(diagram.RemoveReference(jump));
    EXPECT_TRUE(Node(diagram, 5).references.empty());
    BlockDiagram other(*m_project);
    EXPECT_FALSE(diagram.RemoveReference(other.references.front().get()));
    // Block 5 no longer jumps: 6, which nothing references, now hangs under Unref.
    EXPECT_EQ(refsOf(diagram.unrefRoot->references).front(), (Ref {7, kGlobalNo, 6}));
    // The global keys changed: the macro key goes.
    GetProjectPart(DProject::Part::FunctionKeys)->RemoveAll();
    EXPECT_TRUE(diagram.UpdateGlobalReferences());
    EXPECT_TRUE(diagram.globalRoot->references.empty());
}

TEST_F(BlockDiagramModel, SettingsAreCopiedAndWrittenBack)
{
    auto* stored = dynamic_cast<DBlockDiagramSettings*>(GetCurrentProject()->GetPart(DProject::Part::BlockDiagramSettings));
    ASSERT_NE(stored, nullptr);
    stored->colorBlockGraph.SetRgb(0x123456);
    stored->colorRefText.SetRgb(0x00FF00);
    stored->refDrawStraight.SetValue(true);
    BlockDiagram diagram(*m_project);
    EXPECT_EQ(diagram.settings.colorBlockGraph, 0x123456u);
    EXPECT_TRUE(diagram.settings.refDrawStraight);
    diagram.settings.blockDrawIO = !diagram.settings.blockDrawIO;
    diagram.settings.nameLogFont.faceName = "DejaVu Sans";
    diagram.SaveSettings();
    EXPECT_EQ(stored->blockDrawIO.GetValue(), diagram.settings.blockDrawIO);
    EXPECT_EQ(stored->colorRefText.GetRgb(), 0x00FF00u);  // carried through untouched
    LogFont font;
    int32_t points = 0;
    stored->blockNameLogFont.GetLogFont(font, points);
    EXPECT_EQ(font.faceName, "DejaVu Sans");
}

// ---- layout --------------------------------------------------------------------------------

using BlockDiagramLayout = BlockDiagramModel;

struct Placed {
    uint32_t level;
    uint32_t row;
    bool operator==(const Placed&) const = default;
};
Placed at(const BlockNode& node) { return {node.level, node.row}; }

TEST_F(BlockDiagramLayout, PartCases)
{
    {
        SCOPED_TRACE("chain 0 -> 1 -> 2");
        OnlyBlocks({0, 1, 2});
        Jump(0, 1);
        Jump(1, 2);
        BlockDiagram diagram(*m_project);
        EXPECT_EQ(at(Node(diagram, 0)), (Placed {0, 0}));
        EXPECT_EQ(at(Node(diagram, 1)), (Placed {1, 0}));
        EXPECT_EQ(at(Node(diagram, 2)), (Placed {2, 0}));
        EXPECT_EQ(at(*diagram.globalRoot), (Placed {0, 1}));
        EXPECT_EQ(diagram.rowCount, 2u);
        EXPECT_EQ(diagram.maxLevel, 2u);
        EXPECT_EQ(diagram.unrefRoot, nullptr);
    }
    {
        SCOPED_TRACE("two children; shortest depth wins");
        OnlyBlocks({0, 1, 2});
        Jump(0, 1);
        Jump(0, 2);
        Jump(1, 2);
        BlockDiagram diagram(*m_project);
        EXPECT_EQ(at(Node(diagram, 1)), (Placed {1, 0}));
        EXPECT_EQ(at(Node(diagram, 2)), (Placed {1, 1}));
        EXPECT_EQ(Node(diagram, 2).parent, &Node(diagram, 0));
        EXPECT_EQ(Node(diagram, 0).childCount, 2);
    }
    {
        SCOPED_TRACE("referenced twice: placed once, counted twice");
        OnlyBlocks({0, 1});
        Jump(0, 1);
        Jump(0, 1);
        BlockDiagram diagram(*m_project);
        EXPECT_EQ(Node(diagram, 0).childCount, 2);
        EXPECT_EQ(at(Node(diagram, 1)), (Placed {1, 0}));
        EXPECT_EQ(at(*diagram.globalRoot), (Placed {0, 1}));
        // Collapsing keeps the row and the expand box, and hides the subtree.
        BlockNode& root = Node(diagram, 0);
        root.expanded = false;
        diagram.Layout();
        diagram.RouteAll();
        EXPECT_FALSE(Node(diagram, 1).visible);
        EXPECT_EQ(root.childCount, 2);
        DeviceRect box;
        EXPECT_TRUE(root.GetExpandBoxRect(box));
        EXPECT_EQ(diagram.rowCount, 2u);
    }
}

TEST_F(BlockDiagramLayout, RectanglesAnchorsAndExtent)
{
    OnlyBlocks({0, 1});
    Jump(0, 1);
    BlockDiagram diagram(*m_project);
    // The initial grid: pitch 250 x 30, box 210 x 20, margins 15 and 5.
    DeviceRect r;
    EXPECT_TRUE(Node(diagram, 1).GetRect(r));
    EXPECT_EQ(r, (DeviceRect {265, 25, 475, 45}));
    EXPECT_EQ(Node(diagram, 1).GetAnchor(1), (RoutePoint {475, 35, 475, 475, 25, 45}));
    EXPECT_EQ(Node(diagram, 1).GetAnchor(2), (RoutePoint {370, 45, 265, 475, 45, 45}));
    EXPECT_EQ(Node(diagram, 1).GetAnchor(6), RoutePoint::At(475, 45));
    EXPECT_EQ(Node(diagram, 1).GetAnchor(9), RoutePoint::At(0, 0));
    EXPECT_EQ(diagram.GetWidth(), 20 + 500);
    EXPECT_EQ(diagram.GetHeight(), 2 * 30 + 20);
    // Hit tests: left and top inclusive, right and bottom exclusive.
    EXPECT_TRUE(Node(diagram, 1).HitTest({265, 25}));
    EXPECT_FALSE(Node(diagram, 1).HitTest({475, 30}));
    EXPECT_FALSE(Node(diagram, 1).HitTest({300, 45}));
    EXPECT_EQ(diagram.NodeAt({300, 30}), diagram.FindNode(1));
}

// ---- metrics -------------------------------------------------------------------------------

TEST_F(BlockDiagramLayout, MetricsFollowTheFontsAndTheChosenTexts)
{
    OnlyBlocks({0});
    BlockDiagram diagram(*m_project);
    RecordingFrontCanvas dc;
    dc.charWidth = 7;
    struct Case {
        const char* what;
        bool name, number, io;
        int32_t nameHeight, numberHeight;
        int32_t nodeHeight;
    } const cases[] = {
        {"no texts", false, false, false, 13, 11, 16},
        {"name only", true, false, false, 13, 11, 19},
        {"name and number", true, true, false, 13, 11, 34},
        {"number only", false, true, false, 13, 11, 17},
        {"signal only, small", false, false, true, 13, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diagram.settings.blockDrawName = c.name;
        diagram.settings.blockDrawNo = c.number;
        diagram.settings.blockDrawIO = c.io;
        diagram.settings.nameLogFont.height = -c.nameHeight;
        diagram.settings.numberLogFont.height = -c.numberHeight;
        // The recording canvas answers the selected font's height as its metrics.
        struct Canvas : RecordingFrontCanvas {
            Metrics GetMetrics() const override { return {std::abs(m_height), 0, 0, 8}; }
            void SelectFont(const LogFont& font) override { m_height = font.height; }
            int32_t m_height = 0;
        } canvas;
        canvas.charWidth = 7;
        diagram.UpdateMetrics(canvas);
        EXPECT_EQ(diagram.nodeHeight, c.nodeHeight);
        EXPECT_EQ(diagram.pitchY, 2 * c.nodeHeight);
        EXPECT_EQ(diagram.nameTextHeight, c.nameHeight);
        EXPECT_EQ(diagram.numberTextHeight, c.numberHeight);
        EXPECT_EQ(canvas.depth, 0);  // the font state restored
        // "Main" (4 characters of 7) and "Global" are narrower than ten average characters.
        EXPECT_EQ(diagram.nodeWidth, 10 * 8 + 20);
        EXPECT_EQ(diagram.pitchX, 150);
        EXPECT_EQ(diagram.boxSize, 10);
    }
    // A label wider than ten average characters: its extent plus one average character.
    Blocks().FindBlock(0)->name.SetText("A rather long block name");
    diagram.UpdateBlock(0);
    dc.metrics = {13, 0, 0, 5};
    diagram.UpdateMetrics(dc);
    EXPECT_EQ(diagram.nodeWidth, 5 + 24 * 7 + 20);
    EXPECT_EQ(diagram.pitchX, int32_t((5 + 24 * 7 + 20) * 1.5));
}

// ---- routing -------------------------------------------------------------------------------

using BlockDiagramRouting = BlockDiagramModel;

std::vector<std::pair<int32_t, int32_t>> pointsOf(const BlockReference& r)
{
    std::vector<std::pair<int32_t, int32_t>> points;
    for (const RoutePoint& p : r.points)
        points.emplace_back(p.x, p.y);
    return points;
}

TEST_F(BlockDiagramRouting, PortsSpreadAlongASideAndFallBackToTheCentre)
{
    OnlyBlocks({0});
    BlockDiagram diagram(*m_project);
    BlockNode& node = Node(diagram, 0);
    struct Case {
        const char* what;
        int32_t height;
        bool ref3D;
        std::vector<int32_t> offsets;
    } const cases[] = {
        {"tall node", 30, true, {0, 5, -5, 10, -10}},
        {"16 units without 3D look", 16, false, {0, 5, -5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diagram.nodeHeight = c.height;
        diagram.settings.ref3DLook = c.ref3D;
        std::fill(std::begin(node.portCount), std::end(node.portCount), 0);
        const RoutePoint centre = node.GetAnchor(1);
        for (const int32_t offset : c.offsets) {
            const RoutePoint p = node.GetPort(1);
            EXPECT_EQ(p.x, centre.x);
            EXPECT_EQ(p.y, centre.y + offset);
        }
        // The left side spreads the same way; an index beyond the sides is an anchor.
        EXPECT_EQ(node.GetPort(3).y, centre.y);
        EXPECT_EQ(node.GetPort(3).y, centre.y + 5);
        EXPECT_EQ(node.GetPort(6), node.GetAnchor(6));
    }
}

TEST_F(BlockDiagramRouting, ShapesOfTheRoutes)
{
    {
        SCOPED_TRACE("same row, neighbours: right centre to left centre");
        OnlyBlocks({0, 1});
        Jump(0, 1);
        BlockDiagram diagram(*m_project);
        EXPECT_EQ(pointsOf(*Node(diagram, 0).references[0]), (std::vector<std::pair<int32_t, int32_t>> {{225, 35}, {265, 35}}));
    }
    {
        SCOPED_TRACE("loop: a hook over the top-right corner");
        OnlyBlocks({0});
        Jump(0, 0);
        BlockDiagram diagram(*m_project);
        diagram.settings.refDrawToSame = true;
        // Node 0: (15, 25) to (225, 45); h = 10, midY = 35.
        EXPECT_EQ(pointsOf(*Node(diagram, 0).references[0]),
                  (std::vector<std::pair<int32_t, int32_t>> {{225, 35}, {235, 35}, {235, 15}, {215, 15}, {215, 25}}));
    }
    {
        SCOPED_TRACE("straight: closest anchors");
        OnlyBlocks({0, 1});
        Jump(0, 1);
        Settings().refDrawStraight.SetValue(true);
        BlockDiagram diagram(*m_project);
        EXPECT_EQ(pointsOf(*Node(diagram, 0).references[0]), (std::vector<std::pair<int32_t, int32_t>> {{225, 35}, {265, 35}}));
        RoutePoint first;
        RoutePoint second;
        Node(diagram, 0).references[0]->ClosestAnchors(first, second);
        EXPECT_EQ(first, Node(diagram, 0).GetAnchor(1));
        EXPECT_EQ(second, Node(diagram, 1).GetAnchor(3));
    }
    {
        SCOPED_TRACE("a vertical segment to the block below");
        OnlyBlocks({0, 1, 2});
        Jump(0, 1);
        Jump(0, 2);
        Jump(1, 2);  // 1 (level 1, row 0) jumps to 2 (level 1, row 1) below it
        BlockDiagram diagram(*m_project);
        diagram.settings.refDrawToSame = true;
        diagram.RouteAll();
        BlockReference* down = Node(diagram, 1).references[0];
        // Node 1: (265, 25)-(475, 45); node 2 one pitch (30) lower.
        EXPECT_EQ(pointsOf(*down), (std::vector<std::pair<int32_t, int32_t>> {{370, 45}, {370, 55}}));
    }
    {
        SCOPED_TRACE("same row past a middle block: underneath");
        OnlyBlocks({0, 1, 2});
        Jump(0, 1);
        Jump(1, 2);
        Jump(2, 0);
        BlockDiagram diagram(*m_project);
        ASSERT_EQ(at(Node(diagram, 2)), (Placed {2, 0}));
        // From the bottom centre of 2 (620, 45) down half the gap of 10, across to the
        // bottom centre of 0 (120, 45), not through block 1.
        EXPECT_EQ(pointsOf(*Node(diagram, 2).references[0]),
                  (std::vector<std::pair<int32_t, int32_t>> {{620, 45}, {620, 50}, {120, 50}, {120, 45}}));
    }
}

TEST_F(BlockDiagramRouting, RoutesGiveWayToTheRoutesWhereTheyLieNow)
{
    OnlyBlocks({0, 1, 2, 3, 4, 5, 6});
    for (const auto& [from, to] : {std::pair {0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}, {2, 6}, {1, 2}, {2, 3}, {3, 1},
                                   {5, 6}, {6, 4}, {4, 0}, {3, 0}, {6, 1}})
        Jump(from, to);
    BlockDiagram diagram(*m_project);
    const auto route = [&diagram](uint32_t from, uint32_t to) {
        for (const auto& reference : diagram.references)
            if (reference->sourceNo == from && reference->targetNo == to)
                return pointsOf(*reference);
        return std::vector<std::pair<int32_t, int32_t>>();
    };
    using Points = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(route(3, 1), (Points {{475, 125}, {500, 125}, {500, 40}, {475, 40}}));
    EXPECT_EQ(route(4, 0), (Points {{620, 45}, {620, 50}, {130, 50}, {130, 45}}));
    // The last route down at x 500 and across at y 50 lies on both: it moves 5 left, then
    // 5 up.
    EXPECT_EQ(route(6, 1), (Points {{515, 100}, {495, 100}, {495, 45}, {365, 45}, {365, 45}}));
    // Routed again after a collapse, it no longer meets the route from 6 to 4, which was
    // routed away from x 750 before it: only its way across moves.
    Node(diagram, 2).expanded = false;
    diagram.Layout();
    diagram.RouteAll();
    EXPECT_EQ(route(6, 4), (Points {{870, 55}, {870, 35}, {725, 35}}));
    EXPECT_EQ(route(6, 1), (Points {{765, 70}, {750, 70}, {750, 45}, {365, 45}, {365, 45}}));
}

TEST_F(BlockDiagramRouting, OverlappingSegmentsMoveAsideAndWrap)
{
    OnlyBlocks({0, 1});
    BlockDiagram diagram(*m_project);
    BlockReference first(diagram, 1, 0, 1, nullptr);
    first.points = {RoutePoint::At(100, 0), RoutePoint::At(100, 50)};
    BlockReference third(diagram, 1, 0, 1, nullptr);
    third.points = {RoutePoint::At(95, 60), RoutePoint::At(95, 90)};
    BlockReference apart(diagram, 1, 0, 1, nullptr);
    apart.points = {RoutePoint::At(110, 81), RoutePoint::At(110, 99), RoutePoint::At(200, 99)};
    RoutePoint a {100, 20, 95, 110, 20, 20};
    RoutePoint b {100, 80, 95, 110, 80, 80};
    // On the first route's line: 5 units left.
    EXPECT_TRUE(BlockReference::ResolveOverlap(a, b, first));
    EXPECT_EQ(std::make_pair(a.x, b.x), std::make_pair(95, 95));
    // On the third's: no room left any more, so to the right end of its range.
    EXPECT_TRUE(BlockReference::ResolveOverlap(a, b, third));
    EXPECT_EQ(std::make_pair(a.x, b.x), std::make_pair(110, 110));
    // Spans that do not overlap, and segments of the other direction, leave it.
    EXPECT_FALSE(BlockReference::ResolveOverlap(a, b, apart));
    // Horizontal segments move up, and wrap to the bottom of their range.
    RoutePoint h1 {0, 40, 0, 0, 30, 45};
    RoutePoint h2 {50, 40, 50, 50, 30, 45};
    BlockReference across(diagram, 1, 0, 1, nullptr);
    across.points = {RoutePoint::At(20, 40), RoutePoint::At(90, 40)};
    EXPECT_TRUE(BlockReference::ResolveOverlap(h1, h2, across));
    EXPECT_EQ(std::make_pair(h1.y, h2.y), std::make_pair(35, 35));
    across.points = {RoutePoint::At(20, 35), RoutePoint::At(90, 35)};
    EXPECT_TRUE(BlockReference::ResolveOverlap(h1, h2, across));
    EXPECT_EQ(std::make_pair(h1.y, h2.y), std::make_pair(30, 30));
    across.points = {RoutePoint::At(20, 30), RoutePoint::At(90, 30)};
    EXPECT_TRUE(BlockReference::ResolveOverlap(h1, h2, across));
    EXPECT_EQ(std::make_pair(h1.y, h2.y), std::make_pair(45, 45));
}

} // namespace
} // namespace td::test
