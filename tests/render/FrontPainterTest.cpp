// The front painter: the shared painters of the models, the front's size, the picture's
// placement and clipping, the strips' repaint rule, strip text and strip printing.

#include "core/PrintLayout.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "platform/UserPrompt.h"
#include "render/RecordingFrontCanvas.h"
#include "render/front/FrontPrint.h"
#include "render/front/ModelPainters.h"
#include "render/front/PainterCache.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/FrontPrintSeam.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

using test::RecordingFrontCanvas;

// A small front of its own: borders 10 / 20 / 30 / 40, one strip and one sheet, and
// pictures at the densities asked for.
class SmallFront : public TerminalPainter {
public:
    explicit SmallFront(std::vector<int32_t> densities = {}) : TerminalPainter(nullptr), m_densities(densities)
    {
        BuildLayout();
    }
    double GetBorderLeft() const override { return 10; }
    double GetBorderTop() const override { return 20; }
    double GetBorderRight() const override { return 30; }
    double GetBorderBottom() const override { return 40; }
    bool HasFront() const override { return true; }

    int32_t loads = 0;

protected:
    void BuildLayout() override
    {
        AddLabelArea({0, 0, 100, 16});
        AddTextStrip(1, {0, 50, 40, 59}, 1, -1)->textRect = {5, 2, 30, 11};
    }
    void LoadFrontBitmap() override
    {
        ++loads;
        for (const int32_t density : m_densities) {
            const int32_t slot = DensitySlot(density);
            m_frontDib[slot] = DibCreate(100 * density, 80 * density, 8);
            m_frontWidth[slot] = 100 * density;
            m_frontHeight[slot] = 80 * density;
        }
    }

private:
    std::vector<int32_t> m_densities;
};

// Two terminals of one model getting two painters, a count going wrong or an entry dropped
// at count 0, a portrait terminal sharing the landscape front.
TEST(FrontPainterCache, ModelsShareOnePainterPerKey)
{
    TerminalPainter* shared = nullptr;
    const int32_t before = std::max(GetCachedPainterUseCount("TAVIRO70"), 0);
    {
        TAVIRO70_200 first;
        TAVIRO70_420 second;
        shared = first.GetTerminalPainter();
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(second.GetTerminalPainter(), shared);
        EXPECT_EQ(first.GetTerminalPainter(), shared);
        EXPECT_NE(dynamic_cast<TerminalPainter_TAVIRO70*>(shared), nullptr);
        EXPECT_EQ(GetCachedPainterUseCount("TAVIRO70"), before + 2);
    }
    EXPECT_EQ(GetCachedPainterUseCount("TAVIRO70"), before);
    TAVIRO70_300 third;
    EXPECT_EQ(third.GetTerminalPainter(), shared);
    EXPECT_EQ(GetCachedPainterUseCount("TAVIRO70"), before + 1);

    ZEVQ700_100 q700;
    EXPECT_NE(dynamic_cast<TerminalPainter_Q700*>(q700.GetTerminalPainter()), nullptr);

    TAVIRO67_400 landscape;
    TAVIRO67PORTRAIT_400 portrait;
    EXPECT_NE(dynamic_cast<TerminalPainter_Q610*>(landscape.GetTerminalPainter()), nullptr);
    EXPECT_NE(dynamic_cast<TerminalPainter_Q610Portrait*>(portrait.GetTerminalPainter()), nullptr);

    ZEV90_100 noFront;
    EXPECT_EQ(noFront.GetTerminalPainter(), nullptr);
}

// A release of a foreign painter or of null counting as done; a count going below 0.
TEST(FrontPainterCache, ReleaseAnswersOnlyForCachedPainters)
{
    PainterCacheList list;
    const PainterFactory factory = [](Terminal*) -> TerminalPainter* { return new SmallFront; };
    TerminalPainter* painter = AcquireCachedPainter(list, "small", factory, nullptr);
    EXPECT_EQ(AcquireCachedPainter(list, "small", factory, nullptr), painter);
    EXPECT_NE(AcquireCachedPainter(list, "Small", factory, nullptr), painter);
    EXPECT_EQ(list[0]->useCount, 2);
    EXPECT_TRUE(ReleaseCachedPainter(list, painter));
    EXPECT_TRUE(ReleaseCachedPainter(list, painter));
    EXPECT_TRUE(ReleaseCachedPainter(list, painter));
    EXPECT_EQ(list[0]->useCount, 0);
    SmallFront foreign;
    EXPECT_FALSE(ReleaseCachedPainter(list, &foreign));
    EXPECT_FALSE(ReleaseTerminalPainter(nullptr));
    EXPECT_FALSE(ReleaseTerminalPainter(&foreign));

    // A factory that fails leaves an entry that keeps answering null.
    const PainterFactory failing = [](Terminal*) -> TerminalPainter* { return nullptr; };
    EXPECT_EQ(AcquireCachedPainter(list, "none", failing, nullptr), nullptr);
    EXPECT_EQ(AcquireCachedPainter(list, "none", factory, nullptr), nullptr);
}

// A keyboard front made per keyboard, linked to the wrong keyboard, or handed out on a
// model without expansion keyboards.
TEST(FrontPainterCache, ExpansionKeyboardsShareTheConvertersFrontAndLinkItOnEachCall)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DQkey first;
    DQkey second;
    TerminalPainter* painter = first.GetKeyboardPainter(nullptr);
    ASSERT_NE(dynamic_cast<TerminalPainter_Qkey16*>(painter), nullptr);
    EXPECT_EQ(painter->GetKeyboard(), &first);
    EXPECT_EQ(second.GetKeyboardPainter(nullptr), painter);
    EXPECT_EQ(painter->GetKeyboard(), &second);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(painter->GetFrontSize(width, height));
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 270);

    test::ProjectWithTerminal without(std::make_unique<ZEV90_100>());
    SmallFront given;
    EXPECT_EQ(first.GetKeyboardPainter(&given), &given);
}

// A front's size taken from the wrong density, or outputs changed without a picture.
TEST(FrontPainterGeometry, FrontSizeComesFromThePicture)
{
    {
        test::ProjectWithTerminal project(std::make_unique<ZEVQ100_400>());
        TerminalPainter_Q100 q100(nullptr);
        int32_t width = 0, height = 0;
        ASSERT_TRUE(q100.GetFrontSize(width, height));
        EXPECT_EQ(width, 208);
        EXPECT_EQ(height, 90);
    }
    {
        test::ProjectWithTerminal project(std::make_unique<ZEVQ700_400>());
        TerminalPainter_Q700 q700(nullptr);
        int32_t width = 0, height = 0;
        ASSERT_TRUE(q700.GetFrontSize(width, height));
        EXPECT_EQ(width, 566);
        EXPECT_EQ(height, 501);
    }
    SmallFront none;
    int32_t width = -5, height = -6;
    EXPECT_FALSE(none.GetFrontSize(width, height));
    EXPECT_EQ(width, -5);
    EXPECT_EQ(height, -6);
    SmallFront both({2, 4});
    ASSERT_TRUE(both.GetFrontSize(width, height));
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);
}

// The wrong picture for a zoom, a picture not one zoom step above the origin, the strips
// or the display painted over.
TEST(FrontPainterGeometry, PicturePlacementDensityAndExclusions)
{
    struct Case {
        std::vector<int32_t> densities;
        int32_t zoom;
        int32_t pickedWidth;
    };
    const Case cases[] = {
        {{2}, 1, 200}, {{4}, 1, 400}, {{1, 2, 4}, 1, 100}, {{1, 2, 4}, 2, 200},
        {{1, 2, 4}, 3, 400}, {{1, 2}, 3, 200}, {{4}, 2, 400}, {{1, 4}, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " densities " << c.densities.size());
        SmallFront front(c.densities);
        RecordingFrontCanvas dc;
        front.DrawFrontBitmap(dc, {0, 0, 1000, 1000}, c.zoom, 0, 0);
        ASSERT_EQ(dc.dibWidths.size(), 1u);
        EXPECT_EQ(dc.dibWidths[0], c.pickedWidth);
        // The whole picture, stretched to 100 x 80 display pixels at the zoom.
        EXPECT_EQ(dc.dibDestinations[0], (DeviceRect{0, -c.zoom, 100 * c.zoom - 1, 79 * c.zoom - 1}));
        EXPECT_EQ(dc.dibSources[0], (DeviceRect{0, 0, c.pickedWidth - 1, c.pickedWidth * 80 / 100 - 1}));
        EXPECT_EQ(dc.depth, 0);
    }

    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_400>());
    SmallFront front({1});
    front.SetOrigin(5, 7);
    RecordingFrontCanvas dc;
    front.DrawFrontBitmap(dc, {0, 0, 1000, 1000}, 2, 1, 3);
    // The display's 320 x 240 pixels at zoom 2, then the strip.
    ASSERT_EQ(dc.exclusions.size(), 2u);
    EXPECT_EQ(dc.exclusions[0], (DeviceRect{(10 - 1) * 2 + 5, (20 - 3) * 2 + 7, (10 - 1) * 2 + 5 + 640,
                                            (20 - 3) * 2 + 7 + 480}));
    EXPECT_EQ(dc.exclusions[1], (DeviceRect{(10 + 0 - 1) * 2 + 5, (20 + 50 - 3) * 2 + 7, (10 + 40 - 1) * 2 + 5,
                                            (20 + 59 - 3) * 2 + 7}));
    EXPECT_EQ(dc.dibDestinations[0], (DeviceRect{5 - 2, 7 - 8, (100 - 1) * 2 + 5 - 1, (80 - 3 - 1) * 2 + 7 - 1}));
    // Grey right of and below the picture, inside the clip.
    ASSERT_EQ(dc.rectangles.size(), 2u);
    EXPECT_EQ(dc.rectangles[0], (DeviceRect{202, -1, 1001, 1001}));
    EXPECT_EQ(dc.rectangles[1], (DeviceRect{0, 158, 203, 1001}));

    // A keyboard front keeps no display.
    DQkey keyboard;
    front.SetKeyboard(&keyboard);
    RecordingFrontCanvas keyboardDc;
    front.DrawFrontBitmap(keyboardDc, {0, 0, 10, 10}, 1, 0, 0);
    EXPECT_EQ(keyboardDc.exclusions.size(), 1u);
    front.SetKeyboard(nullptr);
}

// A missing picture was looked for again at every paint and every size query.
TEST(FrontPainterGeometry, MissingPictureIsLookedForOnce)
{
    SmallFront none;
    RecordingFrontCanvas dc;
    none.DrawFront(dc, {0, 0, 100, 100}, 0, 0, 1);
    EXPECT_EQ(none.loads, 1);
    int32_t width = -1, height = -1;
    EXPECT_FALSE(none.GetFrontSize(width, height));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
    RecordingFrontCanvas again;
    none.DrawFrontBitmap(again, {0, 0, 100, 100}, 1, 0, 0);
    EXPECT_EQ(none.loads, 1);
    EXPECT_TRUE(again.dibDestinations.empty());
    EXPECT_TRUE(dc.dibDestinations.empty());
    // Strips are drawn all the same (undefined: an empty rectangle).
    EXPECT_EQ(dc.rectangles.size(), 1u);
}

// A repaint of a part of one strip drawing that strip over the picture again.
TEST(FrontPainterGeometry, StripsAreRedrawnUnlessTheClipLiesInsideOne)
{
    SmallFront front;
    const DeviceRect strip{10, 70, 50, 79};
    struct Case {
        DeviceRect clip;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 0, 200, 200}, true},   {{10, 70, 50, 79}, true},  {{20, 72, 30, 76}, false},
        {{40, 60, 60, 75}, true},   {{50, 70, 60, 79}, false}, {{0, 0, 10, 70}, false},
    };
    for (const Case& c : cases) {
        RecordingFrontCanvas dc;
        front.DrawFront(dc, c.clip, 0, 0, 1);
        const bool drawn = !dc.rectangles.empty() && dc.rectangles.back() == strip;
        EXPECT_EQ(drawn, c.drawn) << c.clip.left << "," << c.clip.top << "," << c.clip.right << "," << c.clip.bottom;
    }
}

class StripText : public testing::Test {
protected:
    StripText() : m_project(std::make_unique<ZEVQ700_400>()) { m_project.Project().CreateParts(0); }

    DTextStrip& Define(int32_t number, const std::string& text, int32_t adjust = 2, int32_t vertical = 1)
    {
        DTextStrip strip(number);
        strip.text.SetText(text);
        strip.adjust.SetValue(adjust);
        strip.vertAdjust.SetValue(vertical);
        strip.colorBg.SetRgb(0x123456);
        GetTextStripContainer()->SetStrip(number, strip);
        return *GetTextStripContainer()->FindStrip(number);
    }
    std::vector<RecordingFrontCanvas::Text> Draw(TerminalPainter& painter, const DeviceRect& rect, int32_t number,
                                                 RecordingFrontCanvas& dc, bool printing = false,
                                                 bool horizontal = false)
    {
        TermObject strip;
        strip.number = number;
        painter.DrawTextStrip(dc, rect, strip, 1.0, printing, horizontal);
        return dc.texts;
    }

    test::ProjectWithTerminal m_project;
    SmallFront m_front;
};

// Alignments read wrongly, or unknown values not falling back to left and top.
TEST_F(StripText, AnchorFollowsAlignment)
{
    const DeviceRect rect{100, 200, 200, 300};
    struct Case {
        int32_t adjust;
        int32_t x;
        FrontCanvas::Align align;
    };
    for (const Case& c : {Case{0, 100, FrontCanvas::Align::Left}, Case{2, 100, FrontCanvas::Align::Left},
                          Case{1, 200, FrontCanvas::Align::Right}, Case{3, 150, FrontCanvas::Align::Center}}) {
        Define(1, "ab", c.adjust);
        RecordingFrontCanvas dc;
        const auto texts = Draw(m_front, rect, 1, dc);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x, c.x);
        EXPECT_EQ(texts[0].align, c.align);
        EXPECT_EQ(texts[0].y, 200);
        EXPECT_EQ(texts[0].clip, rect);
        // 8 points at 96 pixels an inch: -10 pixels.
        EXPECT_EQ(texts[0].font.height, -10);
        // The strip is filled in its background colour.
        EXPECT_EQ(dc.rectangles.back(), rect);
        EXPECT_EQ(dc.brushColors.back(), 0x123456u);
    }
}

// The text block centred on the wrong height, the external leading forgotten.
TEST_F(StripText, VerticalCentreCountsLinesAndLeading)
{
    const DeviceRect rect{0, 100, 200, 130};
    Define(1, "a\nb", 2, 2);
    RecordingFrontCanvas withLeading;  // height 12, internal 2, external 1: lines 13 apart
    auto texts = Draw(m_front, rect, 1, withLeading);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].y, 102);
    EXPECT_EQ(texts[1].y, 115);

    RecordingFrontCanvas noInternal;
    noInternal.metrics = {11, 0, 2};  // lines 13 apart, block 2 + 26 high
    texts = Draw(m_front, rect, 1, noInternal);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].y, 100 + 1 + 2);

    Define(1, "a\nb", 2, 3);
    RecordingFrontCanvas bottom;
    texts = Draw(m_front, rect, 1, bottom);
    EXPECT_EQ(texts[0].y, 130 - 26);
}

// Line breaking off by one at the width, or looping when nothing fits.
TEST_F(StripText, LongLinesBreakWhereTheyNoLongerFit)
{
    const DeviceRect rect{0, 0, 50, 100};  // five characters of 10 pixels
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abcd", {"abcd"}},
        {"abcde", {"abcd", "e"}},                 // exactly as wide: broken
        {"abcdefgh", {"abcd", "efgh"}},
        {"abcdefghi", {"abcd", "efghi"}},         // a rest exactly as wide: whole
        {"abcdefghijk", {"abcd", "efgh", "ijk"}},
    };
    for (const Case& c : cases) {
        Define(1, c.text);
        RecordingFrontCanvas dc;
        std::vector<std::string> lines;
        for (const auto& text : Draw(m_front, rect, 1, dc))
            lines.push_back(text.text);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    // Not even one character fits: an empty line, and the rest dropped.
    Define(1, "abc");
    RecordingFrontCanvas wide;
    wide.charWidth = 60;
    const auto texts = Draw(m_front, rect, 1, wide);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "");
}

// The large fronts' printed strips not turned, or lines broken in them.
TEST_F(StripText, LargeFrontsTurnPrintedStrips)
{
    TerminalPainter_Q900 q900(nullptr, false);
    const DeviceRect rect{100, 200, 140, 400};
    Define(1, "abcdefghij\nxy", 3, 2);
    RecordingFrontCanvas dc;
    auto texts = Draw(q900, rect, 1, dc, true, false);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font.escapement, 2700);
    EXPECT_EQ(texts[0].text, "abcdefghij");
    EXPECT_EQ(texts[0].align, FrontCanvas::Align::Center);
    EXPECT_EQ(texts[0].y, 300);
    // Two lines of 13: x = right + (40 - 26) / -2, the next line 13 to the left.
    EXPECT_EQ(texts[0].x, 140 - 7);
    EXPECT_EQ(texts[1].x, 140 - 7 - 13);

    RecordingFrontCanvas flat;
    texts = Draw(q900, rect, 1, flat, true, true);
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(texts[0].x, 120);

    // Without internal leading the external one moves the text left.
    RecordingFrontCanvas noInternal;
    noInternal.metrics = {11, 0, 2};
    Define(1, "a", 1, 1);
    texts = Draw(q900, rect, 1, noInternal, true, false);
    EXPECT_EQ(texts[0].x, 140 - 2);
    EXPECT_EQ(texts[0].y, 400);
    EXPECT_EQ(texts[0].align, FrontCanvas::Align::Right);
}

// A 16-key expansion keyboard's strips read from the project instead of the keyboard.
TEST_F(StripText, UndefinedStripIsAnEmptyRectangleWithFrameWhenPrinted)
{
    RecordingFrontCanvas dc(600);
    Draw(m_front, {0, 0, 100, 50}, 7, dc, true);
    ASSERT_EQ(dc.rectangles.size(), 1u);
    EXPECT_EQ(dc.rectangles[0], (DeviceRect{0, 0, 100, 50}));
    EXPECT_TRUE(dc.texts.empty());

    Define(7, "x");
    RecordingFrontCanvas printer(600);
    Draw(m_front, {0, 0, 100, 50}, 7, printer, true);
    EXPECT_EQ(printer.rectangles[0], (DeviceRect{-23, -23, 123, 73}));
}

// The page device of the print tests: fixed metrics, draws nothing.
class QuietDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont) const override { return 0; }
    int32_t AverageCharWidth() const override { return 0; }
    int32_t TextWidth(PrintFont, std::string_view) const override { return 0; }
    bool CanDrawBitmaps() const override { return false; }
    void DrawText(PrintFont, int32_t, int32_t, std::string_view, const std::vector<int32_t>&) override {}
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t, int32_t) override {}
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 600; }
};

class StripPrint : public StripText {
protected:
    StripPrint()
        : m_layout(m_device, {1, 0, 0, 4000, 3000}, false, 320),
          m_previous(SetPrintCanvasProvider([this](PrintLayout&) {
              return std::make_unique<test::ForwardingFrontCanvas>(m_printer);
          })),
          m_previousPrompt(SetUserPrompt(&m_prompt))
    {
        m_layout.SetCountingPass(false);
        m_layout.SetOutputPage(1);
    }
    ~StripPrint() override
    {
        SetPrintCanvasProvider(m_previous);
        SetUserPrompt(m_previousPrompt);
    }
    void SetPage(int32_t right, int32_t bottom)
    {
        PrintContext::PagePos pos = m_layout.GetPagePos();
        pos.right = right;
        pos.bottom = bottom;
        m_layout.SetPagePos(pos);
    }

    QuietDevice m_device;
    PrintLayout m_layout;
    RecordingFrontCanvas m_printer{600};
    PrintCanvasProvider m_previous;
    ScriptedUserPrompt m_prompt;
    UserPrompt* m_previousPrompt;
};

// Copies overlapping, one copy too many or too few on a filled page.
TEST_F(StripPrint, StackedSheetsFillThePage)
{
    // The sheet (0, 0, 100, 16) mm lies from 472 to 850 pixels at 600 dpi.
    SetPage(2000, 3000);
    ASSERT_TRUE(m_front.PrintTextStrips(m_layout, true));
    std::vector<DeviceRect> sheets;
    for (const DeviceRect& r : m_printer.rectangles) {
        if (r.left == 0)
            sheets.push_back(r);
    }
    ASSERT_EQ(sheets.size(), 6u);
    EXPECT_EQ(sheets[0], (DeviceRect{0, 472, 2362, 850}));
    EXPECT_EQ(sheets[5].top, 472 + 418 * 5);
    EXPECT_EQ(m_printer.depth, 0);

    m_printer.rectangles.clear();
    ASSERT_TRUE(m_front.PrintTextStrips(m_layout, false));
    EXPECT_EQ(m_printer.rectangles.size(), 2u);
}

// Portrait pages printing ordinary fronts turned, or large fronts not turned.
TEST_F(StripPrint, OnlyLargeFrontsPrintSideBySideOnPortraitPages)
{
    SetPage(2000, 3000);
    TerminalPainter_Q700 q700(nullptr);
    ASSERT_TRUE(q700.PrintTextStrips(m_layout, false));
    // Stacked: the bottom sheet (8.2, 11.7, 195.2, 24.7) mm moved 20 mm down.
    EXPECT_EQ(m_printer.rectangles.back(), (DeviceRect{193, 748, 4611, 1055}));

    m_printer.rectangles.clear();
    TerminalPainter_TAVIRO90 taviro90(nullptr);
    ASSERT_TRUE(taviro90.PrintTextStrips(m_layout, false));
    ASSERT_EQ(m_printer.rectangles.size(), 22u);
    // Strip 1's text (23, 1.25, 39, 9.25) mm, 37 mm further along and turned (undefined:
    // no frame).
    EXPECT_EQ(m_printer.rectangles[0], (DeviceRect{501, 1417, 690, 1795}));
    // Sheet (10, 0.5, 230, 10) mm drawn 257 mm long and turned; the documentation goes on
    // below it.
    EXPECT_EQ(m_printer.rectangles[20], (DeviceRect{484, 236, 708, 6307}));
    EXPECT_EQ(m_layout.GetPagePos().top, 6307);

    // A landscape page prints them stacked.
    m_printer.rectangles.clear();
    SetPage(3000, 2000);
    ASSERT_TRUE(taviro90.PrintTextStrips(m_layout, false));
    EXPECT_EQ(m_printer.rectangles[20], (DeviceRect{236, 484, 5433, 708}));
}

// The fly-leaf's front not centred at its largest whole zoom, the painter's origin left
// moved, the screen placed off the front's display window.
TEST_F(StripPrint, FlyLeafFrontIsCentredAtTheLargestWholeZoom)
{
    Terminal& terminal = *m_project.GetTerminal();
    double scale = 0;
    // The 566 x 501 front fits 2000 x 1500 twice: at (434, 249), its screen at (690, 501).
    const DRect screen = DrawTerminalFrontForPrint(terminal, m_layout, {0, 0, 2000, 1500}, scale);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(screen, (DRect{690, 501, 690 + 640, 501 + 480}));
    ASSERT_EQ(m_printer.dibDestinations.size(), 1u);
    EXPECT_EQ(m_printer.dibDestinations[0], (DeviceRect{434, 249 - 2, 434 + 1132 - 1, 249 + 1000 - 1}));
    int32_t x = -1, y = -1;
    terminal.GetTerminalPainter()->GetOrigin(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // While counting nothing is drawn; the geometry stays.
    m_layout.SetCountingPass(true);
    EXPECT_EQ(DrawTerminalFrontForPrint(terminal, m_layout, {0, 0, 2000, 1500}, scale), screen);
    EXPECT_EQ(m_printer.dibDestinations.size(), 1u);

    // A model without a front: its screen alone, half the area wide, centred.
    ZEV90_100 noFront;
    const DRect alone = DrawTerminalFrontForPrint(noFront, m_layout, {0, 0, 2000, 1500}, scale);
    EXPECT_NEAR(alone.right - alone.left, 1000, 1e-9);
    EXPECT_NEAR(alone.left, 500, 1e-9);
}

// The warning shown while drawing, twice, or the print stopped by it.
TEST_F(StripPrint, TooLongSheetsWarnOnceWhileCounting)
{
    TerminalPainter_Q900 q900(nullptr, false);
    SetPage(2000, 3000);
    m_layout.SetCountingPass(true);
    ASSERT_TRUE(q900.PrintTextStrips(m_layout, false));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Text strip too long, try other paper format or landscpe orientation.");
    EXPECT_TRUE(m_printer.rectangles.empty());

    m_layout.SetCountingPass(false);
    m_prompt.ClearAsked();
    ASSERT_TRUE(q900.PrintTextStrips(m_layout, false));
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_EQ(m_printer.rectangles.size(), 22u);
}

} // namespace
} // namespace td
