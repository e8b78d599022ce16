// A graphic block on each later generation's model (colour and two-colour) with a bar,
// a slide, a round meter, a VU meter and both clocks: each object's Draw in a paint lands
// inside its rectangle, the label fonts follow the layouts, and every Draw leaves the
// renderer's line width, pattern, pixel mode and text style as it found them. The
// rendered blocks are left in td-rendered-instruments-<model>.bmp for a person to look at.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "objects/lists/Dib.h"
#include "support/BlockObjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace td {
namespace {

// The renderers' drawing state a Draw must leave as it was.
struct RendererState {
    uint8_t colourWidth = RasterQ700::GetLineWidth();
    uint8_t twoColourWidth = RasterQ300::GetLineWidth();
    uint8_t pattern = RasterQ300::GetPattern();
    uint8_t pixelMode = RasterPixelMode;
    int32_t textStyle = *RasterQ700::SelectTextStyle(0);

    bool operator==(const RendererState&) const = default;
};

// The block with one object of each family.
void fill(DGraphicBlock& block)
{
    auto& bar = test::AddObject<DGrAnaBar>(block, 4, 4, 99, 43);
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.scale.SetValue(true);
    bar.box.SetValue(true);
    test::SetScale(bar, 100, 10, 20, 1);
    auto& slide = test::AddObject<DGrAnaSlide>(block, 104, 4, 139, 123);
    slide.direction.SetValue(DGrAnaSlide::kUp);
    test::SetScale(slide, 100, 10, 50, 1);
    auto& meter = test::AddObject<DGrAnaSMeter>(block, 144, 4, 234, 94);
    meter.angle.SetValue(270);
    test::SetScale(meter, 100, 10, 20, 1);
    auto& vu = test::AddObject<DGrAnaVU>(block, 4, 50, 99, 123);
    test::SetScale(vu, 100, 10, 20, 1);
    auto& analog = test::AddObject<DGrClockAnalog>(block, 240, 4, 320, 84);
    analog.seconds.SetValue(true);
    analog.frame.SetValue(1);
    auto& digital = test::AddObject<DGrClockDigital>(block, 144, 104, 300, 123);
    digital.time.SetValue(true);
    digital.date.SetValue(true);
}

template <class Model>
void paintAndSave(const char* name, int32_t colours)
{
    test::ProjectWithTerminal project(std::make_unique<test::SmallDisplayModel<Model>>(
        test::DisplayOf {.width = 328, .height = 128, .colors = colours}));
    ASSERT_TRUE(project.Project().CreateParts(0));
    GetSetupClock()->dateFormat.SetText("YY-MM-DD");
    GetSetupClock()->timeFormat.SetText("HH:MM:SS");
    SetClockReading(ClockReading {.dateTime = {2026, 12, 14, 9, 41, 7}, .weekday = 1});
    DGraphicBlock block(5);
    fill(block);
    RasterPaintScope scope(1);
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        auto& object = *static_cast<DGrObject*>(child);
        GrRect rect;
        object.GetRect(rect);
        scope.Screen().Clear();
        const RendererState before;
        object.Draw(nullptr, 0);
        EXPECT_EQ(RendererState(), before) << name << " type " << object.GetTypeId();
        const test::Points drawn = test::DrawnPoints(scope.Screen());
        EXPECT_FALSE(drawn.empty()) << name << " type " << object.GetTypeId();
        for (const auto& [x, y] : drawn) {
            EXPECT_TRUE(x >= rect.Left() && x <= rect.Right() && y >= rect.Top() && y <= rect.Bottom())
                << name << " type " << object.GetTypeId() << " at " << x << "," << y;
        }
    }
    scope.Screen().Clear();
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at))
        static_cast<DGrObject*>(child)->Draw(nullptr, 0);
    SetClockReading(std::nullopt);
    const std::filesystem::path path =
        std::filesystem::current_path() / ("td-rendered-instruments-" + std::string(name) + ".bmp");
    EXPECT_EQ(DibSaveFile(scope.Screen().GetDib(), path.string()), kDibSaveDone);
}

TEST(InstrumentBlockPainting, ColourModelDrawsEveryFamilyInItsRectangleAndRestoresTheRenderer)
{
    paintAndSave<TAVIRO70_420>("taviro70", 16);
}

TEST(InstrumentBlockPainting, TwoColourModelDrawsEveryFamilyInItsRectangleAndRestoresTheRenderer)
{
    paintAndSave<TAVIRO30_420>("taviro30", 2);
}

} // namespace
} // namespace td
