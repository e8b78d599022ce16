// The print engine's page layout on a recording device: geometry, scale, page breaks,
// wrapping, rules, images and the page data protocol.

#include "core/PrintLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::test {
namespace {

// Every character 5 units wide (15 in the title font); lines 10 units high (title 30,
// heading 15). Records what is drawn.
class RecordingDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont font) const override
    {
        return font == PrintFont::Title ? 30 : font == PrintFont::Heading ? 15 : 10;
    }
    int32_t AverageCharWidth() const override { return 5; }
    int32_t TextWidth(PrintFont font, std::string_view text) const override
    {
        return int32_t(text.size()) * (font == PrintFont::Title ? 15 : 5);
    }
    bool CanDrawBitmaps() const override { return bitmaps; }
    void DrawText(PrintFont, int32_t x, int32_t y, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.push_back({x, y, std::string(text)});
    }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) override
    {
        lines.push_back({x1, y1, x2, y2, width});
    }
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        images.push_back({x, y, w, h});
    }
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 300; }

    struct Text {
        int32_t x, y;
        std::string text;
        bool operator==(const Text&) const = default;
    };
    bool bitmaps = true;
    std::vector<Text> texts;
    std::vector<std::vector<int32_t>> lines;
    std::vector<std::vector<int32_t>> images;
};

// A page of 1000 by 1400 units: bodies from x 20, 129 lines on page 1, 135 on the others.
PrintContext::PagePos page() { return {1, 0, 0, 1000, 1400}; }

TEST(PrintLayout, BodiesLeaveRoomForTheHeaderAndTheIndent)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    EXPECT_EQ(layout.GetFirstPageBody(), (PrintContext::PagePos {1, 20, 0, 1000, 1300}));
    EXPECT_EQ(layout.GetFollowingPagesBody(), (PrintContext::PagePos {1, 20, 0, 1000, 1360}));
    EXPECT_TRUE(layout.IsAtPageTop());
    EXPECT_EQ(layout.GetPrintableWidth(), 980);
}

TEST(PrintLayout, ImageScaleFollowsTheRoomOfTheBody)
{
    struct Case {
        int32_t width, height, display;
        double scale;
    } const cases[] = {
        {1000, 1400, 320, 1.5},  // 973 / 320 = 3, halved
        {1000, 900, 320, 1.2},   // a page lower than wide: times 0.8 too
        {100, 1400, 320, 1.0},   // no whole unit per pixel: 1
        {527, 1400, 100, 2.5},   // (505 - 5) / 100 = 5, halved
    };
    for (const Case& test : cases) {
        RecordingDevice device;
        PrintLayout layout(device, {1, 0, 0, test.width, test.height}, false, test.display);
        EXPECT_DOUBLE_EQ(layout.GetScale(), test.scale) << test.width << "x" << test.height;
    }
}

TEST(PrintLayout, NewPageAtThePageTopAddsNoPage)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    layout.NewPage();
    EXPECT_EQ(layout.GetPage(), 1);
    layout.PrintLine("x", 0);
    layout.NewPage();
    EXPECT_EQ(layout.GetPage(), 2);
    EXPECT_TRUE(layout.IsAtPageTop());
    layout.NewPage();
    EXPECT_EQ(layout.GetPage(), 2);
}

TEST(PrintLayout, LinesThatDoNotFitMoveToTheNextPage)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    for (int n = 0; n < 130; ++n)
        layout.PrintLine("line", 0);
    EXPECT_EQ(layout.GetPage(), 2) << "the 130th line would end on the body's bottom";
    EXPECT_EQ(layout.GetPagePos().top, 10);
}

TEST(PrintLayout, OnlyTheOutputPageIsDrawnAndPrintingStopsAfterIt)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    layout.SetCountingPass(false);
    layout.SetOutputPage(2);
    EXPECT_TRUE(layout.PrintLine("first", 0));
    layout.NewPage();
    EXPECT_TRUE(layout.PrintLine("second", 0));
    layout.NewPage();
    EXPECT_FALSE(layout.PrintLine("third", 0)) << "page 3 is past the output page";
    EXPECT_EQ(device.texts, (std::vector<RecordingDevice::Text> {{20, 0, "second"}}));
}

TEST(PrintLayout, WrapModesKeepTextInItsColumn)
{
    const auto width = [](std::string_view text) { return int32_t(text.size()) * 5; };
    const std::vector<int32_t> stops {50, 100};
    // The second column holds 9 characters: where the line does not fit the page, a text
    // ends before its stop.
    EXPECT_EQ(WrapText(width, 0, "id\tpump motor one\tok", stops, 120, 2),
              (std::vector<std::string> {"id\tpump\tok", "\tmotor one\t"}));
    // Where it fits, a column too wide for its stop runs on: a label stays with its value.
    EXPECT_EQ(WrapText(width, 0, "id\tpump motor one\tok", stops, 200, 2),
              (std::vector<std::string> {"id\tpump motor one\tok"}));
    EXPECT_EQ(WrapText(width, 0, "Password sec. level 1\t: ****", {45}, 300, 2),
              (std::vector<std::string> {"Password sec. level 1\t: ****"}));
    EXPECT_EQ(WrapText(width, 0, "id\tpump motor one\tok", stops, 200, 1),
              (std::vector<std::string> {"id\tpump moto\tok"}));
    EXPECT_EQ(WrapText(width, 0, "id\tpump motor one\tok", stops, 200, 0),
              (std::vector<std::string> {"id\tpump motor one\tok"}));
    // The last column of a line, and the text past the last stop, end before the right
    // edge; a word is not broken there either.
    EXPECT_EQ(WrapText(width, 0, "a\tb\tabc defgh", stops, 130, 2),
              (std::vector<std::string> {"a\tb\tabc", "\t\tdefgh"}));
    EXPECT_EQ(WrapText(width, 0, "INDEX REGISTERS", stops, 200, 2), (std::vector<std::string> {"INDEX REGISTERS"}));
    // Past the last stop each column follows the one before it: a label and its value
    // without stops stay on one line.
    EXPECT_EQ(WrapText(width, 0, "\tCompletion signal\t: M1", {}, 200, 2),
              (std::vector<std::string> {"\tCompletion signal\t: M1"}));
    // A word longer than its column runs on to the next stop past it, and the columns
    // after it follow; the continuation crosses the same stops, so its text stays in its
    // column.
    EXPECT_EQ(WrapText(width, 0, "abcdefghijkl\tx y\tz", {20, 40, 80, 100}, 200, 2),
              (std::vector<std::string> {"abcdefghijkl\tx y\tz"}));
    EXPECT_EQ(WrapText(width, 0, "Password\tvalue one two\t!", {20, 40, 70, 100}, 130, 2),
              (std::vector<std::string> {"Password\tvalue\t!", "\t\t\tone two\t"}));
    // A word wider than the page is cut at the right edge, one character at least per
    // line.
    EXPECT_EQ(WrapText(width, 0, "abcdefghijkl", {20}, 30, 2),
              (std::vector<std::string> {"abcde", "fghij", "kl"}));
}

// The lines of each case worked out from the wrapping rules, every character 5 units wide
// (the default tab 8 characters, 40 units, unless given). Each piece of a line is measured
// once; a measure taken from another piece would move a cut or a column.
TEST(PrintLayout, WrappedLinesFollowTheRules)
{
    struct Case {
        const char* text;
        std::vector<int32_t> stops;
        int32_t right;
        int32_t mode;
        int32_t defaultTab;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Mode 0: the text as it is, however wide.
        {"abcdefgh\tx", {20, 60}, 30, 0, 0, {"abcdefgh\tx"}},
        // Mode 1: a column is cut before its stop and the rest dropped.
        {"abcdefgh\tx", {20, 60}, 100, 1, 0, {"abc\tx"}},
        // Mode 2: the column runs on while the whole line ends before the right edge ...
        {"abcdefgh\tx", {20, 60}, 100, 2, 0, {"abcdefgh\tx"}},
        {"Temperature\t: 12", {30, 60}, 200, 2, 0, {"Temperature\t: 12"}},
        // ... else a word runs on to the right edge, and the next column breaks after its
        // last blank that fits, at one character at least.
        {"Temperature\t: 12", {30, 60}, 70, 2, 0, {"Temperature\t:", "\t\t1", "\t\t2"}},
        // The continuation starts in the column of the text it continues, blanks dropped.
        {"\tone two three four", {20}, 60, 2, 0, {"\tone two", "\tthree", "\tfour"}},
        {"\tone   two", {20}, 50, 2, 0, {"\tone  ", "\ttwo"}},
        {"name\tlong value text", {}, 100, 2, 0, {"name\tlong value", "\ttext"}},
        {"a\tb\tcc dd", {}, 80, 2, 30, {"a\tb\tcc", "\t\tdd"}},
        // The same text in several columns, each measured where it stands.
        {"ab\tab\tab", {20, 40}, 55, 2, 0, {"ab\tab\tab"}},
        {"ab\tab\tab", {20, 40}, 48, 2, 0, {"ab\tab\ta", "\t\tb"}},
    };
    const auto width = [](std::string_view text) { return int32_t(text.size()) * 5; };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(width, 0, c.text, c.stops, c.right, c.mode, c.defaultTab), c.lines)
            << c.text << " right " << c.right << " mode " << c.mode;
}

TEST(PrintLayout, AnEmptyColumnAtTheRightEdgeEndsTheLine)
{
    const auto width = [](std::string_view text) { return int32_t(text.size()) * 5; };
    // The label fills the room to the edge; the empty column after its TAB has nothing
    // that fits or needs cutting, in every mode.
    for (int32_t mode : {1, 2})
        EXPECT_EQ(WrapText(width, 0, "Name\t", {}, 25, mode), (std::vector<std::string> {"Name\t"})) << mode;
    EXPECT_EQ(WrapText(width, 0, "id\tName\t", {15}, 40, 2), (std::vector<std::string> {"id\tName\t"}));
    // Through the layout: a label with an empty value and no tab stop left (body from
    // x 20, 25 units wide).
    RecordingDevice device;
    PrintLayout layout(device, {1, 0, 0, 45, 1400}, false, 240);
    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    EXPECT_TRUE(layout.PrintLabelValueMode("Name", "", 2));
    EXPECT_EQ(device.texts, (std::vector<RecordingDevice::Text> {{20, 0, "Name\t"}}));
}

TEST(PrintLayout, TextsLongerThanAnyBufferWrapWhole)
{
    const auto width = [](std::string_view text) { return int32_t(text.size()); };
    const std::string word(600, 'w');
    EXPECT_EQ(WrapText(width, 0, word + " " + word, {}, 1000, 2), (std::vector<std::string> {word, word}));
    const std::vector<std::string> lines = WrapText(width, 0, word + word, {}, 1000, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 999u);
    EXPECT_EQ(lines[1], std::string(201, 'w'));
}

TEST(PrintLayout, RulesAreLinesOrCharactersAndNothingAtThePageTop)
{
    for (const bool bitmaps : {true, false}) {
        RecordingDevice device;
        device.bitmaps = bitmaps;
        PrintLayout layout(device, {1, 0, 0, 120, 1400}, false, 320);
        layout.SetCountingPass(false);
        layout.SetOutputPage(1);
        layout.PrintSeparator();
        EXPECT_TRUE(layout.IsAtPageTop()) << "no rule at the top of a page";
        layout.PrintLine("x", 0);
        layout.PrintDoubleSeparator();
        if (bitmaps) {
            EXPECT_EQ(device.lines, (std::vector<std::vector<int32_t>> {{20, 15, 120, 15, 3}}));
        } else {
            EXPECT_EQ(device.texts.back(), (RecordingDevice::Text {20, 10, std::string(20, '=')}));
        }
    }
}

// A separator without its rule is an empty line below other lines and nothing at the top of
// a page; it printed an empty line there.
TEST(PrintLayout, ASeparatorWithoutItsRuleIsNothingAtThePageTop)
{
    RecordingDevice device;
    PrintLayout layout(device, {1, 0, 0, 120, 1400}, false, 320);
    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    const int32_t top = layout.GetPagePos().top;
    layout.PrintSeparatorSpace();
    EXPECT_TRUE(layout.IsAtPageTop());
    EXPECT_EQ(layout.GetPagePos().top, top);
    layout.PrintLine("x", 0);
    layout.PrintSeparatorSpace();
    EXPECT_EQ(layout.GetPagePos().top, top + 20);
    EXPECT_TRUE(device.lines.empty());
    EXPECT_EQ(device.texts, (std::vector<RecordingDevice::Text> {{20, top, "x"}, {20, top + 10, ""}}));
}

TEST(PrintLayout, ImageTakesItsScaledHeightBelowALine)
{
    RecordingDevice device;
    PrintLayout layout(device, {1, 0, 0, 527, 1400}, false, 100);
    ASSERT_DOUBLE_EQ(layout.GetScale(), 2.5);
    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    EXPECT_TRUE(layout.PrintBitmap({}, 100, 100));
    // 250 + a line of 10 + 20.
    EXPECT_EQ(layout.GetPagePos().top, 280);
    // Centred in the body from 20 to 527: 20 + (507 - 250) / 2.
    EXPECT_EQ(device.images, (std::vector<std::vector<int32_t>> {{148, 30, 250, 250}}));

    layout.SetPrintGraphics(false);
    EXPECT_TRUE(layout.PrintBitmap({}, 100, 100));
    EXPECT_EQ(layout.GetPagePos().top, 280) << "graphics off leaves images out";
}

// A picture given on demand takes the room PrintBitmap gives it in every pass and on every
// page, and is asked for only where it is drawn.
TEST(PrintLayout, PictureOnDemandIsAskedForOnlyWhereDrawn)
{
    struct Case {
        bool counting;
        int32_t outputPage;
        bool graphics;
        bool drawn;
    };
    for (const Case& c : {Case {true, 1, true, false}, Case {false, 1, true, true}, Case {false, 2, true, true},
                          Case {false, 3, true, false}, Case {false, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.counting << " " << c.outputPage << " " << c.graphics);
        RecordingDevice eagerDevice, lazyDevice;
        PrintLayout eager(eagerDevice, {1, 0, 0, 527, 1400}, false, 100);
        PrintLayout lazy(lazyDevice, {1, 0, 0, 527, 1400}, false, 100);
        size_t asked = 0;
        for (PrintLayout* layout : {&eager, &lazy}) {
            layout->SetCountingPass(c.counting);
            layout->SetOutputPage(c.outputPage);
            layout->SetPrintGraphics(c.graphics);
        }
        // Eight pictures of 280 units fill page 1 and go on to page 2.
        for (int n = 0; n < 8; ++n) {
            EXPECT_EQ(lazy.PrintBitmapWhenDrawn(100, 100,
                                                [&] {
                                                    ++asked;
                                                    return std::vector<uint8_t> {1, 2, 3};
                                                }),
                      eager.PrintBitmap({1, 2, 3}, 100, 100));
            EXPECT_EQ(lazy.GetPagePos(), eager.GetPagePos());
        }
        EXPECT_EQ(lazyDevice.images, eagerDevice.images);
        EXPECT_EQ(asked, lazyDevice.images.size());
        EXPECT_EQ(asked > 0, c.drawn);
    }
}

// Prints `lines` lines as one part of the document.
bool printPart(PrintLayout& layout, CPageData& part, int lines)
{
    if (part.PrintPart(layout)) {
        part.MarkStart(layout);
        for (int n = 0; n < lines; ++n)
            layout.PrintLine("line", 0);
        part.MarkEnd(layout);
    }
    return part.ContinuePrinting(layout);
}

TEST(PrintLayout, PageDataSkipsPartsBeforeAndAfterTheOutputPage)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    PageData document;
    // Three parts of 100 lines: page 1, pages 1-2 and pages 2-3.
    for (int n = 0; n < 3; ++n)
        printPart(layout, *document.GetPart(n), 100);
    EXPECT_EQ(document.GetPart(4), nullptr);
    EXPECT_EQ(document.GetPart(1)->Clone()->GetPart(1), nullptr);

    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    layout.ResetPosition();
    EXPECT_TRUE(printPart(layout, *document.GetPart(0), 100));
    EXPECT_FALSE(printPart(layout, *document.GetPart(1), 100)) << "the second part runs past page 1";
    EXPECT_EQ(device.texts.size(), 129u);

    layout.SetOutputPage(3);
    layout.ResetPosition();
    device.texts.clear();
    EXPECT_TRUE(printPart(layout, *document.GetPart(0), 100));
    EXPECT_TRUE(printPart(layout, *document.GetPart(1), 100));
    EXPECT_TRUE(device.texts.empty()) << "the first two parts lie wholly before page 3";
    EXPECT_EQ(layout.GetPage(), 2) << "skipped parts move the position to their ends";
    EXPECT_TRUE(printPart(layout, *document.GetPart(2), 100));
    EXPECT_EQ(layout.GetPage(), 3);
    ASSERT_EQ(device.texts.size(), 36u);
    EXPECT_EQ(device.texts.front().y, 0);
}

TEST(PrintLayout, PageRangeIsOneLessWhenTheDocumentEndsAtANewPageTop)
{
    RecordingDevice device;
    PrintLayout layout(device, page(), false, 320);
    PageData document;
    document.MarkStart(layout);
    for (int n = 0; n < 129; ++n)
        layout.PrintLine("line", 0);
    layout.NewPage();
    document.MarkEnd(layout);
    EXPECT_EQ(layout.GetPage(), 2);
    const PrintLayout::PageRange range = layout.GetPageRange(document);
    EXPECT_EQ(range.from, 1);
    EXPECT_EQ(range.to, 1);
}

TEST(PrintLayout, DoubleRectangles)
{
    DRect rect = DRect::FromInts(1, 2, 11, 22);
    EXPECT_TRUE(rect.Contains(11, 22));
    EXPECT_FALSE(rect.Contains(11.5, 22));
    rect.MoveTo(0.5, 0.5);
    EXPECT_EQ(rect, (DRect {0.5, 0.5, 10.5, 20.5}));
    EXPECT_EQ(rect.Truncated(), (PrintContext::PagePos {1, 0, 0, 10, 20}));
    EXPECT_EQ(rect.ToDevice(0.5, 0.5, 2), (PrintContext::PagePos {1, 0, 0, 20, 40}));
    rect.Offset(-0.5, -0.5);
    EXPECT_TRUE(rect.EqualsInts(0, 0, 10, 20));
}

TEST(PrintLayout, PictureFitsItsAreaByTheSmallerRatio)
{
    struct Case {
        PictureSize picture, area, fitted;
    } const cases[] = {
        {{100, 50}, {228, 56}, {112, 56}},
        {{50, 100}, {100, 400}, {100, 200}},
        {{0, 10}, {100, 100}, {0, 0}},
        {{10, 10}, {0, 100}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.picture, c.area), c.fitted) << c.picture.width << "x" << c.picture.height;
}

} // namespace
} // namespace td::test
