// A graphic block of the oldest generation's model with one object of each family that
// draws through that generation's renderer (round meter, VU meter, bar, slider, the four
// drawing primitives and the fill point): each object's Draw, in the block's order, puts
// its frame, scale ticks, knob, needle and outline where its rectangle places them. The
// rendered block is left in td-rendered-legacy-block.png for a person to look at.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "render/LegacyRasterRenderer.h"
#include "render/SmallDisplay.h"
#include "terminal/models/ZevModels.h"
#include "support/BlockObjects.h"
#include "widgets/DibPainting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace td {
namespace {

using test::Points;
namespace Legacy = LegacyRasterRenderer;

Points outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t x = x1; x <= x2; ++x)
        points.insert({{x, y1}, {x, y2}});
    for (int32_t y = y1; y <= y2; ++y)
        points.insert({{x1, y}, {x2, y}});
    return points;
}

Points band(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            points.insert({x, y});
    return points;
}

class LegacyBlockPainting : public ::testing::Test {
protected:
    LegacyBlockPainting()
    {
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    ~LegacyBlockPainting() override { Legacy::ResetForTest(); }

    test::ProjectWithTerminal m_project {std::make_unique<ZEV90_100>()};
};

TEST_F(LegacyBlockPainting, EveryFamilyLandsItsKeyFeaturesAndTheBlockIsSaved)
{
    DGraphicBlock block(5);
    auto& meter = test::AddObject<DGrAnaSMeter>(block, 4, 4, 44, 45);
    meter.angle.SetValue(360);
    test::SetScale(meter, 100, 10, 50, 0);
    auto& vu = test::AddObject<DGrAnaVU>(block, 50, 4, 109, 43);
    test::SetScale(vu, 10, 10, 10, 0);
    auto& bar = test::AddObject<DGrAnaBar>(block, 120, 4, 199, 43);
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.scale.SetValue(true);
    bar.box.SetValue(true);
    test::SetScale(bar, 100, 10, 20, 1);
    auto& slide = test::AddObject<DGrAnaSlide>(block, 200, 4, 235, 83);
    slide.direction.SetValue(DGrAnaSlide::kUp);
    test::SetScale(slide, 100, 10, 20, 1);
    auto& rectangle = test::AddObject<DGrRectangle>(block, 4, 60, 43, 99);
    rectangle.LineWidth().SetValue(1);
    rectangle.Pattern().SetValue(DGrPrimitive::kSolid);
    auto& ellipse = test::AddObject<DGrEllipse>(block, 80, 60, 120, 80);
    ellipse.LineWidth().SetValue(1);
    ellipse.Pattern().SetValue(DGrPrimitive::kSolid);
    auto& arc = test::AddObject<DGrArc>(block, 130, 60, 159, 89);
    arc.LineWidth().SetValue(2);
    arc.Pattern().SetValue(DGrPrimitive::kSolid);
    auto dashed = std::make_unique<DGrLine>();
    dashed->SetEnds({4, 110}, {100, 120});
    dashed->LineWidth().SetValue(1);
    dashed->Pattern().SetValue(DGrPrimitive::kDashed);
    ASSERT_TRUE(block.AddTail(dashed.release()));
    ASSERT_TRUE(block.AddTail(new DGrDigFill(170, 100)));

    RasterPaintScope scope(1);
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at))
        static_cast<DGrObject*>(child)->Draw(nullptr, 0);
    const Points drawn = test::DrawnPoints(scope.Screen());
    const auto expectAll = [&](const Points& feature, const char* what) {
        for (const auto& point : feature)
            EXPECT_TRUE(drawn.count(point)) << what << " at " << point.first << "," << point.second;
    };

    // Meter: radius 20 about (24, 24), its top on the rectangle's, the needle 14 down.
    expectAll(band(24, 24, 24, 37), "meter needle");
    expectAll({{24, 4}}, "meter dial top");
    // VU: window (59, 15) to (100, 36), arc of radius 36 about x 79 whose top is at 16.
    expectAll({{79, 16}}, "VU arc top");
    // Bar: the frame on the rectangle, the bar's area (130, 18) to (189, 38) outlined and
    // major ticks every 59 / 5 pixels above it.
    expectAll(outline(120, 4, 199, 43), "bar frame");
    expectAll(outline(130, 18, 189, 38), "bar box");
    for (const int32_t x : {130, 141, 153, 165, 177, 189})
        expectAll(band(x, 15, x, 17), "bar major tick");
    // Slider: the frame, the slide area (223, 17) to (229, 70) with its track and the
    // minimum's major tick, the knob 15 high at its bottom.
    expectAll(outline(200, 4, 235, 83), "slider frame");
    expectAll(band(225, 17, 227, 17), "slider track");
    expectAll(band(225, 17, 225, 62), "slider track");  // the knob clears the track below
    expectAll(band(227, 17, 227, 62), "slider track");
    expectAll(band(220, 70, 222, 70), "slider minimum tick");
    expectAll(outline(223, 63, 229, 77), "slider knob");
    // The primitives.
    expectAll(outline(4, 60, 43, 99), "rectangle");
    expectAll(test::MidpointOutline(100, 70, 20, 10), "ellipse");
    Points upper;
    for (const auto& [x, y] : test::MidpointOutline(144, 74, 15, 15))
        if (y < 74)
            upper.insert({x, y});
    expectAll(upper, "arc from 180 to 360 degrees");
    EXPECT_FALSE(drawn.count({144, 89})) << "the arc's lower half";
    expectAll({{4, 110}, {100, 120}}, "dashed line ends");
    EXPECT_FALSE(drawn.count({5, 110}) || drawn.count({5, 111})) << "the dashed line's second step";
    expectAll({{169, 99}, {168, 98}, {171, 101}, {172, 102}}, "fill point strokes");
    EXPECT_FALSE(drawn.count({170, 100})) << "the fill point itself";

    const QImage image = DibToImage(*scope.Screen().GetDib());
    ASSERT_EQ(image.size(), QSize(240, 128));
    const std::filesystem::path path = std::filesystem::current_path() / "td-rendered-legacy-block.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(240, 128));
}

} // namespace
} // namespace td
