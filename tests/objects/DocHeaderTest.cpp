// The page header of the documentation print and the project's print settings: their
// fields and defaults, and where the header's lines, texts and logo land on a page.

#include "core/PrintLayout.h"
#include "core/VerifySeam.h"
#include "objects/lists/DDocHeader.h"
#include "objects/lists/DKDPrinterSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Characters 5 units wide, lines 10 units high, 300 dots an inch; records what is drawn.
class HeaderDevice : public PrintDevice {
public:
    // One width and one height for every font make each expected coordinate plain arithmetic:
    // "Project: plant.hna" has 18 characters and so is 90 units wide, bold or not.
    int32_t LineHeight(PrintFont) const override { return 10; }
    int32_t AverageCharWidth() const override { return 5; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()) * 5; }
    bool CanDrawBitmaps() const override { return raster; }
    // The font and the list of character positions are dropped, so the expectations below hold for
    // place and content of a text but say nothing of its weight.
    void DrawText(PrintFont, int32_t x, int32_t y, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.push_back({x, y, std::string(text)});
    }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t) override
    {
        lines.push_back({x1, y1, x2, y2});
    }
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t, int32_t) override {}
    bool DrawPicture(const std::string& path, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        // Reporting success tells the header that the logo was drawn; the area is kept as x, y,
        // width and height, not as two corners.
        pictures.push_back({path, {x, y, w, h}});
        return true;
    }
    int32_t DotsPerInch() const override { return 300; }

    struct Text {
        int32_t x, y;
        std::string text;
        // The defaulted comparison lets whole vectors of texts be compared in one expectation,
        // drawing order included.
        bool operator==(const Text&) const = default;
    };
    struct Picture {
        std::string path;
        std::vector<int32_t> area;
        bool operator==(const Picture&) const = default;
    };
    // False stands for a character printer. Set it before drawing, because the header chooses its
    // layout by CanDrawBitmaps.
    bool raster = true;
    std::vector<Text> texts;
    std::vector<std::vector<int32_t>> lines;
    std::vector<Picture> pictures;

    // Searching backwards from position 0 matches at the very start only, so this finds the first
    // text drawn with that beginning. The pointer leads into texts and is lost when a further
    // DrawText makes the vector grow.
    const Text* find(const std::string& start) const
    {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text.rfind(start, 0) == 0; });
        return it == texts.end() ? nullptr : &*it;
    }
};

// The header of page `page` of a document of three pages on a page of 1000 by 1400
// units: bodies from x 20, the first ending at 1300, the others at 1360.
void drawHeader(HeaderDevice& device, const DDocHeader& header, int32_t page, bool small, bool emptyPosition = false)
{
    PrintLayout layout(device, {1, 0, 0, 1000, 1400}, false, 320);
    // A new layout is in its counting pass, in which the header draws nothing, as the last test
    // here shows; without this call the device would stay empty.
    layout.SetCountingPass(false);
    // The printed page number comes from here: output page 2 gives "Page:2/3", although the
    // position set below is already on page 3.
    layout.SetOutputPage(page);
    PrintContext::PagePos position = layout.GetFollowingPagesBody();
    position.page = page + 1;  // the body's layout stopped on the next page
    // An empty rest of the page, top equal to bottom, stands for a body laid out to its end. On
    // page 1 this moves the header from 1305 to 1365 and makes it the small one.
    if (emptyPosition)
        position.top = position.bottom;
    layout.SetPagePos(position);
    // The values are the project file, the terminal, the driver and the page total. They appear in
    // the header as "Project: plant.hna", "T30", "Sample/PLC 1.0" and the 3 of "Page:1/3".
    header.DrawHeader(layout, {"plant.hna", "T30", "Sample/PLC 1.0", 3}, small);
    EXPECT_EQ(layout.GetPagePos(), position);  // the position is left as it was
}

TEST(PrinterSetup, FreshSettingsHaveTheLargeHeaderAtTheBottomWithBoldPromptsAndGraphics)
{
    DKDPrinterSetup setup;
    EXPECT_EQ(setup.headerSize.GetValue(), DKDPrinterSetup::kLarge);
    EXPECT_EQ(setup.headerLocation.GetValue(), DKDPrinterSetup::kBottom);
    EXPECT_TRUE(setup.boldPrompt.GetValue());
    EXPECT_TRUE(setup.printGraphics.GetValue());
    std::string text;
    setup.headerLocation.GetText(text);
    EXPECT_EQ(text, "Bottom");
    // Two settings are moved off their defaults first, so the expectations after Init can only
    // hold if it really restores them.
    setup.headerSize.SetValue(DKDPrinterSetup::kSmall);
    setup.boldPrompt.SetValue(false);
    setup.Init();
    EXPECT_EQ(setup.headerSize.GetValue(), DKDPrinterSetup::kLarge);
    EXPECT_TRUE(setup.boldPrompt.GetValue());
}

TEST(DocHeader, TextsKeepTheirLengthsAndClearKeepsTheLogo)
{
    DDocHeader header;
    // Each field is tried at its limit and one character beyond: drawNo takes 19 characters and
    // refuses 20. Both ends of the text array are tried.
    struct Case {
        DDataField* field;
        size_t longest;
    } const cases[] = {
        {&header.text[0], 16}, {&header.text[11], 16}, {&header.drawNo, 19}, {&header.date, 14},
        {&header.sign, 14},    {&header.plcProgram, 16}, {&header.project, 30}, {&header.system, 13},
        {&header.page, 13},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.field->IsValidText(std::string(c.longest, 'x'))) << c.field->GetKeyword();
        EXPECT_FALSE(c.field->IsValidText(std::string(c.longest + 1, 'x'))) << c.field->GetKeyword();
    }
    EXPECT_TRUE(header.logo.IsValidText(std::string(500, 'x')));

    // The logo is set together with ordinary texts, so one Clear shows both sides: the texts
    // become empty while the path stays.
    header.text[4].SetText("Line 5");
    header.drawNo.SetText("D-1");
    header.revNo.SetText("3");
    header.logo.SetText("/opt/logo.png");
    header.Clear();
    EXPECT_EQ(header.text[4].Get(), "");
    EXPECT_EQ(header.drawNo.Get(), "");
    EXPECT_EQ(header.revNo.Get(), "");
    EXPECT_EQ(header.logo.Get(), "/opt/logo.png");
}

TEST(DocHeader, HeaderTextsAreNotComparedWhileEverythingIsValidated)
{
    DDocHeader header;
    FieldRef ref;
    int count = 0;
    // The enumerator answers false for the first number past the last field, so count ends as the
    // number of fields. A field added to the header changes the 23.
    while (DDocHeader::EnumerateFields(header, count, &ref))
        ++count;
    EXPECT_EQ(count, 23);
    // The flag is shared by the whole process. It is saved, and put back before the expectation,
    // so tests that run later find it as it was.
    const bool previous = IsValidateAll();
    SetValidateAll(true);
    const bool none = !DDocHeader::EnumerateFields(header, 0, &ref);
    SetValidateAll(previous);
    EXPECT_TRUE(none);  // a verification would fail on a differing header text
}

TEST(DocHeader, LargeHeaderOnPageOneHasTheBoxesAndTextsOfItsGrid)
{
    // Only some fields are filled. The empty ones draw no text at all, and with no project text
    // set the file name stands in its cell.
    DDocHeader header;
    header.text[0].SetText("Plant A");
    header.text[7].SetText("Hall 2");
    header.plcProgram.SetText("MAIN");
    header.sign.SetText("JD");
    header.drawNo.SetText("D-17");
    HeaderDevice device;
    // Lines and texts are compared with their order. The right edge is 34 + 76 * 12 = 946, and the
    // inner columns lie 21, 36 and 65 units from the left: 286, 466 and 814.
    drawHeader(device, header, 1, false);
    // Unit 980 / 76 = 12, left edge (1000 - 912 - 20) / 2 = 34, top 1300, lines 10 high.
    EXPECT_EQ(device.lines, (std::vector<std::vector<int32_t>> {
                                {34, 1300, 946, 1300}, {34, 1380, 946, 1380}, {34, 1300, 34, 1380},
                                {286, 1300, 286, 1380}, {466, 1300, 466, 1380}, {946, 1300, 946, 1380},
                                {814, 1340, 814, 1380}, {466, 1320, 946, 1320}, {466, 1340, 946, 1340},
                                {286, 1360, 946, 1360}}));
    // Texts from x 39, rows 10 apart from 1305.
    using T = HeaderDevice::Text;
    // Each text starts 5 units right of its column line and 5 below its row: 466 gives 471, 814
    // gives 819, and the row line at 1360 gives 1365.
    EXPECT_EQ(device.texts, (std::vector<T> {{39, 1305, "Plant A"},
                                             {291, 1305, "Hall 2"},
                                             {471, 1305, "Project: plant.hna"},
                                             {471, 1325, "Controller Program: MAIN"},
                                             {471, 1345, "T30"},
                                             {819, 1345, "JD"},
                                             {471, 1365, "Sample/PLC 1.0"},
                                             {291, 1365, "D-17"},
                                             {819, 1365, "Page:1/3"}}));
    EXPECT_TRUE(device.pictures.empty());  // no logo named
}

// A text longer than its cell is cut at the cell's edge: it never runs into the page
// number beside it, in either header.
TEST(DocHeader, TextsLongerThanTheirCellsEndBeforeTheNextCell)
{
    for (const bool small : {false, true}) {
        HeaderDevice device;
        PrintLayout layout(device, {1, 0, 0, 1000, 1400}, false, 320);
        layout.SetCountingPass(false);
        layout.SetOutputPage(2);
        // A driver name of 100 characters would be 500 units wide, more than its cell in either
        // header.
        DDocHeader().DrawHeader(layout, {"plant.hna", "T30", std::string(100, 'D'), 3}, small);
        const HeaderDevice::Text* driver = device.find("DDD");
        const HeaderDevice::Text* page = device.find("Page:");
        ASSERT_NE(driver, nullptr) << small;
        ASSERT_NE(page, nullptr) << small;
        // The end of the text is its start plus 5 units a character. For a text at 471 beside a
        // page number at 819, at most 68 characters pass, since 471 + 340 = 811 lies before 814.
        EXPECT_EQ(page->text, "Page:2/3");
        // The page cell's line lies a character left of its text.
        EXPECT_LT(driver->x + int32_t(driver->text.size()) * 5, page->x - 5) << small;
        // The lower bound keeps the test from passing on a text that was cut far too short.
        EXPECT_GT(driver->text.size(), 40u) << small;
    }
}

TEST(DocHeader, HeaderPlaceFollowsPageSizeChoiceAndDevice)
{
    struct Case {
        const char* name;
        bool raster;
        int32_t page;
        bool small;
        bool emptyPosition;
        HeaderDevice::Text project, page_;
    } const cases[] = {
        {"large", true, 1, false, false, {471, 1305, "Project: plant.hna"}, {819, 1365, "Page:1/3"}},
        {"small asked for", true, 1, true, false, {51, 1305, "Project: plant.hna"}, {819, 1305, "Page:1/3"}},
        {"page 2", true, 2, false, false, {51, 1365, "Project: plant.hna"}, {819, 1365, "Page:2/3"}},
        {"page 1 laid out to its end", true, 1, false, true, {51, 1365, "Project: plant.hna"}, {819, 1365, "Page:1/3"}},
        // Without lines: character units from 1000 - 380 - 20 - 3 = 597, rows a line lower.
        {"characters, large", false, 1, false, false, {782, 1310, "Project: plant.hna"}, {927, 1370, "Page:1/3"}},
        {"characters, page 2", false, 2, false, false, {607, 1370, "Project: plant.hna"}, {927, 1370, "Page:2/3"}},
    };
    DDocHeader header;
    for (const Case& c : cases) {
        // A new device for each case, because the texts pile up and find returns the earliest
        // match.
        HeaderDevice device;
        device.raster = c.raster;
        drawHeader(device, header, c.page, c.small, c.emptyPosition);
        const HeaderDevice::Text* project = device.find("Project:");
        const HeaderDevice::Text* page = device.find("Page:");
        ASSERT_NE(project, nullptr) << c.name;
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(*project, c.project) << c.name;
        EXPECT_EQ(*page, c.page_) << c.name;
    }
}

TEST(DocHeader, LogoFillsTheLeftBoxWithinAMillimetreOnRasterDevicesOnly)
{
    DDocHeader header;
    header.logo.SetText("/opt/logo.png");
    // The expected area is 274 - 46 = 228 wide and 1368 - 1312 = 56 high.
    HeaderDevice raster;
    drawHeader(raster, header, 1, false);
    // A millimetre at 300 dots an inch is 11 dots: from (34 + 12, 1300 + 12) to
    // (286 - 12, 1380 - 12).
    EXPECT_EQ(raster.pictures, (std::vector<HeaderDevice::Picture> {{"/opt/logo.png", {46, 1312, 228, 56}}}));
    HeaderDevice characters;
    characters.raster = false;
    drawHeader(characters, header, 1, false);
    EXPECT_TRUE(characters.pictures.empty());
    // The name tells of the header, not of the argument: false is passed, but page 2 gets the
    // small header anyway, which has no box for a logo.
    HeaderDevice small;
    drawHeader(small, header, 2, false);
    EXPECT_TRUE(small.pictures.empty());
}

TEST(DocHeader, CountingPassDrawsNothing)
{
    HeaderDevice device;
    PrintLayout layout(device, {1, 0, 0, 1000, 1400}, false, 320);
    // SetCountingPass is deliberately absent: the layout counts until told otherwise, so even the
    // lines of the boxes are held back.
    DDocHeader().DrawHeader(layout, {"plant.hna", "T30", "", 1}, false);
    EXPECT_TRUE(device.texts.empty());
    EXPECT_TRUE(device.lines.empty());
}

} // namespace
} // namespace td::test
