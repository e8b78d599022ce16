// The block diagram's section of the documentation: fitted to a page or tiled at a fixed
// scale, painted on the page's canvas in the mapping of the page.

#include "core/DContainer.h"
#include "core/PrintLayout.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrJump.h"
#include "platform/StringTable.h"
#include "project/PrintOptions.h"
#include "project/diagram/BlockDiagram.h"
#include "render/RecordingFrontCanvas.h"
#include "render/front/FrontPrint.h"
#include "support/FixtureProjectTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace td::test {
namespace {

// A page of lines one unit high and characters one unit wide at 254 dots per inch, that
// is 100 dots per centimetre.
class LineDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont) const override { return 1; }
    int32_t AverageCharWidth() const override { return 1; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()); }
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont, int32_t, int32_t, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.emplace_back(text);
    }
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t, int32_t) override {}
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 254; }
    std::vector<std::string> texts;
};

class BlockDiagramPrint : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        FixtureProjectTest::SetUp();
        Open(std::filesystem::path("diagram") / "jumps.hna");
        m_previous = SetPrintCanvasProvider([this](PrintLayout& page) {
            m_pages.push_back(page.GetPage());
            return std::make_unique<ForwardingFrontCanvas>(m_canvas);
        });
    }
    void TearDown() override
    {
        SetPrintCanvasProvider(m_previous);
        FixtureProjectTest::TearDown();
    }
    // Blocks 0 -> 1 -> 2 in a chain, nothing else: three levels on row 0, Global on row 1.
    void Chain()
    {
        DBlockContainer& blocks = *GetBlockContainer();
        std::vector<int32_t> numbers;
        DContainer::Position at;
        for (DBase* child = blocks.GetFirst(at); child; child = blocks.GetNext(at))
            numbers.push_back(static_cast<DBlock*>(child)->GetNo());
        for (const int32_t no : numbers)
            if (no != 0)
                blocks.DeleteBlock(no);
        blocks.FindBlock(0)->RemoveAll();
        dynamic_cast<DContainer&>(*GetCurrentProject()->GetPart(DProject::Part::FunctionKeys)).RemoveAll();
        for (const int32_t no : {1, 2})
            ASSERT_NE(blocks.CreateBlock(no, true), nullptr);
        for (const auto& [from, to] : {std::pair {0, 1}, std::pair {1, 2}}) {
            auto* jump = new DGrJump(0, 0);
            jump->BlockNo().SetValue(uint32_t(to));
            ASSERT_TRUE(blocks.FindBlock(from)->AddTail(jump));
        }
    }
    // The section counted on pages of the body, then printed page by page; the number of
    // pages of the counting pass.
    int32_t print(const BlockDiagram& diagram, const PrintOptions& options, const PrintContext::PagePos& body)
    {
        PrintLayout layout(m_device, body, false, 320);
        PageData document;
        document.MarkStart(layout);
        diagram.PrintSection(layout, document, options);
        document.MarkEnd(layout);
        const int32_t pages = layout.GetPageRange(document).to;
        m_device.texts.clear();
        for (int32_t page = 1; page <= pages; ++page) {
            layout.ResetPosition();
            layout.SetCountingPass(false);
            layout.SetOutputPage(page);
            diagram.PrintSection(layout, document, options);
        }
        return pages;
    }

    LineDevice m_device;
    RecordingFrontCanvas m_canvas;
    std::vector<int32_t> m_pages;
    PrintCanvasProvider m_previous;
};

TEST_F(BlockDiagramPrint, FitModeShrinksToOnePercentAtTheLeast)
{
    Chain();
    BlockDiagram diagram(*m_project);
    ASSERT_EQ(diagram.maxLevel, 2u);
    PrintOptions options;
    options.blockDiagram = 1;
    // At 2 % three columns of 250 units take 2 x 3 x 250 / 36 = 41.7 dots of the 40.
    EXPECT_EQ(print(diagram, options, {1, 0, 0, 40, 1000}), 1);
    ASSERT_EQ(m_canvas.mappings.size(), 1u);
    const FrontCanvas::Mapping& mapping = m_canvas.mappings[0];
    EXPECT_EQ(mapping.viewportExtent, (FrontCanvas::Point {1, 1}));
    EXPECT_EQ(mapping.windowExtent, (FrontCanvas::Point {36, 36}));
    EXPECT_EQ(mapping.windowOrigin, (FrontCanvas::Point {0, diagram.nodeHeight}));
    // Below the heading and its rule.
    EXPECT_GT(mapping.viewportOrigin.y, 0);
    EXPECT_EQ(m_device.texts, std::vector<std::string> {LoadResString(612)});
    EXPECT_EQ(m_canvas.depth, 0);
    // A page wide enough prints at full size.
    m_canvas.mappings.clear();
    print(diagram, options, {1, 0, 0, 3000, 1000});
    ASSERT_EQ(m_canvas.mappings.size(), 1u);
    EXPECT_EQ(m_canvas.mappings[0].viewportExtent, (FrontCanvas::Point {100, 100}));
}

TEST_F(BlockDiagramPrint, FixedScaleTilesOnlyThePagesThatHoldNodes)
{
    Chain();
    BlockDiagram diagram(*m_project);
    PrintOptions options;
    options.blockDiagram = 1;
    options.blockDiagramScale = 100;
    // A cell is 250 x 30 units, 694 x 83 dots: one column and one row a page.
    const int32_t pages = print(diagram, options, {1, 0, 0, 700, 150});
    const std::string heading = LoadResString(612);
    // Levels 0 to 2 on row 0 (three column bands), Global on row 1 (the second row band,
    // whose other two tiles are empty).
    EXPECT_EQ(m_device.texts, (std::vector<std::string> {heading, heading + " (1, 2)\t", heading + " (1, 3)\t",
                                                          heading + " (2, 1)\t"}));
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(m_pages, (std::vector<int32_t> {1, 2, 3, 4}));
    ASSERT_EQ(m_canvas.mappings.size(), 4u);
    EXPECT_EQ(m_canvas.mappings[1].windowOrigin, (FrontCanvas::Point {diagram.pitchX, diagram.nodeHeight}));
    EXPECT_EQ(m_canvas.mappings[3].windowOrigin, (FrontCanvas::Point {0, diagram.pitchY + diagram.nodeHeight}));
    ASSERT_EQ(m_canvas.clips.size(), 4u);
    EXPECT_EQ(m_canvas.clips[1], (DeviceRect {diagram.pitchX, diagram.nodeHeight, 2 * diagram.pitchX,
                                              diagram.nodeHeight + diagram.pitchY}));
}

TEST_F(BlockDiagramPrint, ACellTooLargeForThePageStillMovesOn)
{
    // Without the mending no column fitted the page and the tiling never advanced.
    Chain();
    BlockDiagram diagram(*m_project);
    PrintOptions options;
    options.blockDiagram = 1;
    options.blockDiagramScale = 50;
    // Even at 1 % a cell is 6.9 dots wide: one column a page, every row on it.
    EXPECT_EQ(print(diagram, options, {1, 0, 0, 5, 150}), 3);
    EXPECT_EQ(m_canvas.mappings.size(), 3u);
    EXPECT_EQ(m_canvas.mappings[0].viewportExtent, (FrontCanvas::Point {1, 1}));
}

TEST_F(BlockDiagramPrint, SwitchedOffPrintsNothing)
{
    BlockDiagram diagram(*m_project);
    PrintOptions options;
    options.blockDiagram = 0;
    PrintLayout layout(m_device, {1, 0, 0, 700, 150}, false, 320);
    PageData document;
    EXPECT_TRUE(diagram.PrintSection(layout, document, options));
    EXPECT_TRUE(m_device.texts.empty());
    EXPECT_TRUE(layout.IsAtPageTop());
    EXPECT_TRUE(m_canvas.mappings.empty());
}

} // namespace
} // namespace td::test
