// The VU meter and the speedometer with their converters on a model of each version: the
// defaults of a new meter, which fields each model has, the checks in their order with the
// failing field, the needle window and the fitting, the project file and both print
// layouts.

#include "compiler/GraphicObjectChecks.h"
#include "compiler/ModelMaker.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrAnaVU.h"
#include "core/TextArchive.h"
#include "driverhost/ProjectTest.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "render/LegacyLayouts.h"
#include "render/MeterLayouts.h"
#include "render/RasterQ700.h"
#include "support/InternDriverProject.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "support/TableCanvas.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::CheckCase;
using test::expectChecks;
using test::expectRect;
using test::exportOf;
using test::make;
using test::ModelMaker;
using test::rectOf;
using test::TableCanvas;

// Reads an exported section into the object.
bool importInto(DBase& object, const std::string& text)
{
    // The two NextLine calls and EnterLevel step past what precedes the fields, so that ImportText
    // starts at the first of them. Its answer is handed back: the round trips assert it, while the
    // refusal tests ignore it and look at the field instead.
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    DBase::ResetImportCache();
    return object.ImportText(archive);
}

// The fixture chooses no model. A test that builds a meter opens its terminal project first,
// because a new meter takes its defaults and its supported fields from the terminal that is
// current when it is created.
class MeterObjects : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
};

TEST_F(MeterObjects, NewVuMetersTakeTheDefaultsOfTheirVersion)
{
    // colours tells whether the model has the three colour fields, and so whether their keywords
    // may appear in the exported text.
    struct Case {
        ModelMaker model;
        bool colours;
    };
    const Case cases[] = {{make<ZEV90_100>(), false}, {make<ZEVQ700_100>(), true}, {make<ZEVQ300_100>(), false}};
    for (const Case& c : cases) {
        // The project lives for one pass of the loop and must come before the meter, which reads
        // its defaults from this terminal.
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaVU vu;
        EXPECT_EQ(vu.minValue.GetValue(), 0.0);
        EXPECT_EQ(vu.maxValue.GetValue(), 100.0);
        EXPECT_EQ(vu.scaleDiv.GetValue(), 20.0);
        EXPECT_EQ(vu.scaleTic.GetValue(), 10.0);
        EXPECT_EQ(vu.gain.GetValue(), 1.0);
        EXPECT_EQ(vu.valueForm.GetValue(), DFValueForm::Linear);
        EXPECT_EQ(vu.frame.GetValue(), 1);
        const std::string text = exportOf(vu);
        // Comparing "was found" with the expected flag covers both directions: a colour model must
        // write all three keywords, a monochrome one none of them.
        for (const char* keyword : {"BgColor=", "ScaleColor=", "NeedleColor="})
            EXPECT_EQ(text.find(keyword) != std::string::npos, c.colours) << keyword;
        EXPECT_TRUE(vu.io.BelongsToTextObject());
        EXPECT_TRUE(vu.io.PrintsDatatype());
        // SetDefaultSize is called through the converter of the current model. Both edges count as
        // part of a rectangle, so 93 x 49 is the box from (0, 0) to (92, 48) that the window test
        // below uses.
        GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId)->SetDefaultSize(vu);
        EXPECT_EQ(vu.GetXSize(), 93);
        EXPECT_EQ(vu.GetYSize(), 49);
    }
    // Only the Q700 model has colours, so the comparison with the terminal's own default colours
    // is made for it alone.
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrAnaVU vu;
    EXPECT_EQ(vu.bgColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    EXPECT_EQ(vu.scaleColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    EXPECT_EQ(vu.needleColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    // Without the converter the scale form is linear.
    test::ProjectWithTerminal none(std::make_unique<ZEV50_230>());
    // The Q700 project is still alive here, but the terminal opened last is the current one, so
    // this meter finds no converter. Creating it must still work and leave a usable scale form.
    DGrAnaVU bare;
    EXPECT_EQ(bare.valueForm.GetValue(), DFValueForm::Linear);
    EXPECT_FALSE(bare.IsSupportedByTerminal());
}

TEST_F(MeterObjects, TheVuMetersChecksRunInOrderAndNameTheField)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    using Vu = DGrAnaVU;
    // Turns a pointer to member into a function that finds this field in whichever meter is being
    // checked. The table needs this because it is written before the meter exists, and the failing
    // field is compared by address.
    const auto field = [](auto member) { return [member](Vu& v) -> DDataField* { return &(v.*member); }; };
    auto& family = *GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId);
    // Each row gives a change to a meter, the code expected from the checks and the field they
    // must name; 0 with nullptr means that the meter passes. Rows with two wrong values pin the
    // order, since the check that runs first decides the code.
    expectChecks<Vu>(family, {
        {"valid", [](Vu&) {}, 0, nullptr},
        // The logarithmic form answers 1001, which passes it; the checks after it ran no
        // more, so a logarithmic meter went out with gain 0 or equal limits.
        {"logarithmic", [](Vu& v) { v.valueForm.SetValue(2); }, 0, nullptr},
        {"logarithmic with equal limits",
         [](Vu& v) {
             // The minimum is 0 by default, so a maximum of 0 makes the two limits equal.
             v.valueForm.SetValue(2);
             v.maxValue.SetValue(0);
         },
         1049, field(&Vu::minValue)},
        {"logarithmic with gain 0",
         [](Vu& v) {
             v.valueForm.SetValue(2);
             v.gain.SetValue(0);
         },
         1003, field(&Vu::gain)},
        {"logarithmic with inverted limits",
         [](Vu& v) {
             // A minimum of 200 lies above the default maximum of 100; that is reported as
             // inverted limits, with a code different from that of equal ones.
             v.valueForm.SetValue(2);
             v.minValue.SetValue(200);
         },
         1006, field(&Vu::minValue)},
        {"logarithmic with the division beyond the range",
         [](Vu& v) {
             // The limits span 100 - 0 = 100, so a division of 200 would not fit in once.
             v.valueForm.SetValue(2);
             v.scaleDiv.SetValue(200);
         },
         1050, field(&Vu::scaleDiv)},
        {"bit signal", [](Vu& v) { v.io.SetText("M8192"); }, 1012, field(&Vu::io)},
        {"scale form 3 before the gain",
         [](Vu& v) {
             // Both values are wrong. Code 1005 on the scale form, not 1003 on the gain, shows
             // that the form is checked first.
             v.valueForm.SetValue(3);
             v.gain.SetValue(0);
         },
         1005, field(&Vu::valueForm)},
        {"gain 0", [](Vu& v) { v.gain.SetValue(0); }, 1003, field(&Vu::gain)},
        {"frame 3", [](Vu& v) { v.frame.SetValue(3); }, 1036, field(&Vu::frame)},
        {"needle colour 300", [](Vu& v) { v.needleColor.SetValue(300); }, 1034, field(&Vu::needleColor)},
        {"equal limits", [](Vu& v) { v.maxValue.SetValue(0); }, 1049, field(&Vu::minValue)},
        {"inverted limits", [](Vu& v) { v.minValue.SetValue(200); }, 1006, field(&Vu::minValue)},
        {"division beyond the range", [](Vu& v) { v.scaleDiv.SetValue(200); }, 1050, field(&Vu::scaleDiv)},
    });
    // The fields answer for single values on their own, without the converter's run of checks, and
    // must agree with it: form 2 is allowed, while form 3 and gain 0 are not.
    DGrAnaVU vu;
    EXPECT_TRUE(vu.valueForm.IsValueAllowed(2));
    EXPECT_FALSE(vu.valueForm.IsValueAllowed(3));
    EXPECT_FALSE(vu.gain.IsInRange(0.0));
    // Within a project test a new meter fails because it has no signal yet. Naming the word D8192
    // is the only change made before the same call passes. The test points are cleared at the end
    // so that they do not outlast this test.
    StartProjectTest(true, true);
    EXPECT_FALSE(vu.Check(nullptr));
    vu.io.SetText("D8192");
    EXPECT_TRUE(vu.Check(nullptr));
    ClearTestPoints();
}

// The scale form is written by its keyword, spelled "Logaritm"; the English spelling is
// no value of the table.
TEST_F(MeterObjects, TheLogarithmicFormIsWrittenAsLogaritm)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaVU vu(10, 20);
    vu.valueForm.SetValue(DFValueForm::Logarithmic);
    vu.needleColor.SetValue(9);
    // Two values differ from the defaults, so the comparison after reading cannot succeed merely
    // because both meters are new. Exporting the meter that was read must also give the same text
    // again.
    const std::string text = exportOf(vu);
    EXPECT_NE(text.find("ValueForm=Logaritm\n"), std::string::npos);
    DGrAnaVU read;
    ASSERT_TRUE(importInto(read, text));
    EXPECT_TRUE(read.IsEqualTo(vu));
    EXPECT_EQ(exportOf(read), text);

    // Exactly the 8 letters of "Logaritm" are replaced, so the rest of the section stays readable
    // and only the keyword differs.
    std::string english = text;
    english.replace(english.find("Logaritm"), 8, "Logarithmic");
    DGrAnaVU refused;
    // The answer of the import is not asserted. What counts is that the unknown keyword leaves the
    // form at its default, Linear.
    importInto(refused, english);
    EXPECT_EQ(refused.valueForm.GetValue(), DFValueForm::Linear);
}

TEST_F(MeterObjects, TheVuNeedleWindowLeavesRoomForFrameLabelsAndBase)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    auto& family = *GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId);
    struct Case {
        const char* name;
        bool framed;
        double max;
        GrRect area;
    };
    // Labels "0" and "100": 11 pixels each side, 2 more in a frame; the window's top is
    // 11 below the (framed: inset) top and its bottom a fifth of the height up.
    const Case cases[] = {
        {"framed", true, 100, GrRect(13, 13, 79, 38)},
        {"plain", false, 100, GrRect(11, 11, 81, 39)},
        {"long labels", false, -12345, GrRect(19, 11, 73, 39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrAnaVU vu;
        // The qualified call stores the rectangle as given. The meter's own SetRect would fit it
        // to the arc first and could change the box the expected window is based on.
        vu.DGrObject::SetRect(GrRect(0, 0, 92, 48));
        vu.frame.SetValue(c.framed ? 1 : 0);
        vu.maxValue.SetValue(c.max);
        GrRect area;
        family.GetNeedleArea(vu, area);
        expectRect(area, c.area.Left(), c.area.Top(), c.area.Right(), c.area.Bottom());
    }
    // 68 x 0.88235295 = 60.0000006; 17 x 15/17 = 15 exactly.
    EXPECT_EQ(VuRadius(100, 32), 60);
    EXPECT_EQ(VuRadius(17, 0), 15);
}

TEST_F(MeterObjects, TheVuMeterGrowsUntilItsArcFitsTheWindow)
{
    // Root: a framed meter is widened to 6 x 3 + 16 = 34 pixels, then grown downwards
    // until the window's bottom lies below its top + r + Sin(r + 2, 708) + 2 = 25.
    test::ProjectWithTerminal root(std::make_unique<ZEV90_100>());
    // With the left edge at 10 and the right at 43 the window runs from x = 23 to 30, so r = 7 x
    // 15/17 = 6. Its top is 23 and Sin(8, 708) is -6, hence 23 + 6 - 6 + 2 = 25. A bottom edge of
    // 30 puts the window's bottom at 28 - 16 / 5 = 25, which is not enough; 31 gives 29 - 17 / 5 =
    // 26.
    DGrAnaVU vu;
    vu.SetRect(GrRect(10, 10, 20, 20));
    expectRect(rectOf(vu), 10, 10, 43, 31);
    // At the display's bottom the meter grows upwards instead.
    const int32_t bottom = DisplayHeightOf(*GetCurrentTerminal()) - 1;
    // The same 34 x 22 pixels come out as above, but the bottom edge stays where it is and the top
    // moves up by 11 rows.
    vu.SetRect(GrRect(10, bottom - 10, 20, bottom));
    expectRect(rectOf(vu), 10, bottom - 21, 43, bottom);

    // Q700: a framed meter is widened to 6 x 3 + 22 = 40 pixels; the height is the least
    // whose window holds the arc, and the label font follows the window.
    test::ProjectWithTerminal later(std::make_unique<ZEVQ700_100>());
    DGrAnaVU q700;
    q700.SetRect(GrRect(10, 10, 20, 20));
    const GrRect fitted = rectOf(q700);
    EXPECT_EQ(fitted.Width(), 40);
    // Works out the fit from the raster layout itself instead of from fixed numbers. The input
    // repeats what the new meter holds (framed, maximum 100, labels every 20) and must follow if
    // those defaults change. The comparison is strict: an arc that ends on the window's bottom row
    // does not fit.
    const auto arcFits = [](const GrRect& rect) {
        VuLayoutInput input;
        input.box = BoxOf(rect);
        input.frame = true;
        input.max = 100;
        input.labelStep = 20;
        LayoutBox window;
        uint32_t font = 0;
        RasterQ700::VuLayout(input, window, font);
        const int32_t r = VuRadius(window.x2, window.x1);
        return window.y1 + RasterQ700::Sin(static_cast<int16_t>(r + 2), 708) + r + 2 < window.y2;
    };
    EXPECT_TRUE(arcFits(fitted));
    // Taking one row away must break the fit; together with the check before it, this proves that
    // the height found is the least possible one.
    GrRect lower = fitted;
    --lower.bottomRight.y;
    EXPECT_FALSE(arcFits(lower));
    EXPECT_EQ(LabelFontIndex(*GetCurrentTerminal(), q700), 0);
}

TEST_F(MeterObjects, ThePrintOutsSummariseOrListTheFields)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    test::NoLayout layout;
    PrintRange range;
    DGrAnaVU vu(10, 20);
    // An offset and a gain other than the defaults make both parts of the formula appear as
    // "5+2*X"; with offset 0 the summary shows the product alone.
    vu.offset.SetValue(5);
    vu.gain.SetValue(2);
    // The canvas decides the layout: the table canvas receives one summary row, the print canvas
    // the list of fields.
    TableCanvas row;
    ASSERT_TRUE(vu.PrintBody(row, layout, range));
    EXPECT_EQ(row.lines, std::vector<std::string>({"VU METER\t[ 10, 20]\t\t0 - 100 5+2*X\t"}));
    test::PrintCanvas page;
    ASSERT_TRUE(vu.PrintBody(page, layout, range));
    // Only the last six lines are compared, so what is printed ahead of them may change freely.
    // The page must hold at least six lines for this range to be valid.
    const std::vector<std::string> tail(page.lines.end() - 6, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Scale division\t: 20", "Scale ticks\t: 10", "Minimum value\t: 0",
                                              "Maximum value\t: 100", "Offset\t: 5", "Gain\t: 2"}));
}

TOGrAnaSMeter& meterConverter()
{
    // Looks the converter up anew at each call, so it belongs to the terminal current at that
    // moment. The result is dereferenced unchecked: call this only while a model that has a
    // speedometer is open.
    return *GetFamilyConverter<TOGrAnaSMeter>(DGrAnaSMeter::kTypeId);
}

TEST_F(MeterObjects, NewSpeedometersTakeTheDefaultsOfTheirVersion)
{
    // bars tells whether the model has the bar fields. barColours is compared on every model,
    // since the object holds these values even where the fields are not supported.
    struct Case {
        ModelMaker model;
        int32_t frame;
        bool colours;
        bool bars;
        uint32_t barColours[3];
    };
    // The TAVIRO41 model has bars as the TAVIRO70 does, but starts them with its own colours 0, 7,
    // 0.
    const Case cases[] = {
        {make<ZEV90_100>(), 0, false, false, {11, 15, 12}},
        {make<ZEVQ700_100>(), 1, true, false, {11, 15, 12}},
        {make<ZEVQ300_100>(), 0, false, false, {11, 15, 12}},
        {make<TAVIRO70_420>(), 1, true, true, {11, 15, 12}},
        {make<TAVIRO41_420>(), 1, true, true, {0, 7, 0}},
    };
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaSMeter meter;
        EXPECT_EQ(meter.angle.GetValue(), 300u);
        EXPECT_EQ(meter.maxValue.GetValue(), 100.0);
        EXPECT_EQ(meter.scaleDiv.GetValue(), 20.0);
        EXPECT_EQ(meter.scaleTic.GetValue(), 10.0);
        EXPECT_EQ(meter.barValue1.GetValue(), 10.0);
        EXPECT_EQ(meter.barValue2.GetValue(), 90.0);
        EXPECT_FALSE(meter.showBar.GetValue());
        EXPECT_EQ(meter.indicator.GetValue(), DGrAnaSMeter::kNeedle);
        EXPECT_EQ(meter.frame.GetValue(), c.frame);
        EXPECT_EQ(meter.barColor1.GetValue(), c.barColours[0]);
        EXPECT_EQ(meter.barColor2.GetValue(), c.barColours[1]);
        EXPECT_EQ(meter.barColor3.GetValue(), c.barColours[2]);
        EXPECT_EQ(meter.needleColor.IsSupported(), c.colours);
        EXPECT_EQ(meter.showBar.IsSupported(), c.bars);
        EXPECT_EQ(meter.indicator.IsSupported(), c.bars);
        EXPECT_FALSE(meter.SupportsSizeFunc());
        // The new meter's rectangle is the one its dial covers.
        GrRect rect = rectOf(meter);
        GrPoint centre;
        int32_t radius = 0;
        // From rectangle to centre and radius and back again: the result must be the same
        // rectangle, otherwise a meter would drift or change size whenever it is converted.
        ASSERT_TRUE(meterConverter().GetCentre(meter, rect, centre, radius));
        GrRect covered;
        ASSERT_TRUE(meterConverter().GetRectFromCentre(meter, covered, centre, radius));
        EXPECT_EQ(covered, rect);
        meterConverter().SetDefaultSize(meter);
        EXPECT_EQ(meter.GetXSize(), 64);
        EXPECT_EQ(meter.GetYSize(), 64);
    }
}

TEST_F(MeterObjects, TheSpeedometersChecksRunInOrderAndNameTheField)
{
    test::InternDriverProject project(std::make_unique<TAVIRO70_420>(), true);
    using Meter = DGrAnaSMeter;
    const auto field = [](auto member) { return [member](Meter& m) -> DDataField* { return &(m.*member); }; };
    // Read as in the VU meter's table. The huge maximum of 4e38 lies above the largest 32-bit
    // float, about 3.4e38.
    expectChecks<Meter>(meterConverter(), {
        {"valid", [](Meter&) {}, 0, nullptr},
        {"bit signal", [](Meter& m) { m.io.SetText("M8192"); }, 1012, field(&Meter::io)},
        {"gain 0 before the limits",
         [](Meter& m) {
             // With the maximum at 0 the limits are equal too, which alone would give 1049; 1003
             // shows that the gain comes first.
             m.gain.SetValue(0);
             m.maxValue.SetValue(0);
         },
         1003, field(&Meter::gain)},
        {"huge maximum", [](Meter& m) { m.maxValue.SetValue(4e38); }, 1042, field(&Meter::maxValue)},
        {"frame 3", [](Meter& m) { m.frame.SetValue(3); }, 1036, field(&Meter::frame)},
        {"scale colour 300", [](Meter& m) { m.scaleColor.SetValue(300); }, 1034, field(&Meter::scaleColor)},
        {"equal limits", [](Meter& m) { m.maxValue.SetValue(0); }, 1049, field(&Meter::minValue)},
        {"inverted limits", [](Meter& m) { m.minValue.SetValue(200); }, 1006, field(&Meter::minValue)},
        {"division beyond the range", [](Meter& m) { m.scaleDiv.SetValue(200); }, 1050, field(&Meter::scaleDiv)},
        // The angle and the bars are left to their own tests.
        {"angle 0", [](Meter& m) { m.angle.SetValue(0); }, 0, nullptr},
        {"bar colour 300", [](Meter& m) { m.barColor1.SetValue(300); }, 0, nullptr},
    });
    DGrAnaSMeter meter;
    struct AngleCase {
        uint32_t angle;
        int32_t code;
    };
    // The values lie on both sides of each end of the allowed range, 1 to 360. Too small and too
    // large have different codes, and the field's own IsInRange must agree with CheckAngle on
    // each.
    for (const AngleCase& c : {AngleCase {0, 1005}, AngleCase {1, 0}, AngleCase {360, 0}, AngleCase {361, 1004}}) {
        meter.angle.SetValue(c.angle);
        EXPECT_EQ(meterConverter().CheckAngle(meter.angle), c.code) << c.angle;
        EXPECT_EQ(meter.angle.IsInRange(c.angle), c.code == 0) << c.angle;
    }
    // Colour 300 passed the converter's checks above, yet the field itself refuses it. 1e-38 is
    // refused as a bar value although it is not 0: it is smaller than the smallest normal 32-bit
    // float, about 1.18e-38.
    EXPECT_FALSE(meter.barColor2.IsInRange(300));
    EXPECT_TRUE(meter.indicator.IsValueAllowed(2));
    EXPECT_FALSE(meter.barValue1.IsInRange(1e-38));
    StartProjectTest(true, true);
    EXPECT_FALSE(meter.Check(nullptr));
    meter.io.SetText("D8192");
    EXPECT_TRUE(meter.Check(nullptr));
    ClearTestPoints();
}

TEST_F(MeterObjects, TheBarColoursAreWrittenOnlyWhileTheBarsAreShown)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGrAnaSMeter meter(10, 20);
    // Set while the bars are hidden: the object keeps the 5 without writing it, and it appears in
    // the text once ShowBar is turned on.
    meter.barColor2.SetValue(5);
    std::string text = exportOf(meter);
    EXPECT_EQ(text.find("BarColor"), std::string::npos);
    EXPECT_NE(text.find("\nShowBar=FALSE\n"), std::string::npos);
    meter.showBar.SetValue(true);
    meter.indicator.SetValue(DGrAnaSMeter::kBoth);
    text = exportOf(meter);
    const size_t showBar = text.find("\nShowBar=TRUE\n");
    ASSERT_NE(showBar, std::string::npos);
    EXPECT_NE(text.find("\nIndicator=Both\n"), std::string::npos);
    EXPECT_NE(text.find("\nBarValue1=10\n"), std::string::npos);
    EXPECT_NE(text.find("\nBarValue2=90\n"), std::string::npos);
    // The order in the text matters: the reader knows the bar colours only after it has read
    // ShowBar=TRUE, so they must be written behind it.
    EXPECT_GT(text.find("\nBarColor1=11\n"), showBar);
    EXPECT_GT(text.find("\nBarColor2=5\n"), showBar);
    EXPECT_GT(text.find("\nBarColor3=12\n"), showBar);
    DGrAnaSMeter read;
    ASSERT_TRUE(importInto(read, text));
    EXPECT_TRUE(read.IsEqualTo(meter));
    EXPECT_EQ(exportOf(read), text);
    // A bar colour before "ShowBar=TRUE" is no field of the meter.
    std::string early = text;
    // The line is taken out before it is put back, so the text holds it just once, ahead of
    // ShowBar. The 12 characters are "BarColor2=5" and its line end.
    early.erase(early.find("BarColor2=5\n"), 12);
    early.insert(early.find("ShowBar=TRUE\n"), "BarColor2=5\n");
    DGrAnaSMeter refused;
    importInto(refused, early);
    // 15 is this model's default for the second bar colour: the 5 that came too early was not
    // taken.
    EXPECT_EQ(refused.barColor2.GetValue(), 15u);

    // Where the model has no bars, none are written whatever ShowBar holds.
    test::ProjectWithTerminal q700(std::make_unique<ZEVQ700_100>());
    DGrAnaSMeter plain;
    // The value can be set even on a model without the field, so the export has to ask the model
    // and not just the value.
    plain.showBar.SetValue(true);
    text = exportOf(plain);
    EXPECT_EQ(text.find("BarColor"), std::string::npos);
    EXPECT_EQ(text.find("ShowBar"), std::string::npos);
    // Nor the values where the segments meet, nor what shows the value.
    EXPECT_EQ(text.find("BarValue"), std::string::npos);
    EXPECT_EQ(text.find("Indicator"), std::string::npos);
}

TEST_F(MeterObjects, TheDialsArcIsCentredOnTheTop)
{
    struct Case {
        int32_t span;
        int32_t start;
        int32_t end;
    };
    // 360 degrees would end where it starts: the end is pulled back by 3; so is 0.
    for (const Case& c : {Case {300, 360, 180}, Case {270, 405, 135}, Case {180, 540, 1080}, Case {360, 270, 267},
                          Case {0, 810, 807}}) {
        // Three units make a degree, so 1080 is a full turn and 810 points to the top. Start is
        // 810 - 3 x span / 2 and end is 810 + 3 x span / 2, less 1080 when beyond it. For 300: 810
        // - 450 = 360 and 1260 - 1080 = 180. For 180 the end is exactly 1080 and stays.
        const MeterArc arc(c.span);
        EXPECT_EQ(arc.start, c.start) << c.span;
        EXPECT_EQ(arc.end, c.end) << c.span;
    }
    // Radius 30 about (100, 60): Sin(30, 270) = 983010 >> 15 = 29, so the bottom lies
    // 30 - 29 + 1 below the start point; from 180 degrees on the box is the whole width.
    struct BoxCase {
        int32_t span;
        bool framed;
        LayoutBox box;
    };
    // The frame adds 4 pixels on each side: 70 becomes 66 and 91 becomes 95.
    for (const BoxCase& c : {BoxCase {360, false, {70, 30, 130, 91}}, BoxCase {360, true, {66, 26, 134, 95}},
                             BoxCase {180, false, {70, 30, 130, 63}}}) {
        LayoutBox box;
        LegacyRasterRenderer::MeterLayout(100, 60, 30, c.span, c.framed, box.x1, box.y1, box.x2, box.y2);
        EXPECT_EQ(box, c.box) << c.span;
    }
    EXPECT_EQ(LegacyRasterRenderer::Sin(30, 270), 29);
    // Negative results are cut towards zero as positive ones are: shifting -983010 right by 15
    // would give -30, and the dial would be lopsided by a pixel.
    EXPECT_EQ(LegacyRasterRenderer::Sin(30, 810), -29);
    EXPECT_EQ(LegacyRasterRenderer::Cos(30, 540), -29);
}

TEST_F(MeterObjects, TheRootOutlineMustLieOnTheOldestDisplay)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    DGrAnaSMeter meter;
    meter.angle.SetValue(360);
    // Stored without the meter's own fitting, so the outline is worked out from exactly the box
    // that a 360 degree dial of radius 30 about (100, 60) covers.
    meter.DGrObject::SetRect(GrRect(70, 30, 130, 91));
    GrRect outline;
    ASSERT_TRUE(meterConverter().GetOutline(meter, outline));
    EXPECT_EQ(outline, GrRect(70, 30, 130, 91));
    GrPoint centre;
    int32_t radius = 0;
    ASSERT_TRUE(meterConverter().GetCentre(meter, GrRect(70, 30, 130, 91), centre, radius));
    EXPECT_EQ(centre, GrPoint(100, 60));
    EXPECT_EQ(radius, 30);
    // A meter beyond that display's right edge has no outline.
    meter.SetX(200);
    // Confirms that SetX moved the whole meter and kept its width of 60 from edge to edge, so the
    // refusal below is due to the position alone.
    ASSERT_EQ(meter.GetRight(), 260);
    EXPECT_FALSE(meterConverter().GetOutline(meter, outline));
}

TEST_F(MeterObjects, TheSpeedometerFitsItsDialOnTheScreen)
{
    for (const ModelMaker& model : {make<ZEV90_100>(), make<ZEVQ700_100>(), make<TAVIRO70_420>()}) {
        test::ProjectWithTerminal project(model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        const int32_t width = DisplayWidthOf(*GetCurrentTerminal());
        const int32_t height = DisplayHeightOf(*GetCurrentTerminal());
        DGrAnaSMeter meter;
        // Too small: raised to room for the labels ("100" and a cell, each side), the
        // rectangle of the dial stored; the dial grows about its centre.
        meter.SetRect(GrRect(10, 10, 13, 13));
        GrRect fitted = rectOf(meter);
        // Two sides with four cells of 5 pixels each: three for "100" and one spare.
        EXPECT_GE(fitted.Width(), 2 * 5 * 4);
        EXPECT_LE(fitted.Left(), 10);
        GrPoint centre;
        int32_t radius = 0;
        // The stored rectangle must be the one its own dial covers; otherwise the next conversion
        // would move the meter again.
        ASSERT_TRUE(meterConverter().GetCentre(meter, fitted, centre, radius));
        GrRect covered;
        ASSERT_TRUE(meterConverter().GetRectFromCentre(meter, covered, centre, radius));
        EXPECT_EQ(covered, fitted);
        // Far off the screen: moved onto it.
        meter.SetRect(GrRect(width + 50, height + 50, width + 110, height + 110));
        fitted = rectOf(meter);
        // Right and bottom edges belong to the rectangle, so the last column allowed is width - 1
        // and the last row height - 1.
        EXPECT_LE(fitted.Right(), width - 1);
        EXPECT_LE(fitted.Bottom(), height - 1);
        EXPECT_GE(fitted.Left(), 0);
        EXPECT_GE(fitted.Top(), 0);
        // Larger than the screen: the dial shrinks until it fits.
        meter.SetRect(GrRect(0, 0, 3 * width, 3 * height));
        fitted = rectOf(meter);
        EXPECT_LE(fitted.Width(), width);
        EXPECT_LE(fitted.Height(), height);
    }
}

TEST_F(MeterObjects, TheSpeedometersPrintOutsShowTheIndicator)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    test::NoLayout layout;
    PrintRange range;
    DGrAnaSMeter meter(10, 20);
    TableCanvas row;
    ASSERT_TRUE(meter.PrintBody(row, layout, range));
    // An offset of 0 is left out of the formula in the summary row, while the list below still
    // prints it on a line of its own.
    EXPECT_EQ(row.lines, std::vector<std::string>({"SPEEDOMETER\t[ 10, 20]\t\t0 - 100 1*X\t"}));
    test::PrintCanvas page;
    ASSERT_TRUE(meter.PrintBody(page, layout, range));
    // The indicator is listed although this model does not support the field; it then shows the
    // default, Needle. The frame's default of 1 is printed as Raised.
    const std::vector<std::string> tail(page.lines.end() - 9, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Scale division\t: 20", "Scale ticks\t: 10", "Minimum value\t: 0",
                                              "Maximum value\t: 100", "Angle\t: 300", "Offset\t: 0", "Gain\t: 1",
                                              "Indicator\t: Needle", "\tFrame\t: Raised"}));
}

} // namespace
} // namespace td
