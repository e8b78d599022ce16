// The block diagram painted through the Qt canvas on an image at one pixel per diagram
// unit: boxes, rules, expand boxes, 3D lines, arrow heads and the handles drawn by
// inversion; and the hit tests of references.

#include "core/ProjectAccessors.h"
#include "project/diagram/BlockDiagram.h"
#include "support/FixtureProjectTest.h"
#include "ui/panels/QPainterFrontCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace td::test {
namespace {

using Point = FrontCanvas::Point;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kShadow = 0xFF808080;

class BlockDiagramPaint : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        FixtureProjectTest::SetUp();
        Open(std::filesystem::path("diagram") / "jumps.hna");
        m_image.fill(Qt::white);
        m_diagram = std::make_unique<BlockDiagram>(*m_project);
        m_diagram->settings.nameLogFont.faceName = "DejaVu Sans";
        m_diagram->settings.numberLogFont.faceName = "DejaVu Sans";
    }
    template <typename Draw>
    void Paint(Draw draw)
    {
        QPainter painter(&m_image);
        QPainterFrontCanvas canvas(painter);
        draw(canvas);
    }
    QRgb At(int32_t x, int32_t y) const { return m_image.pixel(x, y); }

    QImage m_image {700, 300, QImage::Format_RGB32};
    std::unique_ptr<BlockDiagram> m_diagram;
};

TEST_F(BlockDiagramPaint, ThreeDLinesHaveTheirLightAndShadowSides)
{
    // On black ground, so that the white highlight shows; the end points are left out.
    m_image.fill(Qt::black);
    Paint([&](FrontCanvas& dc) {
        m_diagram->Draw3DLine(dc, {10, 5}, {10, 15});
        m_diagram->Draw3DLine(dc, {30, 20}, {40, 20});
    });
    EXPECT_EQ(At(9, 10), kWhite);
    EXPECT_EQ(At(10, 10), kFace);
    EXPECT_EQ(At(11, 10), kShadow);
    EXPECT_EQ(At(12, 10), kBlack);
    EXPECT_EQ(At(10, 15), kBlack);
    // Horizontal: highlight above, shadow below.
    EXPECT_EQ(At(35, 19), kWhite);
    EXPECT_EQ(At(35, 20), kFace);
    EXPECT_EQ(At(35, 21), kShadow);
    EXPECT_EQ(At(40, 20), kBlack);
}

TEST_F(BlockDiagramPaint, PolylinePaintsAsItsLinesOneByOne)
{
    // Routes with corners, a slant, a segment of no length and one turning back, at one,
    // a fifth and twice the size (wide pens).
    const std::vector<Point> route {{10, 10}, {60, 10}, {60, 40}, {60, 40}, {20, 70}, {90, 70}, {40, 70}, {40, 20}};
    for (const int32_t scale : {5, 1, 10}) {
        FrontCanvas::Mapping mapping;
        mapping.windowExtent = {5, 5};
        mapping.viewportExtent = {scale, scale};
        mapping.viewportOrigin = {3, 2};
        QImage lines(m_image.size(), QImage::Format_RGB32);
        lines.fill(Qt::white);
        m_image.fill(Qt::white);
        Paint([&](FrontCanvas& dc) {
            dc.SetMapping(mapping);
            dc.Polyline(route);
        });
        {
            QPainter painter(&lines);
            QPainterFrontCanvas dc(painter);
            dc.SetMapping(mapping);
            for (size_t i = 0; i + 1 < route.size(); ++i)
                dc.Line(route[i], route[i + 1]);
        }
        EXPECT_EQ(m_image, lines) << "scale " << scale << "/5";
    }
}

TEST_F(BlockDiagramPaint, ArrowHeads)
{
    Point base;
    Point side1;
    Point side2;
    // A long horizontal segment: the base 6 before the end, the sides tan(22.5 degrees)
    // x 6 = 2.49 either side, offset by half a unit before truncation.
    BlockDiagram::ComputeArrowHead({0, 10}, {20, 10}, 6.0F, 45.0F, base, side1, side2);
    EXPECT_EQ(base, (Point {14, 10}));
    EXPECT_EQ(side1, (Point {13, 8}));
    EXPECT_EQ(side2, (Point {13, 12}));
    // A segment of 6 units or less: a head of no size at the end.
    BlockDiagram::ComputeArrowHead({0, 10}, {6, 10}, 6.0F, 45.0F, base, side1, side2);
    EXPECT_EQ(base, (Point {6, 10}));
    EXPECT_EQ(side1, (Point {6, 10}));
    EXPECT_EQ(side2, (Point {6, 10}));
    Paint([&](FrontCanvas& dc) { m_diagram->DrawArrow(dc, {0, 50}, {20, 50}, 6.0F, 45.0F); });
    EXPECT_EQ(At(5, 50), kBlack);    // the shaft
    EXPECT_EQ(At(16, 50), kBlack);   // inside the head
    EXPECT_EQ(At(16, 46), kWhite);   // beside it
}

TEST_F(BlockDiagramPaint, EveryHandleDrawnTwiceLeavesThePicture)
{
    Paint([&](FrontCanvas& dc) { m_diagram->PaintAll(dc); });
    const QImage before = m_image.copy();
    Paint([&](FrontCanvas& dc) {
        for (int32_t type = 0; type <= 9; ++type)
            BlockDiagram::DrawMark(dc, {30 + 10 * type, 30}, type);
    });
    EXPECT_NE(m_image, before);
    EXPECT_EQ(At(28, 26), ~before.pixel(28, 26) | 0xFF000000);  // type 0: (x - 2, y - 4) inverted
    Paint([&](FrontCanvas& dc) {
        for (int32_t type = 0; type <= 9; ++type)
            BlockDiagram::DrawMark(dc, {30 + 10 * type, 30}, type);
    });
    EXPECT_EQ(m_image, before);
}

TEST_F(BlockDiagramPaint, NodeBoxRulesAndExpandBox)
{
    BlockDiagram::Settings& s = m_diagram->settings;
    s.block3DLook = false;
    s.blockDrawName = s.blockDrawNo = s.blockDrawIO = false;
    s.colorBlockGraph = 0x00FF00;
    Paint([&](FrontCanvas& dc) { m_diagram->UpdateMetrics(dc); });
    EXPECT_EQ(m_diagram->nodeHeight, 16);
    BlockNode& main = *m_diagram->FindNode(0);
    DeviceRect r;
    ASSERT_TRUE(main.GetRect(r));
    DeviceRect box;
    ASSERT_TRUE(main.GetExpandBoxRect(box));
    Paint([&](FrontCanvas& dc) { main.Paint(dc); });
    // None of the texts: the box in the block colour, a black outline, the expand box.
    EXPECT_EQ(At(r.left, r.top + 5), kBlack);
    EXPECT_EQ(At(r.right - 1, r.top + 5), kBlack);
    EXPECT_EQ(At(r.right, r.top + 5), kWhite);
    EXPECT_EQ(At(r.right - 5, r.top + 5), 0xFF00FF00);
    const int32_t midX = (box.left + box.right) / 2;
    const int32_t midY = (box.top + box.bottom) / 2;
    EXPECT_EQ(At(box.left + 2, midY), kBlack);  // the minus
    EXPECT_EQ(At(box.right - 3, midY), kBlack);
    EXPECT_EQ(At(box.right - 2, midY), kWhite);
    EXPECT_EQ(At(midX, box.top + 2), kWhite);  // no bar while expanded
    // Collapsed: a plus.
    main.expanded = false;
    m_diagram->Layout();
    Paint([&](FrontCanvas& dc) { main.Paint(dc); });
    EXPECT_EQ(At(midX, box.top + 2), kBlack);
    EXPECT_EQ(At(midX, box.bottom - 3), kBlack);
}

TEST_F(BlockDiagramPaint, NodeWithNameNumberAndSignal)
{
    BlockDiagram::Settings& s = m_diagram->settings;
    s.block3DLook = true;
    s.blockDrawName = s.blockDrawNo = s.blockDrawIO = true;
    s.nameLogFont.height = -13;
    s.numberLogFont.height = -11;
    Paint([&](FrontCanvas& dc) { m_diagram->UpdateMetrics(dc); });
    BlockNode& two = *m_diagram->FindNode(2);
    DeviceRect r;
    ASSERT_TRUE(two.GetRect(r));
    Paint([&](FrontCanvas& dc) { two.Paint(dc); });
    const int32_t textLeft = r.left + m_diagram->boxSize + 7;
    const int32_t nameBottom = r.top + 3 + m_diagram->nameTextHeight;
    // The 3D edges: shadow at the right and bottom, highlight at the top and left.
    EXPECT_EQ(At(r.right - 2, r.top + 8), kShadow);
    EXPECT_EQ(At(r.left + 1, r.top + 8), kWhite);
    // The vertical rule left of the texts and the double rule below the name.
    EXPECT_EQ(At(textLeft - 2, r.top + 8), kShadow);
    EXPECT_EQ(At(textLeft - 1, r.top + 8), kWhite);
    EXPECT_EQ(At(r.right - 20, nameBottom + 1), kShadow);
    EXPECT_EQ(At(r.right - 20, nameBottom + 2), kWhite);
    // The rule between the number (the left third) and the signal.
    const int32_t split = textLeft + (r.right - 3 - textLeft) / 3 + 2;
    EXPECT_EQ(At(split - 2, r.bottom - 4), kShadow);
    EXPECT_EQ(At(split - 1, r.bottom - 4), kWhite);
    // Some text was written in each field.
    const auto inked = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                if (qGray(At(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(textLeft, r.top + 3, r.right - 3, nameBottom));
    EXPECT_TRUE(inked(textLeft, nameBottom + 3, split - 2, r.bottom - 3));
    EXPECT_TRUE(inked(split, nameBottom + 3, r.right - 3, r.bottom - 3));
}

TEST_F(BlockDiagramPaint, HitTestsAndSelection)
{
    BlockReference reference(*m_diagram, 1, 0, 2, nullptr);
    reference.source = m_diagram->FindNode(0);
    reference.target = m_diagram->FindNode(2);
    m_diagram->settings.refDrawToLower = m_diagram->settings.refDrawToHigher = m_diagram->settings.refDrawToSame = true;
    reference.points = {RoutePoint::At(100, 100), RoutePoint::At(200, 100)};
    EXPECT_TRUE(reference.HitTest({150, 103}));
    EXPECT_FALSE(reference.HitTest({150, 104}));
    EXPECT_FALSE(reference.HitTest({205, 100}));  // on the extension beyond the end
    EXPECT_TRUE(reference.HitTest({100, 97}));
    // Unref's references are never hit; a node's expand box is found before its box.
    for (const BlockReference* unref : m_diagram->unrefRoot->references)
        for (const RoutePoint& p : unref->points)
            EXPECT_NE(m_diagram->ReferenceAt({p.x, p.y}), unref);
    Paint([&](FrontCanvas& dc) { m_diagram->UpdateMetrics(dc); });
    BlockNode& main = *m_diagram->FindNode(0);
    DeviceRect box;
    ASSERT_TRUE(main.GetExpandBoxRect(box));
    EXPECT_EQ(m_diagram->ExpandBoxAt({box.left, box.top}), &main);
    EXPECT_EQ(m_diagram->ExpandBoxAt({box.right, box.top}), nullptr);
    // A selected node hidden by collapsing its parent loses its selection.
    BlockNode& pairB = *m_diagram->FindNode(6);
    pairB.selected = true;
    m_diagram->FindNode(5)->expanded = false;
    m_diagram->Layout();
    Paint([&](FrontCanvas& dc) { m_diagram->PaintSelection(dc); });
    EXPECT_FALSE(pairB.selected);
}

TEST_F(BlockDiagramPaint, WholeDiagramForAPerson)
{
    m_diagram->settings.block3DLook = true;
    m_diagram->settings.ref3DLook = true;
    Paint([&](FrontCanvas& dc) {
        m_diagram->UpdateMetrics(dc);
        m_diagram->PaintAll(dc);
    });
    const QString path = QString::fromStdString((std::filesystem::temp_directory_path() / "block-diagram.png").string());
    EXPECT_TRUE(m_image.save(path));
    // Something was drawn: not every pixel is still white.
    bool drawn = false;
    for (int y = 0; y < m_image.height() && !drawn; ++y)
        for (int x = 0; x < m_image.width() && !drawn; ++x)
            drawn = m_image.pixel(x, y) != kWhite;
    EXPECT_TRUE(drawn);
}

} // namespace
} // namespace td::test
