// A graphic block on a colour and on a two-colour model of the latest firmware with a
// trend, a diagram, a key box, a touch key, a system monitor, a command prompt and a
// numeric table: each object the model offers draws through its Draw inside its rectangle
// and leaves the drawing sets' line widths, pattern, pixel mode and text style as it found
// them. Each rendered block is left in td-rendered-<model>-panel-block.png for a person to
// look at.

#include "core/TimeText.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/graphics/DGrTrend.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "widgets/DibPainting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// The drawing state every preview must leave as it found it.
struct DrawingState {
    uint8_t colourWidth = RasterQ700::GetLineWidth();
    uint8_t twoColourWidth = RasterQ300::GetLineWidth();
    uint8_t pattern = RasterQ300::GetPattern();
    uint8_t pixelMode = RasterPixelMode;
    int32_t above = 0;
    int32_t below = 0;
    DrawingState() { RasterQ700::GetTextStyleSpacing(above, below); }
    bool operator==(const DrawingState&) const = default;
};

// One object of the block: whether the model offers it and the object itself.
struct Placed {
    const char* name;
    bool offered;
    DGrObject* object;
};

template <class Object>
Placed place(DGraphicBlock& block, const char* name, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             const std::function<void(Object&)>& set = {})
{
    auto object = std::make_unique<Object>();
    object->DGrObject::SetRect(GrRect(x1, y1, x2, y2));
    if (set)
        set(*object);
    Object* added = object.get();
    EXPECT_TRUE(block.AddTail(object.release()));
    return {name, Object::Converter() != nullptr, added};
}

// Whether any pixel inside the rectangle differs between the two pictures of the screen
// (rows of width characters and a line end).
void expectDrawnInside(const std::string& before, const std::string& after, int32_t width, const GrRect& rect,
                       const char* name)
{
    bool inside = false;
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        const auto x = int32_t(i % size_t(width + 1));
        const auto y = int32_t(i / size_t(width + 1));
        if (before[i] != after[i] && x >= rect.Left() && x <= rect.Right() && y >= rect.Top() && y <= rect.Bottom())
            inside = true;
    }
    EXPECT_TRUE(inside) << name << " drew nothing inside its rectangle";
}

void paintBlock(std::unique_ptr<Terminal> terminal, const std::string& modelName)
{
    RasterQ700::ResetForTest();
    RasterQ300::ResetForTest();
    test::ProjectWithTerminal project(std::move(terminal));
    DGraphicBlock block(5);
    std::vector<Placed> placed;
    placed.push_back(place<DGrSysMonitor>(block, "system monitor", 0, 0, 200, 120));
    placed.push_back(place<DGrTrend>(block, "trend", 0, 0, 159, 119, [](DGrTrend& trend) {
        trend.yScale.SetValue(4);
        trend.grid.SetValue(true);
        SetTimeTextSeconds(trend.xTimeRange, 3600);
        SetTimeTextSeconds(trend.timeScaleDiv, 900);
        SetTimeTextSeconds(trend.timeScaleTic, 300);
    }));
    placed.push_back(place<DGrDiagram>(block, "diagram", 160, 0, 319, 119));
    placed.push_back(place<DGrKeyBox>(block, "key box", 0, 122, 40, 200));
    placed.push_back(place<DGrTouchKey>(block, "touch key", 50, 125, 110, 165, [](DGrTouchKey& key) {
        key.Text(0).SetTextString("Start", false);
    }));
    placed.push_back(place<DGrNumericTable>(block, "numeric table", 120, 122, 250, 190, [](DGrNumericTable& table) {
        table.columns.SetValue(2);
        table.rows.SetValue(3);
    }));
    placed.push_back(place<DGrTCPIPCmdPrompt>(block, "command prompt", 0, 150, 200, 230));

    RasterPaintScope scope(1);
    for (const Placed& p : placed) {
        SCOPED_TRACE(testing::Message() << modelName << " " << p.name);
        const std::string before = test::Picture(scope.Screen(), 0);
        const DrawingState state;
        p.object->Draw(nullptr, 0);
        EXPECT_EQ(DrawingState(), state);
        if (p.offered)
            expectDrawnInside(before, test::Picture(scope.Screen(), 0), scope.Screen().GetWidth(), GrRect(p.object->GetX(), p.object->GetY(), p.object->GetRight(),
                                                             p.object->GetBottom()),
                              p.name);
    }
    const QImage image = DibToImage(*scope.Screen().GetDib());
    const std::filesystem::path path = std::filesystem::current_path() / ("td-rendered-" + modelName + "-panel-block.png");
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

TEST(PanelBlockPainting, EveryOfferedFamilyDrawsInsideItsRectangleAndRestoresTheDrawingState)
{
    paintBlock(std::make_unique<TAVIRO70_420>(), "taviro70");
    paintBlock(std::make_unique<TAVIRO30_420>(), "taviro30");
}

} // namespace
} // namespace td
