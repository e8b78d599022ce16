// The trend object on real models: the order of its fields in the project text, the second
// keywords it reads, the terminal change (curves the new model does not draw, the value
// axis signals moved into analog properties), name uniqueness across blocks, the project
// test's connection rule, the colour scheme's curve colours and the compiled and sample
// sizes, and the curve-area layouts with the fitting of a rectangle.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/DFuncContainer.h"
#include "core/PrintWalker.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "driverhost/ProjectTest.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "project/ColorSchemeApply.h"
#include "project/DColorScheme.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/TrendLayouts.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::exportOf;

using test::make;

class TrendObject : public test::InternRecordTest {
protected:
    void open(const test::ModelMaker& model) { InternRecordTest::open(model, true); }
    DGraphicBlock& block(int32_t number)
    {
        DBlockContainer& blocks = *GetBlockContainer();
        DBlock* found = blocks.FindBlock(number);
        return *static_cast<DGraphicBlock*>(found ? found : blocks.CreateBlock(number, true));
    }
};

TEST_F(TrendObject, TheProjectTextKeepsTheFieldOrderAndReadsTheSecondKeywords)
{
    open(make<TAVIRO70_420>());
    DGrTrend trend;
    const std::string text = exportOf(trend);
    const char* order[] = {"IO_0=",         "IO_1=",        "MinValue=",     "MaxValue=",     "XSampleInt=",
                           "XSampleCount=", "XTimeRange=",  "YScale=Right",  "ScaleDiv=",     "ScaleTic=",
                           "TimeScaleDiv=", "TimeScaleTic=", "EnableIO=",    "Name=",         "Frame=",
                           "BgColor=",      "ScaleColor=",  "PlotColor_0=",  "PlotColor_1=",  "Gain_0=",
                           "Gain_1=",       "Offset_0=",    "Offset_1=",     "Grid=TRUE",     "GridColor=",
                           "IO_2=",         "IO_5=",        "PlotColor_2=",  "PlotColor_5=",  "Gain_2=",
                           "Gain_5=",       "Offset_2=",    "Offset_5=",     "YMinValueIO=",  "YMaxValueIO=",
                           "SampleFullLimit=", "SampleFullIO=", "EraseTrendDataIO="};
    size_t at = 0;
    for (const char* key : order) {
        const size_t found = text.find(std::string("\n") + key, at);
        ASSERT_NE(found, std::string::npos) << key << " after " << at << " in\n" << text;
        at = found + 1;
    }
    // The value form is not a field of this model, so it is not written.
    EXPECT_EQ(text.find("ValueForm="), std::string::npos);

    TextArchive archive;
    archive.OpenMemoryRead("YMinValue=5\nYScaleDiv=25\n");
    for (int line = 0; line < 2; ++line) {
        ASSERT_TRUE(archive.NextLine());
        ASSERT_TRUE(trend.ImportField(archive));
    }
    EXPECT_EQ(trend.minValue.GetValue(), 5.0);
    EXPECT_EQ(trend.scaleDiv.GetValue(), 25.0);
    const std::string again = exportOf(trend);
    EXPECT_NE(again.find("\nMinValue=5\n"), std::string::npos);
    EXPECT_EQ(again.find("\nYMinValue="), std::string::npos);

    // A Q700 model has no value axis signals; a Q700_200 one has.
    open(make<ZEVQ700_100>());
    EXPECT_EQ(exportOf(DGrTrend()).find("YMinValueIO="), std::string::npos);
    open(make<ZEVQ700_200>());
    EXPECT_NE(exportOf(DGrTrend()).find("YMinValueIO="), std::string::npos);
}

TEST_F(TrendObject, ATerminalChangeClearsTheCurvesTheModelDoesNotDraw)
{
    open(make<TAVIRO70_420>());
    DGrTrend trend;
    for (size_t n = 0; n < DGrTrend::kCurves; ++n) {
        trend.io[n].SetText("D819" + std::to_string(2 + n));
        trend.gain[n].SetValue(2.0 + double(n));
    }
    // Only a report: nothing changes.
    m_project->Project().SetTerminal(std::make_unique<ZEVQ700_100>());
    trend.OnTerminalChange(false);
    EXPECT_EQ(trend.io[5].GetTextValue(), "D8197");
    trend.OnTerminalChange(true);
    EXPECT_EQ(trend.io[1].GetTextValue(), "D8193");
    for (size_t n = 2; n < DGrTrend::kCurves; ++n) {
        EXPECT_TRUE(trend.io[n].IsEmpty()) << n;
        EXPECT_EQ(trend.gain[n].GetValue(), 2.0 + double(n)) << n;
    }
}

TEST_F(TrendObject, ValueAxisSignalsBecomeAnalogProperties)
{
    open(make<TAVIRO70_420>());
    ASSERT_NE(GetCurrentTerminal()->GetTOAnalogProperty(), nullptr);
    DGrTrend trend;
    trend.yMinValueIO.SetText("D8192");
    trend.yMaxValueIO.SetText("D8193");
    // A test-only change reports it and moves nothing.
    EXPECT_TRUE(trend.OnTerminalChange(false));
    EXPECT_EQ(trend.GetFunctions(), nullptr);
    EXPECT_EQ(trend.yMinValueIO.GetTextValue(), "D8192");
    EXPECT_TRUE(trend.OnTerminalChange(true));
    EXPECT_TRUE(trend.yMinValueIO.IsEmpty());
    EXPECT_TRUE(trend.yMaxValueIO.IsEmpty());
    ASSERT_NE(trend.GetFunctions(), nullptr);
    std::vector<DBase*> functions;
    trend.GetFunctions()->CollectChildren(functions);
    ASSERT_EQ(functions.size(), 2u);
    auto* minimum = dynamic_cast<DAnaProp*>(functions[0]);
    auto* maximum = dynamic_cast<DAnaProp*>(functions[1]);
    ASSERT_NE(minimum, nullptr);
    ASSERT_NE(maximum, nullptr);
    EXPECT_EQ(minimum->propertyName.Get(), "MINVAL");
    EXPECT_EQ(minimum->io.GetTextValue(), "D8192");
    EXPECT_EQ(maximum->propertyName.Get(), "MAXVAL");
    EXPECT_EQ(maximum->io.GetTextValue(), "D8193");
}

TEST_F(TrendObject, NamesAreUniqueAcrossTheBlocks)
{
    open(make<TAVIRO70_420>());
    auto* first = new DGrTrend;
    auto* second = new DGrTrend;
    auto* unnamed = new DGrTrend;
    first->name.SetText("T1");
    second->name.SetText("T1");
    ASSERT_TRUE(block(10).AddTail(first));
    ASSERT_TRUE(block(11).AddTail(second));
    ASSERT_TRUE(block(12).AddTail(unnamed));
    EXPECT_TRUE(IsTrendOrLoggerNameUsed(*first));
    EXPECT_TRUE(IsTrendOrLoggerNameUsed(*second));
    EXPECT_FALSE(IsTrendOrLoggerNameUsed(*unnamed));
    auto& family = *GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId);
    EXPECT_EQ(family.CheckName(first->name), 1058);
    second->name.SetText("T2");
    EXPECT_FALSE(IsTrendOrLoggerNameUsed(*first));
    EXPECT_EQ(family.CheckName(first->name), 0);
    // Trends and data loggers share one name space.
    DLogger logger;
    logger.name.SetText("T1");
    auto& loggers = static_cast<DLoggerContainer&>(*GetLoggerContainer());
    DLogger* added = loggers.AddLogger(logger);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(IsTrendOrLoggerNameUsed(*first));
    EXPECT_TRUE(IsTrendOrLoggerNameUsed(*added));
    EXPECT_EQ(family.CheckName(first->name), 1058);
    EXPECT_EQ(loggers.FindPosition(*added), 0);
    // The name field refuses nine characters.
    EXPECT_FALSE(first->name.IsValidText("ABCDEFGHI"));
    EXPECT_EQ(GetLastValidationCode(), 1015);
}

TEST_F(TrendObject, UnderTheProjectTestATrendNeedsACurveSignal)
{
    open(make<TAVIRO70_420>());
    auto* trend = new DGrTrend;
    trend->name.SetText("T1");
    ASSERT_TRUE(block(10).AddTail(trend));
    StartProjectTest(true, true);
    EXPECT_FALSE(trend->Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1031);
    // A signal on the sixth curve connects it.
    trend->io[5].SetText("D8192");
    EXPECT_TRUE(trend->Check(nullptr));
    ClearTestPoints();
}

TEST_F(TrendObject, TheColourSchemeSetsTheSixCurveColours)
{
    open(make<TAVIRO70_420>());
    DColorScheme scheme;
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        scheme.SetColor(n, 1);
    for (int32_t n = 0; n < 6; ++n)
        scheme.SetColor(54 + n, uint32_t(10 + n));
    DGrTrend trend;
    ApplyToObject(&trend, scheme, false);
    for (size_t n = 0; n < DGrTrend::kCurves; ++n)
        EXPECT_EQ(trend.plotColor[n].GetValue(), 10 + n) << n;
}

TEST_F(TrendObject, CompiledAndSampleSizes)
{
    // The root: (samples / 200 rounded up) x used curves x 1200 + 58.
    open(make<ZEV90_100>());
    auto& root = *GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId);
    DGrTrend trend;
    trend.io[0].SetText("D8192");
    EXPECT_EQ(root.GetCompiledSize(trend), 1258);
    trend.xSampleCount.SetValue(201);
    trend.io[1].SetText("D8193");
    EXPECT_EQ(root.GetCompiledSize(trend), 4858);
    // Q700: (samples / 100 + 1) x used curves x 644.
    open(make<ZEVQ700_100>());
    DGrTrend q700;
    q700.io[0].SetText("D8192");
    q700.io[1].SetText("D8193");
    EXPECT_EQ(GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId)->GetSampleMemorySize(q700), 2576);
    // Q700_200 on: pages of 200 samples plus one per used curve, with the memory overheads.
    open(make<TAVIRO70_420>());
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t overheads =
        terminal.GetRecordSizePartA() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartC();
    DGrTrend later;
    later.io[4].SetText("D8192");
    later.xSampleCount.SetValue(1000);
    const uint32_t datatype = later.io[4].GetDatatype();
    const int32_t perPage = datatype == 16 || datatype == 32 || datatype == 64 ? 1601 : 1201;
    EXPECT_EQ(GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId)->GetSampleMemorySize(later), 6 * (overheads + perPage));
}

// An empty function container, as a visit to the dynamics page leaves one, added the three
// bytes of attached functions to the record's size.
TEST_F(TrendObject, TheSizeCountsFunctionBytesOnlyForAttachedFunctions)
{
    open(make<TAVIRO70_420>());
    ASSERT_NE(GetCurrentTerminal()->GetTODigitalProperty(), nullptr);
    auto& converter = *GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId);
    DGrTrend trend;
    trend.io[0].SetText("D8192");
    const int32_t without = converter.GetCompiledSize(trend);
    ASSERT_NE(trend.GetOrCreateFunctions(), nullptr);
    EXPECT_EQ(converter.GetCompiledSize(trend), without);
    ASSERT_TRUE(trend.GetFunctions()->AddTail(new DAnaProp));
    EXPECT_EQ(converter.GetCompiledSize(trend), without + 3);
}

TEST_F(TrendObject, TheCurveAreaLeavesRoomForLabelsFrameAndButtons)
{
    // Font 1 for a 100 pixel high box; time labels without seconds (5 characters).
    TrendLayoutInput input;
    input.box = {0, 0, 199, 99};
    input.min = 0;
    input.max = 100;
    input.labelStep = 20;
    input.sides = 2;
    input.shortTime = true;
    LayoutBox area;
    uint32_t font = 9;
    int32_t cw = 0;
    int32_t ch = 0;
    RasterQ700::GetFontCell(1, cw, ch);
    LayoutTrendCurveArea(input, area, font);
    EXPECT_EQ(font, 1u);
    EXPECT_EQ(area, (LayoutBox {5 * cw / 2, 3, 199 - 3 * cw - 5, 99 - ch - 7}));
    // A touch terminal keeps 31 more rows for the buttons; a frame takes 5 on each side.
    input.reserve = true;
    input.frame = true;
    LayoutTrendCurveArea(input, area, font);
    EXPECT_EQ(area, (LayoutBox {5 * cw / 2 + 5, 8, 199 - 3 * cw - 10, 99 - ch - 7 - 5 - 31}));
    // The later colour set keeps two label rows.
    input.reserve = false;
    input.frame = false;
    RasterQ700::TrendLayout(input, area, font);
    EXPECT_EQ(area.y2, 99 - 2 * ch - 9);
    // Labels every 1 on a range of 100 overlap in every font: the font goes down to 0.
    input.labelStep = 1;
    RasterQ300::TrendLayout(input, area, font);
    EXPECT_EQ(font, 0u);
}

// The list form: a row of the name, the samples and the interval, then the curves the model
// draws and the enable signal; the detail form prints a fixed limit unless a signal gives
// it. A page that refuses a line ends the print-out there.
TEST_F(TrendObject, PrintOutsListTheCurvesAndTheLimitsInUse)
{
    open(make<TAVIRO70_420>());
    DGrTrend trend;
    trend.SetRect(GrRect(10, 20, 209, 139));
    trend.name.SetText("OVEN");
    trend.io[0].SetText("D8192");
    trend.io[3].SetText("D8195");
    trend.enableIO.SetText("M8192");
    trend.minValue.SetValue(-5);
    trend.yMaxValueIO.SetText("D8196");
    test::NoLayout layout;
    PrintRange range;
    class TableCanvas : public test::PrintCanvas {
    public:
        bool IsTableMode() const override { return true; }
    } row;
    ASSERT_TRUE(trend.PrintBody(row, layout, range));
    const auto printed = [&](DIOValue& io) { return FormatIOForPrint(row, io, std::string(), row.width); };
    EXPECT_EQ(row.lines, std::vector<std::string>({"TREND\t[ 10, 20]\tOVEN\t100,00:00:10\t",
                                                   "   Analog signal 0\t\t" + printed(trend.io[0]) + "\t\t",
                                                   "   Analog signal 3\t\t" + printed(trend.io[3]) + "\t\t",
                                                   "   Enable signal\t\t" + printed(trend.enableIO) + "\t\t"}));

    test::PrintCanvas page;
    ASSERT_TRUE(trend.PrintBody(page, layout, range));
    const auto has = [&](const std::string& start) {
        return std::any_of(page.lines.begin(), page.lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    // Without this the fixed minimum was left out on every model that has the signal.
    EXPECT_TRUE(has("Y Minimum value\t: -5"));
    EXPECT_FALSE(has("Y Maximum value"));
    // The limit's signal is a field line, printed as every signal line is.
    EXPECT_TRUE(has("\tY Max value reg\t: D8196"));
    EXPECT_TRUE(has("Offset 5\t: 0"));
    EXPECT_TRUE(has("Grid\t: YES"));
    for (size_t accepted : {size_t(0), size_t(3), page.lines.size() - 1}) {
        test::PrintCanvas refusing;
        refusing.accepted = accepted;
        EXPECT_FALSE(trend.PrintBody(refusing, layout, range)) << accepted;
        EXPECT_EQ(refusing.lines.size(), accepted);
    }
    // Two curves on the Q700: the others are not printed.
    open(make<ZEVQ700_100>());
    DGrTrend older;
    test::PrintCanvas two;
    ASSERT_TRUE(older.PrintBody(two, layout, range));
    EXPECT_TRUE(std::any_of(two.lines.begin(), two.lines.end(),
                            [](const std::string& line) { return line.rfind("Offset 1\t", 0) == 0; }));
    EXPECT_FALSE(std::any_of(two.lines.begin(), two.lines.end(),
                             [](const std::string& line) { return line.rfind("Offset 2\t", 0) == 0; }));
    EXPECT_TRUE(std::any_of(two.lines.begin(), two.lines.end(),
                            [](const std::string& line) { return line == "Y Maximum value\t: 100"; }));
}

// Every new rectangle goes through the fitting: it is shifted onto the display, then grown
// until the curve area is not empty. Font 0 (5 x 5) throughout; a new trend has labels of
// three digits on the right and time labels without seconds (5 characters, 12 pixels on
// each side). Without a stop at the display's edge a rectangle that could not grow there
// looped for ever.
TEST_F(TrendObject, FittingGrowsTheRectangleUntilTheCurveAreaIsNotEmpty)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        GrRect given;
        GrRect fitted;
    };
    const Case cases[] = {
        // The root: one pixel at a time until top < bottom (y + 3 < b - 5 - 3) and
        // left < right (x + 12 < r - 3 x 5 - 3).
        {"root", make<ZEV90_100>(), GrRect(10, 10, 20, 20), GrRect(10, 10, 41, 22)},
        // At the display's corner (240 x 128) it grows up and to the left instead.
        {"root at the corner", make<ZEV90_100>(), GrRect(235, 123, 244, 132), GrRect(208, 115, 239, 127)},
        // Q700, framed (5 on each side): bottom by what the area lacks, b - 5 - 7 - 5 = y + 8;
        // right edge until r - 3 x 5 - 5 - 5 = x + 12 + 5.
        {"Q700", make<ZEVQ700_100>(), GrRect(10, 10, 20, 20), GrRect(10, 10, 52, 35)},
        {"Q700 fitting already", make<ZEVQ700_100>(), GrRect(10, 10, 109, 59), GrRect(10, 10, 109, 59)},
        // Grown to the display's right edge (320) and no further, though the area is empty.
        {"Q700 at the right edge", make<ZEVQ700_100>(), GrRect(300, 10, 310, 20), GrRect(300, 10, 319, 35)},
        // Shifted into the corner, where neither edge may grow.
        {"Q700 at the corner", make<ZEVQ700_100>(), GrRect(315, 235, 324, 244), GrRect(310, 230, 319, 239)},
        // Q300 without a frame: b - 5 - 7 = y + 3, r - 3 x 5 - 5 = x + 12.
        {"Q300", make<ZEVQ300_100>(), GrRect(10, 10, 20, 20), GrRect(10, 10, 42, 25)},
        // Q700_200: two label rows, b - 2 x 5 - 9 - 5 = y + 8.
        {"Q700_200", make<ZEVQ700_200>(), GrRect(10, 10, 20, 20), GrRect(10, 10, 52, 42)},
        // A touch terminal keeps 31 rows more for the trend's buttons.
        {"Q700_200 touch", make<ZEVQ710_200>(), GrRect(10, 10, 20, 20), GrRect(10, 10, 52, 73)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrTrend trend;
        trend.SetRect(c.given);
        GrRect rect;
        trend.GetRect(rect);
        EXPECT_EQ(rect.Left(), c.fitted.Left());
        EXPECT_EQ(rect.Top(), c.fitted.Top());
        EXPECT_EQ(rect.Right(), c.fitted.Right());
        EXPECT_EQ(rect.Bottom(), c.fitted.Bottom());
    }
}

} // namespace
} // namespace td
