// The four drawing primitives on the models of each converter version: their checks,
// defaults, fitting and extents, the line's own geometry, the terminal change and series.

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/GraphicTypes.h"
#include "platform/UserPrompt.h"
#include "support/ObjectRect.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace td {
namespace {

using test::ProjectWithTerminal;
using test::RectOf;
using test::Screen;

// The versions' models, with a default text colour that shows in the defaults.
class Root : public ZEV90_100 {
public:
    // A Root shape still comes out with colour 0 in the defaults table, so the 7 here shows that
    // this version does not take it.
    int32_t GetDefaultTextColor() override { return 7; }
};
class Q700 : public ZEVQ700_100 {
public:
    int32_t GetDefaultTextColor() override { return 7; }
};
class Q300 : public TAVIRO30_420 {
public:
    int32_t GetDefaultTextColor() override { return 7; }
};

enum class Version { Root, Q700, Q300 };

// Each call makes a new terminal and hands its ownership to the caller. The switch has no default,
// so a Version added without a case ends in the null at the bottom.
std::unique_ptr<Terminal> modelOf(Version version)
{
    switch (version) {
    case Version::Root: return std::make_unique<Root>();
    case Version::Q700: return std::make_unique<Q700>();
    case Version::Q300: return std::make_unique<Q300>();
    }
    return nullptr;
}

enum class Family { Rectangle, Ellipse, Line, Arc };

// A new shape takes its defaults from the project that is current at that moment, so tests that
// depend on a model set up the project first. Members of one kind only are reached by
// dynamic_cast, which gives null for the other kinds.
std::unique_ptr<DGrPrimitive> shapeOf(Family family)
{
    switch (family) {
    case Family::Rectangle: return std::make_unique<DGrRectangle>();
    case Family::Ellipse: return std::make_unique<DGrEllipse>();
    case Family::Line: return std::make_unique<DGrLine>();
    case Family::Arc: return std::make_unique<DGrArc>();
    }
    return nullptr;
}

// One shape with its field values and the validation code that CheckSelf must report. Rows may
// leave out the trailing fields, which then hold values that pass.
struct CheckCase {
    Family family;
    Version version;
    uint32_t lineWidth;
    int32_t pattern;
    uint32_t color;
    int32_t code;  // 0: the check passes
    // Applied to rectangles only, as start and end are to arcs only. The default angles 0 and 90
    // differ and rise, so an arc row that leaves them out does not fail with 1006.
    int32_t frame = 0;
    uint32_t start = 0;
    uint32_t end = 90;
};

TEST(Shapes, ObjectChecksFollowTheirConverterVersion)
{
    // Line widths 1 to 10 bound the accepted range here: 0 and 11 give 1032, 10 passes. The last
    // row breaks two rules at once, width 0 and equal angles, and expects 1032, which pins the
    // width check before the angle check.
    const std::vector<CheckCase> cases = {
        {Family::Line, Version::Root, 1, 1, 0, 0},
        {Family::Line, Version::Root, 0, 1, 0, 1032},
        {Family::Rectangle, Version::Q700, 11, 1, 0, 1032},
        {Family::Ellipse, Version::Q300, 10, 1, 0, 0},
        {Family::Arc, Version::Root, 10, 1, 0, 0},
        // Wide and dashed: refused where the pattern exists.
        {Family::Line, Version::Root, 2, 2, 0, 1038},
        {Family::Line, Version::Q700, 2, 2, 0, 0},
        {Family::Line, Version::Q300, 3, 2, 0, 1038},
        {Family::Rectangle, Version::Q300, 2, 2, 0, 1038},
        {Family::Ellipse, Version::Root, 2, 2, 0, 1038},
        {Family::Ellipse, Version::Q300, 2, 2, 0, 0},
        {Family::Arc, Version::Q700, 3, 2, 0, 0},
        {Family::Arc, Version::Q300, 3, 2, 0, 1038},
        // Colours: only the colour model of the later versions checks them.
        {Family::Rectangle, Version::Q700, 1, 1, 16, 1034},
        {Family::Ellipse, Version::Q700, 1, 1, 15, 0},
        {Family::Line, Version::Root, 1, 1, 200, 0},
        {Family::Arc, Version::Q300, 1, 1, 200, 0},
        // Frames: only where the rectangle has them.
        {Family::Rectangle, Version::Q700, 1, 1, 0, 1036, 3},
        {Family::Rectangle, Version::Q700, 1, 1, 0, 0, 2},
        {Family::Rectangle, Version::Root, 1, 1, 0, 0, 3},
        {Family::Rectangle, Version::Q300, 1, 1, 0, 0, 3},
        // Angles, last.
        {Family::Arc, Version::Root, 1, 1, 0, 1006, 0, 200, 100},
        {Family::Arc, Version::Q700, 1, 1, 0, 1006, 0, 90, 90},
        {Family::Arc, Version::Q300, 0, 1, 0, 1032, 0, 90, 90},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.family) << " " << int(c.version) << " " << c.lineWidth << " "
                                        << c.pattern << " " << c.color << " " << c.frame);
        // The project must be current before the shape is made. It lives for one pass of the loop,
        // so no model carries over to the next row.
        ProjectWithTerminal project(modelOf(c.version));
        std::unique_ptr<DGrPrimitive> shape = shapeOf(c.family);
        shape->LineWidth().SetValue(c.lineWidth);
        shape->Pattern().SetValue(c.pattern);
        shape->FgColor().SetValue(c.color);
        if (auto* rectangle = dynamic_cast<DGrRectangle*>(shape.get()))
            rectangle->Frame().SetValue(c.frame);
        if (auto* arc = dynamic_cast<DGrArc*>(shape.get())) {
            arc->StartAngle().SetValue(c.start);
            arc->EndAngle().SetValue(c.end);
        }
        // The expected text is not spelled out: raising the code through CheckValidationCode
        // leaves its message in the shared validation state, where it is read back. For code 0 it
        // stays empty, so a passing check must also leave no message.
        std::string expected;
        if (c.code != 0) {
            CheckValidationCode(c.code);
            expected = GetValidationMessage();
        }
        // Without this the message raised just above would still be there, and the comparison
        // would succeed even if CheckSelf reported nothing.
        ClearValidationMessage();
        EXPECT_EQ(shape->CheckSelf(), c.code == 0);
        EXPECT_EQ(GetValidationMessage(), expected);
    }
    // The message outlives the loop and the projects, so it is emptied for whichever test runs
    // next.
    ClearValidationMessage();
}

TEST(Shapes, WithoutTheirConverterShapesAreUnsupportedAndFailSilently)
{
    // This terminal overrides only the dynamic-text converter, and the four shapes find none of
    // their own on it.
    Screen screen(320, 240);
    for (Family family : {Family::Rectangle, Family::Ellipse, Family::Line, Family::Arc}) {
        std::unique_ptr<DGrPrimitive> shape = shapeOf(family);
        EXPECT_FALSE(shape->IsSupportedByTerminal());
        // Starting from an empty message makes the next two checks meaningful together: CheckSelf
        // returns false, yet adds no text to explain it.
        ClearValidationMessage();
        EXPECT_FALSE(shape->CheckSelf());
        EXPECT_EQ(GetValidationMessage(), "");
        EXPECT_FALSE(shape->Pattern().IsSupported());
        EXPECT_FALSE(shape->Pattern().IsValueAllowed(1));
        EXPECT_FALSE(shape->FgColor().IsSupported());
        // Placed and measured as a plain graphic object.
        shape->SetRect(GrRect(10, 10, 40, 30));
        GrRect extent;
        shape->GetExtent(extent);
        EXPECT_EQ(extent, RectOf(*shape));
    }
    DGrArc arc;
    EXPECT_FALSE(arc.StartAngle().IsValid());
    DGrRectangle rectangle;
    EXPECT_FALSE(rectangle.Frame().IsSupported());
    // Without a converter even frame 0 is refused. That differs from a model whose converter
    // merely lacks frames, such as Root, where the frame of a new rectangle still counts as valid.
    EXPECT_FALSE(rectangle.Frame().IsValueAllowed(0));
}

// On these three models a rectangle supports either the pattern or the colour, not both: Root and
// Q300 have the pattern, Q700 the colour and the frame. Arc angles are supported on all three.
TEST(Shapes, FieldSupportFollowsTheVersion)
{
    struct Case {
        Version version;
        bool pattern;
        bool color;
        bool frame;
    };
    for (const Case& c : {Case{Version::Root, true, false, false}, Case{Version::Q700, false, true, true},
                          Case{Version::Q300, true, false, false}}) {
        ProjectWithTerminal project(modelOf(c.version));
        DGrRectangle rectangle;
        EXPECT_EQ(rectangle.Pattern().IsSupported(), c.pattern);
        EXPECT_EQ(rectangle.FgColor().IsSupported(), c.color);
        EXPECT_EQ(rectangle.Frame().IsSupported(), c.frame);
        // Frame 0 stays a valid value wherever frames exist.
        EXPECT_TRUE(rectangle.Frame().IsValid());
        DGrArc arc;
        EXPECT_TRUE(arc.StartAngle().IsSupported());
        EXPECT_TRUE(arc.EndAngle().IsValid());
        EXPECT_TRUE(arc.IsSupportedByTerminal());
    }
}

// Builds each shape under a project whose settings differ from the converter's defaults, so the
// result tells which of the two was used. For example a rectangle gets line width 3 from the
// project on Root, but 1 from the converter on Q700.
TEST(Shapes, NewObjectsTakeTheirVersionsDefaults)
{
    struct Case {
        Family family;
        Version version;
        uint32_t lineWidth;
        uint32_t color;
        // Right and bottom are inclusive, so {0, 0, -1, -1} has size 0 and {0, 0, 0, 0} covers one
        // pixel. {1, 1, 0, 0} is again size 0, placed at 1, 1.
        GrRect rect;
        uint32_t start = 0;
        uint32_t end = 0;
    };
    // The project's line width for new objects is 3 and its pattern dashed.
    const std::vector<Case> cases = {
        {Family::Rectangle, Version::Root, 3, 0, {0, 0, -1, -1}},
        {Family::Rectangle, Version::Q700, 1, 7, {0, 0, 0, 0}},
        {Family::Ellipse, Version::Root, 3, 0, {0, 0, -1, -1}},
        {Family::Ellipse, Version::Q300, 1, 7, {0, 0, 0, 0}},
        // A line takes the project's settings after the converter's.
        {Family::Line, Version::Root, 3, 0, {0, 0, 0, 0}},
        {Family::Line, Version::Q700, 3, 0, {0, 0, 0, 0}},
        {Family::Arc, Version::Root, 3, 0, {0, 0, -1, -1}, 180, 360},
        {Family::Arc, Version::Q700, 1, 7, {1, 1, 0, 0}, 180, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.family) << " " << int(c.version));
        ProjectWithTerminal project(modelOf(c.version));
        // Set before the shape is made, because the settings are read during construction and
        // later changes would not reach it.
        project.Project().lineWidth.SetValue(3);
        project.Project().pattern.SetValue(2);
        std::unique_ptr<DGrPrimitive> shape = shapeOf(c.family);
        EXPECT_EQ(shape->LineWidth().GetValue(), c.lineWidth);
        EXPECT_EQ(shape->FgColor().GetValue(), c.color);
        EXPECT_EQ(RectOf(*shape), c.rect);
        if (auto* shaped = dynamic_cast<DGrShape*>(shape.get())) {
            EXPECT_FALSE(shaped->IsFilled());
        }
        if (auto* arc = dynamic_cast<DGrArc*>(shape.get())) {
            EXPECT_EQ(arc->StartAngle().GetValue(), c.start);
            EXPECT_EQ(arc->EndAngle().GetValue(), c.end);
        }
    }
    // The projects of the loop are gone by now, so the pattern check needs one of its own with the
    // same settings.
    ProjectWithTerminal project(modelOf(Version::Root));
    project.Project().lineWidth.SetValue(3);
    project.Project().pattern.SetValue(2);
    DGrLine line;
    EXPECT_EQ(line.Pattern().GetValue(), 2);
}

// Saves each shape, loads it into a second one of the same kind and compares them. The values
// differ from a new object's defaults, so a field left out of the archive would show up as a
// difference.
TEST(Shapes, TheClipboardArchiveCarriesEveryField)
{
    ProjectWithTerminal project(modelOf(Version::Q700));
    for (Family family : {Family::Rectangle, Family::Ellipse, Family::Line, Family::Arc}) {
        std::unique_ptr<DGrPrimitive> shape = shapeOf(family);
        // The values go in through the fields and not through SetRect, which would fit them to the
        // model. Negative places and sizes therefore reach the archive as they are.
        shape->XPos().SetValue(-7);
        shape->YPos().SetValue(33);
        shape->XSize().SetValue(-12);
        shape->YSize().SetValue(9);
        shape->LineWidth().SetValue(4);
        shape->Pattern().SetValue(2);
        shape->FgColor().SetValue(11);
        if (auto* shaped = dynamic_cast<DGrShape*>(shape.get()))
            shaped->Filled().SetValue(true);
        if (auto* rectangle = dynamic_cast<DGrRectangle*>(shape.get()))
            rectangle->Frame().SetValue(2);
        if (auto* arc = dynamic_cast<DGrArc*>(shape.get()))
            arc->EndAngle().SetValue(45);
        // Starts with the model's defaults, for instance line width 1 or 3 against the 4 of the
        // source, so equality can only come from the archive.
        std::unique_ptr<DGrPrimitive> copy = shapeOf(family);
        test::CopyThroughArchive(*shape, *copy);
        EXPECT_TRUE(copy->IsEqualTo(*shape)) << int(family);
        // The pattern is not shown on this model, yet it travels.
        EXPECT_EQ(copy->Pattern().GetValue(), 2);
    }
}

// SetRect rounds sizes up to the parity of the shape. An asked 31 by 21 becomes 32 by 22 for an
// arc and stays for an ellipse, while 30 by 20 stays for an arc and becomes 31 by 21 for an
// ellipse.
TEST(Shapes, ArcsKeepEvenAndEllipsesOddSizes)
{
    ProjectWithTerminal project(modelOf(Version::Q700));
    struct Case {
        bool arc;
        uint32_t lineWidth;
        GrRect asked;
        int32_t width;
        int32_t height;
    };
    const std::vector<Case> cases = {
        {true, 1, {10, 10, 40, 30}, 32, 22},
        {false, 1, {10, 10, 39, 29}, 31, 21},
        {true, 1, {10, 10, 39, 29}, 30, 20},
        {false, 1, {10, 10, 40, 30}, 31, 21},
        // Too flat for the line: the height grows to twice the half width plus 1.
        {true, 9, {10, 10, 49, 13}, 40, 10},
        {false, 9, {10, 10, 49, 13}, 41, 9},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DGrPrimitive> shape = shapeOf(c.arc ? Family::Arc : Family::Ellipse);
        // Has to precede SetRect, which uses the line width for the least height. With width 9 the
        // half is 4, so the least is 2 * 4 + 1 = 9: the asked height 4 becomes 9 for the ellipse
        // and, made even, 10 for the arc.
        shape->LineWidth().SetValue(c.lineWidth);
        shape->SetRect(c.asked);
        EXPECT_EQ(shape->GetXSize(), c.width) << c.arc << " " << c.asked.Width();
        EXPECT_EQ(shape->GetYSize(), c.height) << c.arc << " " << c.asked.Height();
    }
}

TEST(Shapes, EllipseAndArcExtentsFollowTheOutline)
{
    ProjectWithTerminal project(modelOf(Version::Q700));
    DGrEllipse ellipse;
    // 21 by 11 pixels, both odd, so fitting changes nothing and the extents below can be compared
    // with the asked rectangle.
    ellipse.SetRect(GrRect(10, 20, 30, 30));
    ASSERT_EQ(RectOf(ellipse), GrRect(10, 20, 30, 30));
    GrRect extent;
    ellipse.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(10, 20, 30, 30));
    // Filling adds one row at the bottom of the extent, 30 to 31, and leaves the other three
    // edges.
    ellipse.Filled().SetValue(true);
    ellipse.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(10, 20, 30, 31));

    DGrArc arc;
    // 20 by 10 pixels, both even, so this too is kept. The half sizes are 10 and 5, which puts the
    // right end at 19 + 10 = 29 and the bottom at 24 + 5 = 29.
    arc.SetRect(GrRect(10, 20, 29, 29));
    arc.StartAngle().SetValue(0);
    arc.EndAngle().SetValue(90);
    arc.GetExtent(extent);
    // From the right end (0 degrees) down to the bottom (90 degrees) around the centre (19, 24).
    EXPECT_EQ(extent, GrRect(19, 24, 29, 29));
    // Angles run clockwise on the screen: 180 is the left end, 270 the top and 360 the right end
    // again. The extent is the upper half: left 19 - 10 = 9, top 24 - 5 = 19, down to the centre
    // row 24. Left and top lie one pixel outside the asked rectangle.
    arc.StartAngle().SetValue(180);
    arc.EndAngle().SetValue(360);
    arc.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(9, 19, 29, 24));
    // A wide, flat ellipse measures with a finite aspect; its origin belongs to the box.
    DGrEllipse flat;
    // Height 1 leaves a half height of 0, the extreme case for a ratio of width to height. The
    // expected extent has one row more on each side of row 0.
    flat.XSize().SetValue(301);
    flat.YSize().SetValue(1);
    flat.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(0, -1, 300, 1));
}

TEST(Shapes, RectangleOutlinesStayOnTheScreen)
{
    ProjectWithTerminal project(modelOf(Version::Q700));
    DGrRectangle rectangle;
    rectangle.LineWidth().SetValue(4);
    // An outline 4 wide takes two pixels before its edge and one after it. On the 320 wide screen
    // the left edge moves in to 2 and the right to 318, and the extent then runs from 2 - 2 = 0 to
    // 318 + 1 = 319. The bottom has room, so 100 stays and the extent ends at 101.
    rectangle.SetRect(GrRect(0, 0, 319, 100));
    EXPECT_EQ(RectOf(rectangle), GrRect(2, 2, 318, 100));
    GrRect extent;
    rectangle.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(0, 0, 319, 101));
    rectangle.LineWidth().SetValue(3);
    // The rectangle keeps its fitted place until SetRect is called again, so each change of width
    // or fill is followed by a new call. Width 3 takes one pixel on either side, giving 1 and 318.
    rectangle.SetRect(GrRect(0, 0, 319, 100));
    EXPECT_EQ(RectOf(rectangle), GrRect(1, 1, 318, 100));
    // Filled or framed rectangles of the later versions are drawn inside their edges.
    rectangle.Filled().SetValue(true);
    rectangle.SetRect(GrRect(0, 0, 319, 100));
    EXPECT_EQ(RectOf(rectangle), GrRect(0, 0, 319, 100));
    rectangle.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(0, 0, 319, 100));
    // The oldest version fits every rectangle.
    ProjectWithTerminal root(modelOf(Version::Root));
    // Made while the Root project is the current one, although the first project still exists. The
    // same width 4 is fitted to a screen 240 wide: the right edge 239 goes to 238 even though the
    // rectangle is filled.
    DGrRectangle filled;
    filled.Filled().SetValue(true);
    filled.LineWidth().SetValue(4);
    filled.SetRect(GrRect(0, 0, 239, 50));
    EXPECT_EQ(RectOf(filled), GrRect(2, 2, 238, 50));
}

// SetCorners stores the start as position and the run to the end as signed sizes, clamping both
// ends. GetCorners and RectOf give the ends back in drawing order, while GetX and GetXSize give
// the leftmost place and the absolute size.
TEST(Shapes, ALineIsDraggedFromItsStartAndClampedToTheScreen)
{
    Screen screen(320, 240);
    DGrLine line;
    line.LineWidth().SetValue(1);
    // The size counts both end pixels and carries the direction: from 10 back to 5 is -6. The axis
    // without any run gets 0, not 1.
    line.SetCorners({10, 20}, {5, 20});
    EXPECT_EQ(line.XPos().GetValue(), 10);
    EXPECT_EQ(line.YPos().GetValue(), 20);
    EXPECT_EQ(line.XSize().GetValue(), -6);
    EXPECT_EQ(line.YSize().GetValue(), 0);
    EXPECT_EQ(line.GetX(), 5);
    EXPECT_EQ(line.GetXSize(), 6);
    EXPECT_EQ(RectOf(line), GrRect(10, 20, 5, 20));
    line.SetCorners({30, 10}, {30, 50});
    EXPECT_EQ(line.GetX(), 30);
    EXPECT_EQ(line.GetYSize(), 41);
    // A thin line is held to the screen's width and height themselves.
    line.SetCorners({10, 10}, {400, 300});
    GrPoint start;
    GrPoint end;
    line.GetCorners(start, end);
    EXPECT_EQ(end, GrPoint(320, 240));
    // A wide flat line keeps its half widths above and below inside.
    line.LineWidth().SetValue(5);
    // This line runs 245 down and 105 across, so its width spreads sideways and x gets the margin:
    // half of 5 is 2, and the start goes from -5 to 3, one pixel more than that half. In y only
    // the plain limits count, so 0 stays and 245 becomes 240.
    line.SetCorners({-5, 0}, {100, 245});
    line.GetCorners(start, end);
    EXPECT_EQ(start, GrPoint(3, 0));
    EXPECT_EQ(end, GrPoint(100, 240));
    // Now the run is mainly across, so the margin moves to y: 0 becomes 3, while x is held to 0
    // and 320 without any margin.
    line.SetCorners({-5, 0}, {400, 10});
    line.GetCorners(start, end);
    EXPECT_EQ(start, GrPoint(0, 3));
    EXPECT_EQ(end, GrPoint(320, 10));
}

// The reach is 4 pixels plus half the line width, rounded down. Width 1 hits at distance 4 and
// misses at 5; width 3 hits at 5 and misses at 6. Both end points themselves count as hits.
TEST(Shapes, ALineIsHitNearItselfBetweenItsEnds)
{
    Screen screen(320, 240);
    DGrLine line;
    line.LineWidth().SetValue(1);
    line.SetCorners({10, 50}, {110, 50});
    struct Case {
        uint32_t lineWidth;
        GrPoint point;
        bool hit;
    };
    const std::vector<Case> cases = {
        {1, {60, 54}, true}, {1, {60, 55}, false}, {1, {60, 46}, true},
        {3, {60, 55}, true}, {3, {60, 56}, false},
        // On the line's extension beyond an end.
        {1, {115, 50}, false}, {1, {5, 50}, false}, {1, {110, 50}, true}, {1, {10, 50}, true},
    };
    for (const Case& c : cases) {
        line.LineWidth().SetValue(c.lineWidth);
        EXPECT_EQ(line.ContainsPoint(c.point), c.hit) << c.lineWidth << " " << c.point.x << "," << c.point.y;
    }
    line.LineWidth().SetValue(1);
    // On a slanted line the distance across it is about 3 / 1.41 = 2.1 for the first point and 8 /
    // 1.41 = 5.7 for the second, on either side of the reach of 4.
    line.SetCorners({0, 0}, {40, 40});
    EXPECT_TRUE(line.ContainsPoint({20, 23}));
    EXPECT_FALSE(line.ContainsPoint({20, 28}));
}

// GetHandle counts handles from 0 and reports a kind, 1 for the start and 2 for the end.
// ResizeByHandle expects that kind, not the index, and returns false for one it does not know.
TEST(Shapes, ALineHasAHandleAtEachEnd)
{
    Screen screen(320, 240);
    DGrLine line;
    line.LineWidth().SetValue(1);
    line.SetCorners({40, 30}, {10, 60});
    int32_t kind = 0;
    GrPoint position;
    ASSERT_TRUE(line.GetHandle(0, kind, position));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(position, GrPoint(40, 30));
    ASSERT_TRUE(line.GetHandle(1, kind, position));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(position, GrPoint(10, 60));
    EXPECT_FALSE(line.GetHandle(2, kind, position));
    // Moves the dragged end only. The line may turn round in doing so: here the end goes from left
    // of the start to right of it, and the next call takes the start past the end.
    EXPECT_TRUE(line.ResizeByHandle(2, {70, 60}));
    EXPECT_EQ(RectOf(line), GrRect(40, 30, 70, 60));
    EXPECT_TRUE(line.ResizeByHandle(1, {100, 100}));
    EXPECT_EQ(RectOf(line), GrRect(100, 100, 70, 60));
    EXPECT_FALSE(line.ResizeByHandle(5, {0, 0}));
    // The extent widens across the line.
    line.LineWidth().SetValue(3);
    // Width 3 on a flat line adds two rows above, 10 to 8, and one below, 12 to 13. The ends at 10
    // and 50 are not widened.
    line.SetCorners({10, 10}, {50, 12});
    GrRect extent;
    line.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(10, 8, 50, 13));
    // For a steep line the same margins go to the left and right instead, 8 and 13, and the rows
    // stay at 10 and 50.
    line.SetCorners({10, 10}, {12, 50});
    line.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(8, 10, 13, 50));
}

// The sizes are short only when the edition flag is set and the version is one of the old ones; an
// empty version counts as old. With the flag unset even 3.10 is read as written.
TEST(Shapes, OldLineFilesOfTheLineEditionsHoldNegativeSizesShort)
{
    const std::vector<std::tuple<bool, const char*, bool>> cases = {
        {true, "3.10", true}, {true, "3.12", true}, {true, "3.2", false}, {true, "3.13", false},
        {true, "", true}, {false, "3.10", false},
    };
    for (const auto& [edition, version, short_] : cases)
        EXPECT_EQ(DGrLine::ReadsShortNegativeSizes(edition, version), short_) << edition << " " << version;
    DGrLine line;
    line.XSize().SetValue(-6);
    line.YSize().SetValue(4);
    // Each negative size grows by two in its own direction, -6 to -8, while the positive 4 is left
    // alone.
    line.LengthenNegativeSizes();
    EXPECT_EQ(line.XSize().GetValue(), -8);
    EXPECT_EQ(line.YSize().GetValue(), 4);
    // This edition reads sizes as written.
    Screen screen(320, 240);
    // The version that would count as old in the other edition, so an unchanged -6 shows that the
    // edition decides.
    screen.Project().productVersion.SetText("3.10");
    DGrLine read;
    test::ImportInto(read, "[GrLine]\nxSize=-6\nLineWidth=1\n");
    EXPECT_EQ(read.XSize().GetValue(), -6);
}

// The terminal change as the project applies it: the new model current, the old one
// remembered.
struct TerminalChange {
    // The scope is given no driver, only the old terminal. A test may create several of these one
    // after another, so registering the types has to stand being repeated.
    TerminalChange(std::unique_ptr<Terminal> from, std::unique_ptr<Terminal> to)
        : previous(std::move(from)), project(std::move(to)), scope(nullptr, previous.get())
    {
        // Fields are reset to those of a new object of the type, made by the registry.
        RegisterGraphicTypes();
    }
    // Must stay the first member: the scope holds a bare pointer to this terminal. Members are
    // built in this order and destroyed in reverse, so the scope and the project end before it
    // does.
    std::unique_ptr<Terminal> previous;
    ProjectWithTerminal project;
    PreviousDriverAndTerminalScope scope;
};

TEST(Shapes, TerminalChangeBringsObjectsBackAndResetsWhatTheModelLacks)
{
    // From 640 by 480 to 320 by 240. A rectangle that still fits keeps its size and is only moved:
    // one of 40 by 80 at 600, 400 goes to 320 - 40 = 280 and 240 - 80 = 160.
    TerminalChange change(std::make_unique<test::ScreenTerminal>(640, 480, 2), modelOf(Version::Q700));
    struct Case {
        GrRect before;
        GrRect after;
    };
    const std::vector<Case> cases = {
        {{10, 10, 59, 39}, {10, 10, 59, 39}},
        {{600, 400, 639, 479}, {280, 160, 319, 239}},
        // Wider than the new screen: one pixel narrower than it.
        {{0, 0, 499, 9}, {0, 0, 318, 9}},
        // Wholly left of and above the screen: brought to the left and top edges.
        {{-100, -80, -51, -61}, {0, 0, 49, 19}},
    };
    for (const Case& c : cases) {
        DGrRectangle rectangle;
        rectangle.Filled().SetValue(true);
        // Written to the fields directly, since SetRect would already fit the rectangle to the new
        // screen before the change is tested.
        rectangle.XPos().SetValue(c.before.Left());
        rectangle.YPos().SetValue(c.before.Top());
        rectangle.XSize().SetValue(c.before.Width());
        rectangle.YSize().SetValue(c.before.Height());
        rectangle.FgColor().SetValue(1);
        // False even for rectangles that were moved, narrowed or recoloured: none of that is
        // reported in the result. The frame further down does turn it true.
        EXPECT_FALSE(rectangle.OnTerminalChange(true));
        EXPECT_EQ(RectOf(rectangle), c.after) << c.before.Left();
        // From two colours to many: the colours of a new object.
        EXPECT_EQ(rectangle.FgColor().GetValue(), 7u);
    }
    // A frame the model does not have is reset, and so reported.
    DGrRectangle framed;
    framed.Frame().SetValue(3);
    // The argument decides whether the object is altered. With false the lost frame is only
    // reported and 3 stays; with true it becomes 1, the frame of a new object on this model.
    EXPECT_TRUE(framed.OnTerminalChange(false));
    EXPECT_EQ(framed.Frame().GetValue(), 3);
    EXPECT_TRUE(framed.OnTerminalChange(true));
    EXPECT_EQ(framed.Frame().GetValue(), 1);

    // This second change takes over as the current one. Root has no frames, so 2 goes back to 0,
    // and a repeated call then finds nothing left to reset and returns false.
    TerminalChange toRoot(modelOf(Version::Q700), modelOf(Version::Root));
    DGrRectangle plain;
    plain.Frame().SetValue(2);
    EXPECT_TRUE(plain.OnTerminalChange(true));
    EXPECT_EQ(plain.Frame().GetValue(), 0);
    EXPECT_FALSE(plain.OnTerminalChange(true));
}

TEST(Shapes, AnArcFromAModelWithoutArcsTakesTheNewModelsAngles)
{
    // The small model draws no arcs: its angles meant nothing there.
    TerminalChange change(std::make_unique<ZEVQ200_100>(), modelOf(Version::Q700));
    DGrArc arc;
    // Both angles would pass on the new model, so they are replaced because of where the arc comes
    // from and not because of their values.
    arc.StartAngle().SetValue(10);
    arc.EndAngle().SetValue(20);
    EXPECT_TRUE(arc.OnTerminalChange(false));
    EXPECT_EQ(arc.StartAngle().GetValue(), 10u);
    EXPECT_TRUE(arc.OnTerminalChange(true));
    EXPECT_EQ(arc.StartAngle().GetValue(), 180u);
    EXPECT_EQ(arc.EndAngle().GetValue(), 360u);

    TerminalChange between(modelOf(Version::Root), modelOf(Version::Q700));
    DGrArc kept;
    kept.StartAngle().SetValue(10);
    // Both models draw arcs, so the angle is kept and nothing is reported.
    EXPECT_FALSE(kept.OnTerminalChange(true));
    EXPECT_EQ(kept.StartAngle().GetValue(), 10u);
}

TEST(Shapes, TerminalChangeHoldsALineToTheNewScreen)
{
    TerminalChange change(std::make_unique<test::ScreenTerminal>(640, 480, 2), modelOf(Version::Q700));
    struct Case {
        int32_t x, y, xSize, ySize;
        // The expected field values after the change, not the second end of the line.
        int32_t x2, y2, xSize2, ySize2;
        bool changed;
    };
    // Sizes are first cut to the screen, 400 to 320. A line running right or down is then moved so
    // that place plus size stays within it, 600 to 320 - 20 = 300. One running left or up only
    // needs its start inside, so 600 becomes 320.
    const std::vector<Case> cases = {
        {0, 0, 400, 10, 0, 0, 320, 10, true},
        {639, 5, -400, 1, 320, 5, -320, 1, true},
        {10, 10, 50, 50, 10, 10, 50, 50, false},
        {600, 400, 20, 20, 300, 220, 20, 20, true},
        {600, 400, -20, -20, 320, 240, -20, -20, true},
    };
    for (const Case& c : cases) {
        DGrLine line;
        line.XPos().SetValue(c.x);
        line.YPos().SetValue(c.y);
        line.XSize().SetValue(c.xSize);
        line.YSize().SetValue(c.ySize);
        // Unlike a rectangle, a line reports changed geometry. The new colour is not reported: the
        // row that fits returns false and still ends with colour 7.
        EXPECT_EQ(line.OnTerminalChange(true), c.changed) << c.x;
        EXPECT_EQ(line.XPos().GetValue(), c.x2) << c.x;
        EXPECT_EQ(line.YPos().GetValue(), c.y2) << c.x;
        EXPECT_EQ(line.XSize().GetValue(), c.xSize2) << c.x;
        EXPECT_EQ(line.YSize().GetValue(), c.ySize2) << c.x;
        EXPECT_EQ(line.FgColor().GetValue(), 7u);
    }
    DGrLine untouched;
    untouched.XSize().SetValue(900);
    // With false a line that is too long is neither cut nor reported, whereas a rectangle's
    // missing frame is reported even then.
    EXPECT_FALSE(untouched.OnTerminalChange(false));
    EXPECT_EQ(untouched.XSize().GetValue(), 900);
}

TEST(Shapes, ASeriesPlacesTheThirdObjectAsFarOnAndStopsAtTheEdge)
{
    Screen screen(320, 240);
    ScriptedUserPrompt prompt;
    UserPrompt* previous = SetUserPrompt(&prompt);
    DGrRectangle first;
    first.XSize().SetValue(20);
    first.YSize().SetValue(10);
    DGrRectangle second;
    // Copied before any position is set, so the two share their size and differ only in place.
    second.CopyFrom(first);
    first.XPos().SetValue(10);
    second.XPos().SetValue(30);
    second.YPos().SetValue(5);
    // Starts at 9, as does the next variable, so the zeros expected later show that the call
    // writes both of them.
    int32_t emptyIO = 9;
    int32_t clamped = 9;
    // The step from first to second is added once more to the second: 30 + (30 - 10) = 50 and 5 +
    // (5 - 0) = 10.
    std::unique_ptr<DGrObject> third = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(RectOf(*third), GrRect(50, 10, 69, 19));
    EXPECT_EQ(emptyIO, 0);
    EXPECT_EQ(clamped, 0);
    first.XPos().SetValue(150);
    second.XPos().SetValue(280);
    // The step of 130 would lead to 410, so the object is held at 320 - 20 = 300 with its full
    // size, and clamped reports it.
    third = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(RectOf(*third), GrRect(300, 10, 319, 19));
    EXPECT_EQ(clamped, 1);
    second.XPos().SetValue(100);
    second.YPos().SetValue(0);
    first.YPos().SetValue(8);
    // The step can also lead back: 100 - 50 = 50 in x, and 0 - 8 = -8 in y, which is held to 0.
    third = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
    EXPECT_EQ(RectOf(*third), GrRect(50, 0, 69, 9));
    EXPECT_EQ(clamped, 1);
    // Of two kinds: a copy of the second.
    DGrEllipse other;
    third = second.CreateSeriesObject(&other, &second, emptyIO, clamped);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetTypeId(), 45);
    // The place of the second itself, so no step is added when the kinds differ.
    EXPECT_EQ(third->GetX(), 100);
    // A missing first object gives no result at all, even though the second is there to copy.
    EXPECT_EQ(second.CreateSeriesObject(nullptr, &second, emptyIO, clamped), nullptr);
    EXPECT_TRUE(prompt.Asked().empty());
    SetUserPrompt(previous);
}

} // namespace
} // namespace td
