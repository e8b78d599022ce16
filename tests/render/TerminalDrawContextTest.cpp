// The drawing context of the graphic editor: the transforms between device and terminal
// pixels, the code page of the edited character set, nested paints, what a window is
// asked to stretch, symbol blits at the display's edges, and the block painted on a
// project opened from its file: background block, pass order, regions cut into bitmaps,
// objects an editor holds, and the editor painting for the context.

#include "render/SmallDisplay.h"

#include "core/DrawingState.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/TerminalDC.h"
#include "render/RasterGlyphs.h"
#include "render/TerminalDrawContext.h"
#include "render/TerminalWindow.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"
#include "support/BlockObjects.h"
#include "support/FixtureProjectTest.h"
#include "support/PrintCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace td::test {
namespace {

// A window that records what the context asks of it.
class RecordingWindow : public TerminalWindow {
public:
    // The two rectangles of one StretchScreen call: source in bitmap pixels with rows counted from
    // the bottom, device in window pixels. The defaulted comparison lets a test compare whole
    // vectors of calls.
    struct Stretch {
        GrRect source;
        GrRect device;
        bool operator==(const Stretch&) const = default;
    };

    bool BeginPainting() override
    {
        // The attempt is counted before the answer is given, so a refused painting also raises
        // begun.
        ++begun;
        return paintable;
    }
    void EndPainting() override { ++ended; }
    void StretchScreen(const DibBytes&, const GrRect& source, const GrRect& device) override
    {
        // The bitmap itself is ignored. Calls are kept in order and pile up until a test clears
        // the vector.
        stretches.push_back({source, device});
    }
    bool ShowsBackgroundBlock() const override { return showsBackground; }

    // Tests switch these two to make Begin fail or to have the background block left out; the
    // counters and the vector below are what they read back.
    bool paintable = true;
    bool showsBackground = true;
    int begun = 0;
    int ended = 0;
    std::vector<Stretch> stretches;
};

// Writes each pixel as its index, with no dot for the background, so two pictures match only if
// the indices do. Indices above 15 are clamped to 16, the position of '#', which makes them look
// alike.
std::string dibPicture(const DibBytes& dib)
{
    std::string picture;
    for (int32_t y = 0; y < DibHeight(dib); ++y) {
        for (int32_t x = 0; x < DibWidth(dib); ++x)
            picture += "0123456789ABCDEF#"[std::min<uint32_t>(DibGetPixel(dib, uint32_t(x), uint32_t(y)), 16)];
        picture += '\n';
    }
    return picture;
}

TEST(DrawContextTransforms, DeviceAndTerminalPixelsFollowZoomAndMargins)
{
    TerminalDrawContext context;
    EXPECT_EQ(context.GetZoomX(), 1u);
    EXPECT_EQ(context.GetZoomY(), 1u);
    EXPECT_EQ(context.GetMarginLeft(), 1);
    EXPECT_EQ(context.GetMarginBottom(), 1);
    EXPECT_EQ(context.GetDisplayWidth(), 1);  // no project
    EXPECT_EQ(context.GetDisplayHeight(), 1);

    // The first two margins are the left and the top one, the offsets used by the transforms
    // below.
    context.SetZoom(2, 3);
    context.SetMargins(10, 20, 7, 8);
    struct Case {
        int32_t device;
        int32_t terminalX;
        int32_t terminalY;
    };
    // A device point up to zoom - 1 pixels before the display maps to terminal 0.
    const Case cases[] = {{9, 0, -3}, {8, -1, -4}, {10, 0, -3}, {11, 0, -3}, {12, 1, -2},
                          {17, 3, -1}, {18, 4, 0}, {20, 5, 0}, {23, 6, 1}};
    // The result is (device - margin) / zoom, cut towards zero instead of rounded down. For x at 9
    // that is (9 - 10) / 2 = 0, while 8 gives -1; for y at 18 it is (18 - 20) / 3 = 0, while 17
    // gives -1.
    for (const Case& c : cases) {
        EXPECT_EQ(context.ToTerminalX(c.device), c.terminalX) << c.device;
        EXPECT_EQ(context.ToTerminalY(c.device), c.terminalY) << c.device;
    }
    EXPECT_EQ(context.ToDeviceX(0), 10);
    EXPECT_EQ(context.ToDeviceY(4), 32);
    GrPoint point;
    context.ToDevicePoint(GrPoint(3, 1), point);
    EXPECT_EQ(point, GrPoint(16, 23));
    // Any device point inside a zoomed pixel maps back to it: (16, 23) is the first and (17, 25)
    // the last device point of terminal pixel (3, 1).
    context.ToTerminalPoint(GrPoint(17, 25), point);
    EXPECT_EQ(point, GrPoint(3, 1));

    context.SetZoom(2, 2);
    GrRect rect;
    // Rectangles include their right and bottom edges, so the far edge is the last device pixel of
    // the last terminal pixel: 10 + 5 * 2 = 20 to 10 + 5 * 2 + 1 = 21 across, and 30 to 31 down.
    context.ToDeviceRect(GrRect(5, 5, 5, 5), rect);
    EXPECT_EQ(rect, GrRect(20, 30, 21, 31));  // one terminal pixel covers 2 x 2
    context.ToTerminalRect(GrRect(20, 30, 21, 31), rect);
    EXPECT_EQ(rect, GrRect(5, 5, 5, 5));

    // A zoom of 0 counts as 1 rather than dividing by zero.
    context.SetZoom(0, 0);
    EXPECT_EQ(context.GetZoomX(), 1u);
    EXPECT_EQ(context.ToTerminalX(15), 5);

    // The margins have lasted through the zoom changes above; Reset puts them back to 1 along with
    // the zoom.
    context.Reset();
    EXPECT_EQ(context.GetZoomY(), 1u);
    EXPECT_EQ(context.GetMarginTop(), 1);
    EXPECT_EQ(context.GetProject(), nullptr);
}

TEST(DrawContextBegin, SelectsTheCodePageOfTheEditedCharacterSetOnEveryCall)
{
    ProjectWithTerminal model(std::make_unique<TAVIRO70_420>());
    ASSERT_TRUE(model.Project().CreateParts(0));
    DSetupCountry* country = GetSetupCountry();
    ASSERT_NE(country, nullptr);
    TerminalDrawContext context;
    context.Attach(nullptr, &model.Project(), nullptr, nullptr);
    // Swedish, German, Cyrillic, Katakana, Russian, Slavic, Hebrew, Greek, Unicode.
    const std::pair<uint32_t, int32_t> cases[] = {{1, 437}, {2, 437},  {7, 850},  {8, 850}, {9, 866},
                                                  {10, 852}, {11, 850}, {12, 869}, {13, 850}};
    int32_t outer = 0;
    // This outer pair stays open around the loop, which makes each Begin inside it a nested one.
    // The character set must be read again there, not just when the surface is made.
    ASSERT_TRUE(context.Begin(outer, false));
    for (const auto& [charSet, codePage] : cases) {
        country->characterSet.SetValue(charSet);
        // Starts at 1 so that the 0 expected below must have been written by Begin.
        int32_t token = 1;
        EXPECT_TRUE(context.Begin(token, false));  // nested: only the code page changes
        EXPECT_EQ(token, 0);
        EXPECT_EQ(GetGlyphCodePage(RasterSet::Q700), codePage) << charSet;
        context.End(token, false);
    }
    context.End(outer, false);
    // The glyph code pages are kept outside the context and would keep the last case's value after
    // this test.
    ResetGlyphCodePages();
}

TEST(DrawContextBegin, NestedPairsKeepTheSurfaceAndOnlyTheOuterPairPaintsTheWindow)
{
    ColorModel model;
    RecordingWindow window;
    TerminalDrawContext context;
    context.Attach(&window, &model.Project(), nullptr, nullptr);
    int32_t outer = 0;
    ASSERT_TRUE(context.Begin(outer, false));
    // Token 1 marks the pair that made the surface, 0 a nested one. End gets the token back and
    // uses it to tell whether to take the surface down.
    EXPECT_EQ(outer, 1);
    ColorScreen* screen = context.GetScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetWidth(), 32);
    EXPECT_EQ(screen->GetHeight(), 16);
    EXPECT_EQ(GetCurrentTerminalDC(), &context);
    EXPECT_EQ(GetCurrentColorScreen(), screen);

    int32_t inner = 1;
    ASSERT_TRUE(context.Begin(inner, false));
    EXPECT_EQ(inner, 0);
    context.End(inner, false);
    EXPECT_EQ(context.GetScreen(), screen);
    EXPECT_EQ(GetCurrentTerminalDC(), &context);
    EXPECT_EQ(window.begun, 1);
    EXPECT_EQ(window.ended, 0);

    // Ending the outer pair removes the surface, the current context and the current screen
    // together, so a pointer from GetScreen must not be used after this point.
    context.End(outer, false);
    EXPECT_EQ(context.GetScreen(), nullptr);
    EXPECT_EQ(GetCurrentTerminalDC(), nullptr);
    EXPECT_EQ(GetCurrentColorScreen(), nullptr);
    EXPECT_EQ(window.ended, 1);

    // A window painted by its caller is neither begun nor ended here.
    ASSERT_TRUE(context.Begin(outer, true));
    // End gets the same flag as Begin. Both counters stay at 1 from the first outer pair.
    context.End(outer, true);
    EXPECT_EQ(window.begun, 1);
    EXPECT_EQ(window.ended, 1);

    // A window that cannot be painted: no surface, nothing current.
    window.paintable = false;
    // A failed Begin leaves the token at 0, and no End is called for it.
    EXPECT_FALSE(context.Begin(outer, false));
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(context.GetScreen(), nullptr);
    EXPECT_EQ(GetCurrentTerminalDC(), nullptr);
}

TEST(DrawContextWindow, StretchesClampedRectanglesWithSourceRowsCountedFromTheBottom)
{
    ColorModel model;  // 32 x 16
    RecordingWindow window;
    TerminalDrawContext context;
    context.Attach(&window, &model.Project(), nullptr, nullptr);
    context.SetZoom(2, 3);
    context.SetMargins(10, 20, 0, 0);
    int32_t token = 0;
    ASSERT_TRUE(context.Begin(token, false));
    using Stretch = RecordingWindow::Stretch;
    struct Case {
        GrRect terminal;
        Stretch expected;
    };
    // A device edge is margin + terminal * zoom, and the far edge includes the whole last pixel.
    // Columns 4 to 6 give 10 + 4 * 2 = 18 to 10 + 6 * 2 + 1 = 23, and rows 2 to 3 give 20 + 2 * 3
    // = 26 to 20 + 3 * 3 + 2 = 31.
    const Case cases[] = {
        // Inside: rows 2 to 3 are stored rows 13 to 12.
        {{4, 2, 6, 3}, {{4, 12, 6, 13}, {18, 26, 23, 31}}},
        // Beyond every edge: the whole display.
        {{-5, -1, 40, 99}, {{0, 0, 31, 15}, {10, 20, 73, 67}}},
        // Right of and below the display: its last pixel.
        {{50, 20, 60, 30}, {{31, 0, 31, 0}, {72, 65, 73, 67}}},
        // Right before left: one column.
        {{7, 0, 2, 0}, {{7, 15, 7, 15}, {24, 20, 25, 22}}},
    };
    for (const Case& c : cases) {
        window.stretches.clear();
        // A rectangle passed in is sent as it is after clamping, though nothing has been painted
        // yet; a null pointer, used below, stands for the dirty rectangle.
        context.BlitToWindow(&c.terminal);
        EXPECT_EQ(window.stretches, std::vector<Stretch>{c.expected});
    }
    // The dirty rectangle of a painted region goes once; with nothing dirty nothing goes.
    window.stretches.clear();
    context.PaintRegion(GrRect(4, 2, 6, 3), false);
    context.BlitToWindow(nullptr);
    context.BlitToWindow(nullptr);
    EXPECT_EQ(window.stretches, std::vector<Stretch>{cases[0].expected});
    window.stretches.clear();
    context.PaintRegion(GrRect(-3, 14, 99, 15), false);
    // No blit is asked for here: End sends what is still dirty. The region is clamped to columns 0
    // to 31, and rows 14 to 15 become stored rows 1 to 0 and device rows 20 + 14 * 3 = 62 to 20 +
    // 15 * 3 + 2 = 67.
    context.End(token, false);
    EXPECT_EQ(window.stretches, (std::vector<Stretch>{{{0, 0, 31, 1}, {10, 62, 73, 67}}}));
}

TEST(DrawContextSymbols, ABitmapIsDrawnOnlyWhenAllOfItLiesOnTheDisplay)
{
    ColorModel model;  // 32 x 16
    TerminalDrawContext context;
    context.Attach(nullptr, &model.Project(), nullptr, nullptr);
    HDIB symbol = DibCreate(4, 2, 8);
    ASSERT_TRUE(symbol);
    DibFill(*symbol, 5);
    struct Case {
        int32_t x;
        int32_t y;
        bool drawn;
    };
    // The symbol is 4 x 2 on a 32 x 16 display, so x 28 ends on the last column, 28 + 3 = 31, and
    // y 14 on the last row. One further and the symbol is left out whole, not clipped.
    const Case cases[] = {{28, 0, true},  {29, 0, false}, {0, 14, true},
                          {0, 15, false}, {-1, 0, false}, {0, -1, false}};
    for (const Case& c : cases) {
        int32_t token = 0;
        ASSERT_TRUE(context.Begin(token, false));
        ColorScreen& screen = *context.GetScreen();
        // No pixel has index -1, so the picture shows each index and hides none behind a dot. It
        // is taken anew for each case, after Begin has prepared the surface.
        const std::string before = Picture(screen, -1);
        // Symbols draw through the current context.
        GetCurrentTerminalDC()->BlitDib(c.x, c.y, 4, 2, *symbol, -1);
        if (c.drawn) {
            EXPECT_EQ(screen.GetPixel(uint32_t(c.x), uint32_t(c.y)), 5u) << c.x << "," << c.y;
            EXPECT_EQ(screen.GetPixel(uint32_t(c.x + 3), uint32_t(c.y + 1)), 5u) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(Picture(screen, -1), before) << c.x << "," << c.y;
        }
        context.End(token, false);
    }
}

TEST(DrawContextHostile, AnEmptyDisplayAndEmptyAreasPaintNothingAndCutNothing)
{
    ColorModel model(DisplayOf{.width = 0, .height = 0});
    RecordingWindow window;
    TerminalDrawContext context;
    DGraphicBlock block(1);
    context.Attach(&window, &model.Project(), &block, nullptr);
    int32_t token = 0;
    // Begin may accept or refuse a display of no size. Either way nothing may reach the window,
    // and End is called only for a Begin that succeeded.
    if (context.Begin(token, false)) {
        context.PaintRegion(GrRect(0, 0, 10, 10), false);
        const GrRect everything(-10, -10, 10, 10);
        context.BlitToWindow(&everything);
        context.End(token, false);
    }
    EXPECT_TRUE(window.stretches.empty());
    EXPECT_EQ(context.RenderRegionToDib(0, 0, 1, 1, false), nullptr);

    ColorModel small;
    // Attaching again replaces the project and the window, so the same context now works on a 32 x
    // 16 display.
    context.Attach(nullptr, &small.Project(), &block, nullptr);
    // The start of the area decides: at x -1 no bitmap is made although columns 0 to 2 would lie
    // on the display, and x 32 is the first column past it.
    struct Area {
        int32_t x, y, width, height;
    };
    // Empty, left of or right of the 32 x 16 display.
    for (const Area& a : {Area{0, 0, 0, 4}, Area{0, 0, 4, -1}, Area{-1, 0, 4, 4}, Area{32, 0, 4, 4}})
        EXPECT_EQ(context.RenderRegionToDib(a.x, a.y, a.width, a.height, false), nullptr) << a.x << "," << a.width;
}

// The 70-line model's project opened from its file.
class DrawContextOnProject : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        // The base fixture is prepared before the file is opened. This runs for each test, so
        // objects added to a block by one test are not there in the next.
        FixtureProjectTest::SetUp();
        Open(std::filesystem::path("panels") / "keys.hna");
    }

    DGraphicBlock& Block(int32_t number)
    {
        // The cast gives null both for a missing block and for one of another type, so the number
        // has to name a graphic block.
        auto* block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(number));
        EXPECT_NE(block, nullptr) << number;
        return *block;
    }

    static DGrRectangle* AddFilled(DGraphicBlock& block, const GrRect& rect, uint32_t colour)
    {
        // The object stays in the block, and the pointer lets tests list it in a drawing order.
        // Being filled, it hides what was painted before it, which is what makes the order
        // visible.
        auto& rectangle = AddObject<DGrRectangle>(block, rect.Left(), rect.Top(), rect.Right(), rect.Bottom());
        rectangle.Filled().SetValue(true);
        rectangle.FgColor().SetValue(colour);
        return &rectangle;
    }

    // The block's whole display painted by a context without window.
    std::string Painted(DGraphicBlock& block)
    {
        TerminalDrawContext context;
        context.Attach(nullptr, m_project.get(), &block, nullptr);
        int32_t token = 0;
        EXPECT_TRUE(context.Begin(token, false));
        // PaintRegion takes inclusive corners, hence 319 and 239 for a display of 320 x 240;
        // RenderRegionToDib takes a width and a height instead.
        context.PaintRegion(GrRect(0, 0, 319, 239), false);
        // The picture has to be taken before End, after which the context has no screen.
        const std::string picture = dibPicture(*context.GetScreen()->GetDib());
        context.End(token, false);
        return picture;
    }
    // The objects drawn in the order given, each through its own Draw, on the block's
    // background colour.
    HDIB DrawnInOrderDib(DGraphicBlock& block, const std::vector<DGrObject*>& objects)
    {
        TerminalDrawContext context;
        context.Attach(nullptr, m_project.get(), &block, nullptr);
        int32_t token = 0;
        EXPECT_TRUE(context.Begin(token, false));
        for (DGrObject* object : objects)
            object->Draw(nullptr, 0);
        // The key field goes on top of the objects. Leaving it out would make this reference
        // differ from a painted block wherever the field shows.
        block.GetKeyField().Draw();
        // A copy is needed because the surface belongs to the context and is gone after End.
        HDIB picture = DibCopy(context.GetScreen()->GetDib());
        context.End(token, false);
        return picture;
    }
    std::string DrawnInOrder(DGraphicBlock& block, const std::vector<DGrObject*>& objects)
    {
        return dibPicture(*DrawnInOrderDib(block, objects));
    }

};

TEST_F(DrawContextOnProject, StaticObjectsOfBothBlocksGoBeforeTheDynamicOnesBackgroundBlockFirst)
{
    // Both blocks are empty in the file.
    DGraphicBlock& main = Block(0);
    DGraphicBlock& pumps = Block(12);
    // With both lists empty, the order of the additions below is the whole list order.
    ASSERT_EQ(main.GetCount() + pumps.GetCount(), 0);
    ASSERT_TRUE(main.preloadBlock.IsSupported());
    main.preloadBlock.SetValue(true);
    main.preloadBlockNo.SetValue(12);
    // The three rectangles share the area from (60, 50) to (150, 100), and the two numeric fields
    // overlap from (55, 45) to (90, 50). Swapping two neighbours in the order therefore changes
    // pixels.
    DGrRectangle* backStatic = AddFilled(pumps, GrRect(10, 10, 150, 100), 4);
    DGrObject* backDynamic = &AddObject<DGrAnaNumeric>(pumps, 50, 40, 90, 50);
    // Objects are added at the tail; the tail of the list is painted first, the head last.
    DGrRectangle* headStatic = AddFilled(main, GrRect(60, 50, 240, 160), 5);
    // Added after headStatic, this one is nearer the tail and so is painted before it. The numeric
    // field added next is the tail itself, yet it still comes after both rectangles because
    // dynamic objects have a later pass.
    DGrRectangle* tailStatic = AddFilled(main, GrRect(40, 20, 180, 120), 2);
    DGrObject* ownDynamic = &AddObject<DGrAnaNumeric>(main, 55, 45, 95, 55);

    const std::string expected =
        DrawnInOrder(main, {backStatic, tailStatic, headStatic, backDynamic, ownDynamic});
    EXPECT_EQ(Painted(main), expected);
    // Each other order shows otherwise.
    EXPECT_NE(DrawnInOrder(main, {backStatic, backDynamic, tailStatic, headStatic, ownDynamic}), expected);
    // The three orders here swap, in turn, the block's own rectangles, the two blocks, and the two
    // dynamic objects.
    EXPECT_NE(DrawnInOrder(main, {backStatic, headStatic, tailStatic, backDynamic, ownDynamic}), expected);
    EXPECT_NE(DrawnInOrder(main, {tailStatic, headStatic, backStatic, ownDynamic, backDynamic}), expected);
    EXPECT_NE(DrawnInOrder(main, {backStatic, tailStatic, headStatic, ownDynamic, backDynamic}), expected);

    // A window that hides background blocks paints the block alone.
    RecordingWindow window;
    window.showsBackground = false;
    TerminalDrawContext context;
    context.Attach(&window, m_project.get(), &main, nullptr);
    // No Begin is needed around this call. The context asks the window whether to show the
    // background block even though the result goes into a bitmap.
    HDIB alone = context.RenderRegionToDib(0, 0, 320, 240, false);
    ASSERT_TRUE(alone);
    EXPECT_EQ(dibPicture(*alone), DrawnInOrder(main, {tailStatic, headStatic, ownDynamic}));
}

TEST_F(DrawContextOnProject, ABackgroundBlockNumberThatNamesNoBlockPaintsOnlyTheBlock)
{
    DGraphicBlock& main = Block(0);
    // The switch stays on for both halves of the test, so it is the number alone that leads to no
    // background.
    main.preloadBlock.SetValue(true);
    main.preloadBlockNo.SetValue(4);  // no block 4
    ASSERT_EQ(GetBlockContainer()->FindBlock(4), nullptr);
    DGrRectangle* own = AddFilled(main, GrRect(5, 5, 50, 50), 3);
    EXPECT_EQ(Painted(main), DrawnInOrder(main, {own}));
    main.preloadBlockNo.SetValue(7);  // a text block
    // Block 7 can be found but is not a graphic block, so a successful search is not enough to
    // paint it.
    EXPECT_EQ(Painted(main), DrawnInOrder(main, {own}));
}

TEST_F(DrawContextOnProject, ARegionCutIntoABitmapEqualsThatAreaOfThePaintedSurface)
{
    DGraphicBlock& main = Block(0);
    AddFilled(main, GrRect(10, 10, 150, 100), 4);
    AddObject<DGrSysMonitor>(main, 100, 80, 300, 220);
    TerminalDrawContext context;
    context.Attach(nullptr, m_project.get(), &main, nullptr);
    int32_t token = 0;
    ASSERT_TRUE(context.Begin(token, false));
    context.PaintRegion(GrRect(0, 0, 319, 239), false);
    // This copy is the reference for the cuts. It is made from one full painting, while each cut
    // below is painted by its own call.
    HDIB whole = DibCopy(context.GetScreen()->GetDib());
    context.End(token, false);
    ASSERT_TRUE(whole);

    struct Case {
        int32_t x, y, width, height;
    };
    // The last area would reach column 300 + 50 - 1 = 349 and row 279, past 319 and 239. It must
    // still give a bitmap, equal to what DibCrop makes of the same corners.
    for (const Case& c : {Case{90, 70, 40, 30}, Case{0, 0, 320, 240}, Case{300, 230, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        HDIB cut = context.RenderRegionToDib(c.x, c.y, c.width, c.height, false);
        ASSERT_TRUE(cut);
        EXPECT_EQ(DibBitCount(*cut), 8);
        EXPECT_EQ(DibCreatePalette(cut.get()), DibCreatePalette(whole.get()));
        // DibCrop wants the last column and row, so 90 with a width of 40 ends at 129.
        HDIB area = DibCrop(*whole, c.x, c.y, c.x + c.width - 1, c.y + c.height - 1);
        EXPECT_TRUE(DibEqual(cut.get(), area.get()));
    }
    // RenderRegionToDib sets up its own surface and must remove it again, leaving neither a screen
    // nor a current context behind.
    EXPECT_EQ(context.GetScreen(), nullptr);
    EXPECT_EQ(GetCurrentTerminalDC(), nullptr);

    // The block picture of the print-out and the fly-leaf is the whole display.
    const std::vector<uint8_t> picture = RenderBlockPicture(main);
    // The block picture holds the same bytes as a bitmap of the screen, so the two can be compared
    // directly.
    EXPECT_TRUE(DibEqual(&picture, whole.get()));
    PrintCanvas canvas;
    ASSERT_TRUE(PrintBlockPicture(canvas, main));
    // The canvas notes a bitmap as a line of text with its size in pixels and its number of bytes.
    EXPECT_EQ(canvas.lines, std::vector<std::string>{"[bitmap 320x240, " + std::to_string(picture.size()) + " bytes]"});
}

TEST_F(DrawContextOnProject, ObjectsAnEditorHoldsAreLeftOutWhenAsked)
{
    DGraphicBlock& main = Block(0);
    DGrRectangle* kept = AddFilled(main, GrRect(10, 10, 150, 100), 4);
    DGrRectangle* held = AddFilled(main, GrRect(50, 50, 200, 200), 2);
    // The editor is only held by the object, never asked.
    int editor = 0;
    held->SetEditor(reinterpret_cast<GraphBlockEditor*>(&editor));
    TerminalDrawContext context;
    context.Attach(nullptr, m_project.get(), &main, nullptr);
    // The last argument set to true leaves out objects that have an editor; the call after it
    // passes false and gets both rectangles.
    HDIB skipped = context.RenderRegionToDib(0, 0, 320, 240, true);
    HDIB all = context.RenderRegionToDib(0, 0, 320, 240, false);
    ASSERT_TRUE(skipped && all);
    EXPECT_EQ(dibPicture(*skipped), DrawnInOrder(main, {kept}));
    // The held rectangle was added last and is therefore painted first, so the kept one covers it
    // where they overlap, from (50, 50) to (150, 100).
    EXPECT_EQ(dibPicture(*all), DrawnInOrder(main, {held, kept}));  // tail first
    // The rectangle lives in the project and outlasts the local variable whose address it holds,
    // so the pointer is taken away before the test ends.
    held->SetEditor(nullptr);
}

} // namespace
} // namespace td::test
