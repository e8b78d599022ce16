// The bar graph, the slide and the analog fill point with their converters on a model of
// each version: the defaults of a new object, which fields each model has, the checks in
// their order with the failing field, the bar's and the slide's areas and fitting, the fill
// point's hit test and handles, and both print layouts.

#include "compiler/GraphicObjectChecks.h"
#include "compiler/graphics/TOGrAnaBar.h"
#include "compiler/graphics/TOGrAnaFill.h"
#include "compiler/graphics/TOGrAnaSlide.h"
#include "core/TextArchive.h"
#include "driverhost/ProjectTest.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/DProject.h"
#include "project/ProjectFixture.h"
#include "render/BarSlideLayouts.h"
#include "support/InternDriverProject.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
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
using test::rectOf;
using test::TableCanvas;

// Looks the converter up afresh on each call, so the reference is the one for the project that is
// current at that moment. Call it after the test has built its project, and don't carry the result
// over to the next model of a loop.
template <class Family>
Family& converterOf(int32_t typeId)
{
    auto* family = GetFamilyConverter<Family>(typeId);
    // EXPECT_NE rather than ASSERT_NE, because the ASSERT macros return void and can't be used in
    // a function that returns a reference.
    EXPECT_NE(family, nullptr);
    return *family;
}

TOGrAnaBar& barConverter()
{
    return converterOf<TOGrAnaBar>(DGrAnaBar::kTypeId);
}

TOGrAnaSlide& slideConverter()
{
    return converterOf<TOGrAnaSlide>(DGrAnaSlide::kTypeId);
}

// Leaves out the terminal on purpose: each test builds its own project with the model whose
// converter version it examines. Tests that resolve signal addresses such as D8192 or M8192 use
// InternDriverProject; the purely geometric ones make do with ProjectWithTerminal.
class ScaleObjects : public test::ProjectTest {
protected:
    void SetUp() override
    {
        // An override replaces the base set-up, so it has to be called explicitly, and it comes
        // before the two steps that build on it.
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
};

TEST_F(ScaleObjects, NewObjectsTakeTheDefaultsOfTheirVersion)
{
    // Holds just the defaults that differ between versions; the ones all three models share are
    // written out in the loop.
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        int32_t barDirection;
        int32_t barFrame;
        int32_t slideDirection;
    };
    // The Q300 stands apart with bar direction 3 and slide direction 2, where the other two start
    // at 1. The Q700 is the one whose new bar has frame 1.
    const Case cases[] = {{[] { return std::make_unique<ZEV90_100>(); }, 1, 0, 1},
                          {[] { return std::make_unique<ZEVQ700_100>(); }, 1, 1, 1},
                          {[] { return std::make_unique<ZEVQ300_100>(); }, 3, 0, 2}};
    for (const Case& c : cases) {
        // The project has to exist before the objects: a new bar or slide takes its defaults from
        // the current terminal at construction. Both are declared after it in the loop body, so
        // they are destroyed before it.
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaBar bar;
        EXPECT_EQ(bar.minValue.GetValue(), 0.0);
        EXPECT_EQ(bar.maxValue.GetValue(), 100.0);
        EXPECT_EQ(bar.scaleDiv.GetValue(), 20.0);
        EXPECT_EQ(bar.scaleTic.GetValue(), 10.0);
        EXPECT_EQ(bar.gain.GetValue(), 1.0);
        EXPECT_TRUE(bar.scale.GetValue());
        EXPECT_TRUE(bar.box.GetValue());
        EXPECT_EQ(bar.indicator.GetValue(), DGrAnaBar::kNoIndicator);
        EXPECT_EQ(bar.direction.GetValue(), c.barDirection);
        EXPECT_EQ(bar.frame.GetValue(), c.barFrame);
        DGrAnaSlide slide;
        EXPECT_EQ(slide.maxValue.GetValue(), 100.0);
        EXPECT_EQ(slide.scaleDiv.GetValue(), 20.0);
        EXPECT_FALSE(slide.man.GetValue());
        // Unlike the bar's, the slide's default frame is the same on all three models.
        EXPECT_EQ(slide.frame.GetValue(), 1);
        EXPECT_EQ(slide.direction.GetValue(), c.slideDirection);
    }
    // The colour defaults are compared with what the terminal itself reports, so a change to a
    // model's palette needs no change here.
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrAnaBar bar;
    EXPECT_EQ(bar.bgColor.GetValue(), uint32_t(terminal.GetDefaultBgColor()));
    EXPECT_EQ(bar.scaleColor.GetValue(), uint32_t(terminal.GetDefaultTextColor()));
    EXPECT_EQ(bar.fillColor.GetValue(), uint32_t(terminal.GetDefaultFillColor()));
    DGrAnaSlide slide;
    EXPECT_EQ(slide.buttonColor.GetValue(), uint32_t(terminal.GetDefaultButtonColor()));
    // The constructor takes a position and no size; the point always starts as a single pixel, and
    // its larger hit square is worked out from that.
    DGrAnaFill fill(7, 9);
    EXPECT_EQ(fill.GetXSize(), 1);
    EXPECT_EQ(fill.GetYSize(), 1);
    EXPECT_TRUE(fill.io.IsEmpty());
    // A new bar's default size follows its direction; a slide's too.
    barConverter().SetDefaultSize(bar);
    // The bar still has direction 1, the Q700 default, so the long side is the vertical one.
    EXPECT_EQ(bar.GetXSize(), 45);
    EXPECT_EQ(bar.GetYSize(), 100);
    // The direction must be set before SetDefaultSize, which reads it: to the right the long side
    // is the width, 120 by 35.
    slide.direction.SetValue(DGrAnaSlide::kRight);
    slideConverter().SetDefaultSize(slide);
    EXPECT_EQ(slide.GetXSize(), 120);
    EXPECT_EQ(slide.GetYSize(), 35);
}

// A new bar takes the project's pattern, whatever the converter's defaults say.
TEST_F(ScaleObjects, ANewBarTakesTheProjectsPattern)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    // Set before the bar is constructed, since the constructor is where the project's pattern is
    // picked up.
    GetCurrentProject()->pattern.SetValue(2);
    DGrAnaBar bar;
    EXPECT_EQ(bar.pattern.GetValue(), 2);
    DFPattern pattern;
    pattern.SetValue(1);
    // Clears the mark left by construction, so that IsModified below can be true only through
    // SetPattern.
    bar.SetModified(false);
    EXPECT_TRUE(bar.SetPattern(pattern));
    EXPECT_TRUE(bar.IsModified());
    EXPECT_EQ(bar.pattern.GetValue(), 1);
}

// Each model writes the fields it has: colours on a colour Q700, the pattern on the others.
TEST_F(ScaleObjects, ColoursAndPatternFollowTheModel)
{
    // The two flags are opposites in all three rows: a model has either the colours or the
    // pattern.
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        bool colours;
        bool pattern;
    };
    const Case cases[] = {{[] { return std::make_unique<ZEV90_100>(); }, false, true},
                          {[] { return std::make_unique<ZEVQ700_100>(); }, true, false},
                          {[] { return std::make_unique<ZEVQ300_100>(); }, false, true}};
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaBar bar;
        // The export serves as the probe for field support: the name followed by "=" appears in
        // the text just when the model has the field.
        const std::string text = exportOf(bar);
        EXPECT_EQ(text.find("FillColor=") != std::string::npos, c.colours);
        EXPECT_EQ(text.find("ScaleColor=") != std::string::npos, c.colours);
        EXPECT_EQ(text.find("Pattern=") != std::string::npos, c.pattern);
        DGrAnaSlide slide;
        EXPECT_EQ(exportOf(slide).find("ButtonColor=") != std::string::npos, c.colours);
    }
}

// Each row breaks a valid bar in one way and gives the expected code, 0 for a pass, and the field
// to blame. Where two values are wrong at once, the row fixes which check comes first.
TEST_F(ScaleObjects, TheBarsChecksRunInOrderAndNameTheField)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    using Bar = DGrAnaBar;
    // Turns a pointer to member into a function that finds that field in whichever bar it is
    // handed, so the table can name fields before a bar exists. The fields have different types;
    // the explicit return type converts them all to the common base pointer.
    const auto field = [](auto member) { return [member](Bar& b) -> DDataField* { return &(b.*member); }; };
    // The limits are compared after the single values. Maximum 0 equals the default minimum 0 and
    // gives 1049, minimum 200 lies above the default maximum 100 and gives 1006, and both blame
    // minValue. The offset 1e-38 and the maximum 4e38 lie just outside what a normal
    // single-precision number holds, about 1.18e-38 to 3.4e38.
    expectChecks<Bar>(barConverter(), {
        {"valid", [](Bar&) {}, 0, nullptr},
        {"bit signal", [](Bar& b) { b.io.SetText("M8192"); }, 1012, field(&Bar::io)},
        {"direction 5", [](Bar& b) { b.direction.SetValue(5); }, 1005, field(&Bar::direction)},
        {"indicator before gain",
         [](Bar& b) {
             // Both values are wrong here, and on its own the gain would give 1003. The expected
             // 1005 on the indicator shows that the indicator is looked at first.
             b.indicator.SetValue(0);
             b.gain.SetValue(0);
         },
         1005, field(&Bar::indicator)},
        {"tiny offset", [](Bar& b) { b.offset.SetValue(1e-38); }, 1041, field(&Bar::offset)},
        {"gain 0", [](Bar& b) { b.gain.SetValue(0); }, 1003, field(&Bar::gain)},
        {"huge maximum", [](Bar& b) { b.maxValue.SetValue(4e38); }, 1042, field(&Bar::maxValue)},
        {"colour", [](Bar& b) { b.fillColor.SetValue(300); }, 1034, field(&Bar::fillColor)},
        {"equal limits", [](Bar& b) { b.maxValue.SetValue(0); }, 1049, field(&Bar::minValue)},
        {"inverted limits", [](Bar& b) { b.minValue.SetValue(200); }, 1006, field(&Bar::minValue)},
        {"division beyond the range", [](Bar& b) { b.scaleDiv.SetValue(200); }, 1050, field(&Bar::scaleDiv)},
        {"tic beyond the division",
         [](Bar& b) {
             // A division of 10 fits the range 0 to 100, so the division's own check passes and
             // the tic of 20 is what fails, being larger than the division.
             b.scaleDiv.SetValue(10);
             b.scaleTic.SetValue(20);
         },
         1064, field(&Bar::scaleTic)},
        {"no scale",
         [](Bar& b) {
             // Division and tic are both cleared, as the default tic of 10 would otherwise remain
             // beside a division of 0. Zero means no scale and is accepted.
             b.scaleDiv.SetValue(0);
             b.scaleTic.SetValue(0);
         },
         0, nullptr},
        {"left", [](Bar& b) { b.direction.SetValue(DGrAnaBar::kLeft); }, 0, nullptr},
    });
    // The same limits asked of the fields directly, without the converter's walk. Zero is refused
    // for the gain but fine for the offset, whose lower bound concerns tiny values other than
    // zero.
    DGrAnaBar bar;
    EXPECT_FALSE(bar.gain.IsInRange(0.0));
    EXPECT_TRUE(bar.offset.IsInRange(0.0));
    EXPECT_FALSE(bar.offset.IsInRange(1e-38));
    // The bar has four directions, 1 to 4; the slide further down has two.
    EXPECT_TRUE(bar.direction.IsValueAllowed(4));
    EXPECT_FALSE(bar.direction.IsValueAllowed(5));
    // A bar without a signal fails the project check with 1031; with one it passes.
    StartProjectTest(true, true);
    EXPECT_FALSE(bar.Check(nullptr));
    // The signal is the one thing changed between the two calls, so the different result comes
    // from it alone.
    bar.io.SetText("D8192");
    EXPECT_TRUE(bar.Check(nullptr));
    ClearTestPoints();
}

// Same table form as for the bar, on a model of another line. The minimum of 101 against the
// default maximum of 100 shows that a limit inverted by one is already refused with 1006.
TEST_F(ScaleObjects, TheSlidesChecksRunInOrderAndNameTheField)
{
    test::InternDriverProject project(std::make_unique<TAVIRO70_420>(), true);
    using Slide = DGrAnaSlide;
    // The slide's counterpart of the bar's helper: it picks the named field out of the slide under
    // test.
    const auto field = [](auto member) { return [member](Slide& s) -> DDataField* { return &(s.*member); }; };
    expectChecks<Slide>(slideConverter(), {
        {"valid", [](Slide&) {}, 0, nullptr},
        {"bit signal", [](Slide& s) { s.io.SetText("M8192"); }, 1012, field(&Slide::io)},
        {"direction 3", [](Slide& s) { s.direction.SetValue(3); }, 1005, field(&Slide::direction)},
        {"gain 0", [](Slide& s) { s.gain.SetValue(0); }, 1003, field(&Slide::gain)},
        {"security level 9", [](Slide& s) { s.securityLevel.SetValue(9); }, 1035, field(&Slide::securityLevel)},
        {"equal limits", [](Slide& s) { s.maxValue.SetValue(0); }, 1049, field(&Slide::minValue)},
        {"inverted limits", [](Slide& s) { s.minValue.SetValue(101); }, 1006, field(&Slide::minValue)},
        {"division beyond the range", [](Slide& s) { s.scaleDiv.SetValue(200); }, 1050, field(&Slide::scaleDiv)},
    });
    DGrAnaSlide slide;
    EXPECT_FALSE(slide.direction.IsValueAllowed(3));
    // Up and Right are the two choices. Left is a valid direction for a bar but is refused as a
    // keyword here.
    EXPECT_EQ(slide.direction.GetChoiceCount(), 2);
    EXPECT_TRUE(slide.direction.SetFromKeyword("Right"));
    EXPECT_FALSE(slide.direction.SetFromKeyword("Left"));
}

TEST_F(ScaleObjects, TheFillPointsSignalMustBeAWord)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    TOGrAnaFill& family = converterOf<TOGrAnaFill>(DGrAnaFill::kTypeId);
    DGrAnaFill fill;
    // CheckAll reports through this reference which field failed. The comparison below is by
    // address, so it must be the field of this very object and not an equal one.
    DDataField* failing = nullptr;
    // A new fill point has no signal, and the converter's check lets the empty one pass.
    EXPECT_EQ(family.CheckAll(fill, failing), 0);
    fill.io.SetText("M8192");
    EXPECT_EQ(family.CheckAll(fill, failing), 1012);
    EXPECT_EQ(failing, &fill.io);
    // The field's own test reaches the same verdict as the converter.
    EXPECT_FALSE(fill.io.IsValidIO(fill.io));
}

// The bar's area inside frame, marks and labels on the oldest generation.
TEST_F(ScaleObjects, TheBarsAreaLeavesRoomForFrameMarksAndLabels)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    // The expected area is given as inclusive corners. A scaleDiv of 0 with scale switched on
    // means marks without labels.
    struct Case {
        const char* name;
        int32_t direction;
        int32_t frame;
        int32_t indicator;
        bool scale;
        double scaleDiv;
        GrRect area;
    };
    // The rectangle is (10, 20)-(129, 69); labels "0", "100", "20": n = 3.
    const Case cases[] = {
        // 3 + 7 off each side, the top 5 + 5 + 4 down, the bottom 5 + 7 up.
        {"framed horizontal with marks", DGrAnaBar::kRight, 1, 2, true, 20, GrRect(20, 34, 119, 57)},
        {"plain horizontal", DGrAnaBar::kLeft, 0, 1, false, 20, GrRect(10, 20, 129, 69)},
        {"framed vertical", DGrAnaBar::kUp, 2, 1, true, 20, GrRect(34, 28, 124, 61)},
        {"vertical marks without labels", DGrAnaBar::kDown, 0, 3, true, 0, GrRect(10, 22, 122, 67)},
    };
    // The last row shows what is left once the labels go: the right edge still gives up 7 pixels,
    // 129 to 122, and top and bottom 2 each, 20 to 22 and 69 to 67.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrAnaBar bar;
        // The qualified call stores the rectangle unchanged. The bar's own SetRect may move or
        // enlarge it first, and the expected areas would then no longer start from (10, 20)-(129,
        // 69).
        bar.DGrObject::SetRect(GrRect(10, 20, 129, 69));
        bar.direction.SetValue(c.direction);
        bar.frame.SetValue(c.frame);
        bar.indicator.SetValue(c.indicator);
        bar.scale.SetValue(c.scale);
        bar.scaleDiv.SetValue(c.scaleDiv);
        GrRect area;
        ASSERT_TRUE(barConverter().GetBarRect(bar, area));
        expectRect(area, c.area.Left(), c.area.Top(), c.area.Right(), c.area.Bottom());
    }
}

// Indicator marks reach one pixel beyond the bar's ends and must stay on the screen.
TEST_F(ScaleObjects, IndicatorMarksWidenTheExtentAndStayOnTheScreen)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    // Taken from the display, so the expected edges follow the model's screen.
    const int32_t height = GetCurrentTerminal()->GetDisplay()->GetHeight();
    DGrAnaBar bar;
    // Must come before SetRect, which reserves the extra pixel only when the bar has indicator
    // marks.
    bar.indicator.SetValue(DGrAnaBar::kMinMaxIndicator);
    bar.SetRect(GrRect(10, 0, 50, height + 5));
    // The top moves from 0 to 1 and the bottom from height + 5 to height - 2. One pixel of marks
    // at either end then reaches rows 0 and height - 1, the first and last of the screen.
    expectRect(rectOf(bar), 10, 1, 50, height - 2);
    GrRect extent;
    bar.GetExtent(extent);
    expectRect(extent, 10, 0, 50, height - 1);
    // Changing the direction doesn't fit the rectangle again. It stays at 10 to 50 by 1 to height
    // - 2, and just the extent turns, now one pixel wider to the left and right.
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.GetExtent(extent);
    expectRect(extent, 9, 1, 51, height - 2);
    // Without marks the rectangle is taken as it is.
    bar.indicator.SetValue(DGrAnaBar::kNoIndicator);
    bar.SetRect(GrRect(0, 0, 30, 20));
    expectRect(rectOf(bar), 0, 0, 30, 20);
    bar.GetExtent(extent);
    expectRect(extent, 0, 0, 30, 20);
}

// The later generations grow a bar until the colour set's layout leaves it an area.
TEST_F(ScaleObjects, TheLaterBarGrowsUntilItsAreaHasWidthAndHeight)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
    DGrAnaBar bar;
    // Frame and direction are set first because the fitting inside SetRect works from them.
    bar.frame.SetValue(1);
    bar.direction.SetValue(DGrAnaBar::kRight);
    // A 10 x 10 framed, labelled horizontal bar: the area's left passes its right and its
    // top its bottom, so the rectangle grows on both axes until the layout has room.
    bar.SetRect(GrRect(20, 20, 29, 29));
    LayoutBox area;
    uint32_t font = 0;
    // Runs the layout once more on the fitted rectangle. The origin is written as 20, 20 because
    // fitting grows the bar to the right and down; 0, 100 and 20 repeat the new bar's minimum,
    // maximum and division and must change with them.
    BarLayoutInput input {{20, 20, bar.GetRight(), bar.GetBottom()}, true, true, 0, 100, 20, 2, false};
    RasterQ700::BarLayout(input, area, font);
    // Strictly less on both axes: an area whose edges merely meet would not count as room.
    EXPECT_LT(area.x1, area.x2);
    EXPECT_LT(area.y1, area.y2);
    EXPECT_GT(bar.GetRight(), 29);
    EXPECT_GT(bar.GetBottom(), 29);
    // Marks at the screen's right edge pull the rectangle in, the left edge off 0.
    bar.indicator.SetValue(DGrAnaBar::kMinMaxIndicator);
    bar.SetRect(GrRect(0, 20, width + 10, 80));
    // Left goes from 0 to 1 and right from width + 10 to width - 2, one pixel inside either screen
    // edge for the marks. The vertical edges need no room for marks in a horizontal bar.
    expectRect(rectOf(bar), 1, 20, width - 2, 80);
}

// Marks at the screen's edge pull the right edge in while the area needs it further out:
// without the ten-pass cap the fitting would swing between the two for ever.
TEST_F(ScaleObjects, TheLaterBarsFittingEndsAfterTenPasses)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ300_100>());
    const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
    DGrAnaBar bar;
    bar.frame.SetValue(1);
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.indicator.SetValue(DGrAnaBar::kMinMaxIndicator);
    // The long labels of -10000 and 10000 are what make the area need more than the 40 pixels the
    // rectangle offers.
    bar.minValue.SetValue(-10000);
    bar.maxValue.SetValue(10000);
    bar.scaleDiv.SetValue(10000);
    // Odd passes move the right edge out for the labels, even passes back to the marks'
    // limit; the tenth leaves it at the limit.
    bar.SetRect(GrRect(width - 40, 5, width - 1, 60));
    // The left edge is never moved, so the bar can't escape the conflict by sliding to the left;
    // the right edge ends one pixel short of the screen's last column.
    EXPECT_EQ(bar.GetX(), width - 40);
    EXPECT_EQ(bar.GetRight(), width - 2);
}

TEST_F(ScaleObjects, TheSlidesAreaPerVersion)
{
    // The areas are inclusive corners. Rows with a scaleDiv of 0 have no labels, which frees the
    // room on the label side: on the 110 the left edge moves from 33 to 12.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Terminal>()> model;
        int32_t direction;
        int32_t frame;
        double scaleDiv;
        GrRect area;
    };
    // The slide is (10, 20)-(69, 119), labels "0" and "100".
    const Case cases[] = {
        // 5 x 3 + 3 + 5 = 23 in from the left, 13 from top and bottom, 6 from the right.
        {"root framed up", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kUp, 1, 20,
         GrRect(33, 33, 63, 106)},
        {"root plain right without labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kRight, 0, 0,
         GrRect(17, 22, 62, 119)},
        {"root framed right with labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kRight, 1, 20,
         GrRect(22, 34, 57, 113)},
        // The oldest generation's slider layout: its labels count the step as well.
        {"110 framed up", [] { return std::make_unique<ZEV90_110>(); }, DGrAnaSlide::kUp, 1, 20,
         GrRect(33, 33, 63, 106)},
        {"110 plain up without labels", [] { return std::make_unique<ZEV90_110>(); }, DGrAnaSlide::kUp, 0, 0,
         GrRect(12, 27, 69, 112)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        DGrAnaSlide slide;
        // Stored past the slide's own SetRect, which could raise the size, so that the area is
        // worked out from exactly this rectangle.
        slide.DGrObject::SetRect(GrRect(10, 20, 69, 119));
        slide.direction.SetValue(c.direction);
        slide.frame.SetValue(c.frame);
        slide.scaleDiv.SetValue(c.scaleDiv);
        GrRect area;
        slideConverter().GetSlideArea(slide, area);
        expectRect(area, c.area.Left(), c.area.Top(), c.area.Right(), c.area.Bottom());
    }
}

TEST_F(ScaleObjects, ASlideIsRaisedToTheSmallestItCanBeDrawnIn)
{
    // Width and height are the smallest size in pixels, both ends included: 24 by 21 from (5, 6)
    // ends at (28, 26).
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Terminal>()> model;
        int32_t direction;
        int32_t frame;
        double scaleDiv;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {"root right framed with labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kRight, 1, 20, 24,
         21},
        {"root right plain without labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kRight, 0, 0, 24,
         5},
        // "100" and one more character, 6 pixels each, and the frame's 6.
        {"root up framed with labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kUp, 1, 20, 30, 24},
        {"root up plain without labels", [] { return std::make_unique<ZEV90_100>(); }, DGrAnaSlide::kUp, 0, 0, 6, 24},
        // The colour set's layout in (1, 1)-(w, h): 7 pixels of track each way.
        {"Q700 up plain without labels", [] { return std::make_unique<ZEVQ700_100>(); }, DGrAnaSlide::kUp, 0, 0, 17,
         24},
        {"Q300 right framed without labels", [] { return std::make_unique<ZEVQ300_100>(); }, DGrAnaSlide::kRight, 1,
         0, 34, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        DGrAnaSlide slide;
        // Direction, frame and division decide the smallest size, so they are set before SetRect
        // applies it.
        slide.direction.SetValue(c.direction);
        slide.frame.SetValue(c.frame);
        slide.scaleDiv.SetValue(c.scaleDiv);
        // A single pixel, below the minimum on both axes in all rows. The top left corner stays
        // and the slide grows to the right and down.
        slide.SetRect(GrRect(5, 6, 5, 6));
        expectRect(rectOf(slide), 5, 6, 5 + c.width - 1, 6 + c.height - 1);
        // A larger rectangle stays as it is.
        slide.SetRect(GrRect(5, 6, 84, 50));
        expectRect(rectOf(slide), 5, 6, 84, 50);
    }
}

// The fill point is hit 2 pixels off and missed 3 pixels off, and selected on its square.
TEST_F(ScaleObjects, TheFillPointIsHitAndSelectedOnItsSquare)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaFill fill(50, 60);
    EXPECT_TRUE(fill.ContainsPoint(GrPoint(48, 60)));
    // This corner is 2 pixels off on both axes and still counts, so the distance is tested per
    // axis, not as a circle.
    EXPECT_TRUE(fill.ContainsPoint(GrPoint(52, 62)));
    EXPECT_FALSE(fill.ContainsPoint(GrPoint(47, 60)));
    EXPECT_FALSE(fill.ContainsPoint(GrPoint(50, 63)));
    GrRect extent;
    fill.GetExtent(extent);
    expectRect(extent, 48, 58, 52, 62);
    // At the origin the extent runs to negative coordinates: it is not clipped to the screen.
    DGrAnaFill origin(0, 0);
    origin.GetExtent(extent);
    expectRect(extent, -2, -2, 2, 2);
    // The handles run row by row from the top left, leaving out the centre. Entry n here belongs
    // to entry n of kinds: index 1 is the top middle, (50, 58), with kind 3.
    const GrPoint handles[] = {{48, 58}, {50, 58}, {52, 58}, {48, 60}, {52, 60}, {48, 62}, {50, 62}, {52, 62}};
    const int32_t kinds[] = {7, 3, 8, 6, 5, 9, 4, 10};
    for (int32_t index = 0; index < 8; ++index) {
        int32_t kind = 0;
        GrPoint position;
        // ASSERT, as the kind and position compared below mean nothing if the call fails.
        ASSERT_TRUE(fill.GetHandle(index, kind, position)) << index;
        EXPECT_EQ(kind, kinds[index]) << index;
        EXPECT_EQ(position.x, handles[index].x) << index;
        EXPECT_EQ(position.y, handles[index].y) << index;
    }
    int32_t kind = 0;
    GrPoint position;
    // Indexes end at 7; the first one beyond is refused, which lets a caller loop until false.
    EXPECT_FALSE(fill.GetHandle(8, kind, position));
    EXPECT_FALSE(fill.SupportsMoveFunc());
    EXPECT_FALSE(fill.SupportsDigitalProperty());
}

// The canvas chooses the layout: a TableCanvas receives one tab-separated row per object, a
// PrintCanvas one line per field.
TEST_F(ScaleObjects, ThePrintOutsSummariseOrListTheFields)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    test::NoLayout layout;
    PrintRange range;
    DGrAnaBar bar(10, 20);
    bar.io.SetText("D8192");
    bar.offset.SetValue(5);
    bar.gain.SetValue(2);
    TableCanvas row;
    ASSERT_TRUE(bar.PrintBody(row, layout, range));
    ASSERT_EQ(row.lines.size(), 1u);
    // The first 19 characters cover the name and the position with their tabs. Coordinates are
    // padded to three places, so 10 prints as " 10".
    EXPECT_EQ(row.lines[0].substr(0, 19), "BARGRAPH\t[ 10, 20]\t");
    // Range and scaling share one column: offset 5 and gain 2 give "5+2*X". The slide below has
    // offset 0, which is left out, giving "1*X".
    EXPECT_NE(row.lines[0].find("\t0 - 100 5+2*X\t"), std::string::npos) << row.lines[0];

    DGrAnaSlide slide(10, 20);
    slide.man.SetValue(true);
    TableCanvas slideRow;
    ASSERT_TRUE(slide.PrintBody(slideRow, layout, range));
    // Without a signal its column stays empty but keeps its tab, so later columns don't shift.
    EXPECT_EQ(slideRow.lines, std::vector<std::string>({"SLIDE\t[ 10, 20]\t\t0 - 100 1*X MAN\t"}));

    test::PrintCanvas page;
    ASSERT_TRUE(bar.PrintBody(page, layout, range));
    // Just the last 11 lines, the bar's own fields; what is printed ahead of them is not fixed
    // here. A field added to the print-out means changing this count along with the list.
    const std::vector<std::string> tail(page.lines.end() - 11, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Scale division\t: 20", "Scale ticks\t: 10", "Minimum value\t: 0",
                                              "Maximum value\t: 100", "Offset\t: 5", "Gain\t: 2", "\tFrame\t: Raised",
                                              "Box\t: YES", "Scale\t: YES", "Direction\t: Up",
                                              "Indicators\t: None"}));
    test::PrintCanvas slidePage;
    ASSERT_TRUE(slide.PrintBody(slidePage, layout, range));
    const std::vector<std::string> slideTail(slidePage.lines.end() - 3, slidePage.lines.end());
    EXPECT_EQ(slideTail, std::vector<std::string>({"\tFrame\t: Raised", "Maneuverable\t: YES", "Securitylevel\t: 0"}));

    DGrAnaFill fill(3, 4);
    TableCanvas fillRow;
    ASSERT_TRUE(fill.PrintBody(fillRow, layout, range));
    // The fill point has no range or scaling to show, so beyond name and position the row holds
    // empty columns.
    EXPECT_EQ(fillRow.lines, std::vector<std::string>({"ANALOG FILLER\t[  3,  4]\t\t\t"}));
}

} // namespace
} // namespace td
