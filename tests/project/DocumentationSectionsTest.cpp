// The documentation print of the fixture project that holds every section: what each
// section prints under its choices, the pages the contents give, and headings kept with
// the lines under them.

#include "core/PrintLayout.h"
#include "project/PrintOptions.h"
#include "support/FixtureProjectTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace td::test {
namespace {

// One text as the page draws it.
struct Drawn {
    int32_t page;
    PrintFont font;
    std::string text;
    int32_t y;
};

// Characters 1 unit wide, lines 1 unit high; records the texts of the page being drawn
// and counts the pictures of whole screens.
class PageDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont) const override { return 1; }
    int32_t AverageCharWidth() const override { return 1; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()); }
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont font, int32_t, int32_t y, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.push_back({page, font, std::string(text), y});
    }
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t width, int32_t height) override
    {
        // The whole display of the fixture's model, at the page's scale of 1.
        screens += width == 320 && height == 240;
    }
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 254; }

    int32_t page = 0;
    int32_t screens = 0;
    // Where the lines of the first page and of the others end.
    int32_t firstBottom = 0;
    int32_t bottom = 0;
    std::vector<Drawn> texts;
};

// Every choice of the print dialog on but the block pictures.
PrintOptions everySection()
{
    PrintOptions options;
    for (int32_t PrintOptions::*choice :
         {&PrintOptions::printAll, &PrintOptions::blockList, &PrintOptions::alarms, &PrintOptions::timeChannels,
          &PrintOptions::functionKeys, &PrintOptions::leds, &PrintOptions::symbols, &PrintOptions::setup,
          &PrintOptions::textLibrary, &PrintOptions::blockDiagram, &PrintOptions::textStrips, &PrintOptions::xref,
          &PrintOptions::ioNameList, &PrintOptions::ioNameList2, &PrintOptions::ioNameListIntern,
          &PrintOptions::passwords, &PrintOptions::contents, &PrintOptions::testList, &PrintOptions::macros,
          &PrintOptions::dataExchange, &PrintOptions::loggers})
        options.*choice = 1;
    return options;
}

class DocumentationSections : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        FixtureProjectTest::SetUp();
        Open(std::filesystem::path("print") / "documentation.hna");
    }

    // Lays the documentation out on pages `height` lines high, then draws every page.
    PageDevice print(const PrintOptions& options, int32_t height = 60)
    {
        PageDevice device;
        PrintLayout layout(device, {1, 0, 0, 200, height}, false, 320);
        device.firstBottom = layout.GetFirstPageBody().bottom;
        device.bottom = layout.GetFollowingPagesBody().bottom;
        m_project->PreparePrint(layout);
        PageData document;
        document.MarkStart(layout);
        EXPECT_TRUE(m_project->PrintDocumentation(layout, document, options, "documentation.hna"));
        document.MarkEnd(layout);
        const int32_t pages = layout.GetPageRange(document).to;
        for (int32_t page = 1; page <= pages; ++page) {
            layout.ResetPosition();
            layout.SetCountingPass(false);
            layout.SetOutputPage(page);
            device.page = page;
            m_project->PrintDocumentation(layout, document, options, "documentation.hna");
        }
        return device;
    }

    // The index of the first text matching the pattern whole from `from` on; -1 for none.
    static int64_t find(const PageDevice& device, const std::string& pattern, size_t from = 0)
    {
        const std::regex whole(pattern);
        for (size_t n = from; n < device.texts.size(); ++n)
            if (std::regex_match(device.texts[n].text, whole))
                return int64_t(n);
        return -1;
    }
};

// The modem settings printed nowhere: the record had no print of its own.
TEST_F(DocumentationSections, ModemSettingsPrintTheirFieldsUnderTheirName)
{
    const PageDevice device = print(everySection());
    const int64_t modem = find(device, "Setup of modem\t");
    ASSERT_GE(modem, 0);
    const int64_t dialMode = find(device, "\tDialMode\t: Tone", size_t(modem));
    EXPECT_GT(dialMode, modem);
    EXPECT_LE(dialMode, modem + 3);
    EXPECT_EQ(find(device, "\tTimeOut\t: 30", size_t(modem)), dialMode + 1);
}

// The dynamics of an object printed on no path of the documentation.
TEST_F(DocumentationSections, DynamicsPrintAfterTheirObject)
{
    const PageDevice device = print(everySection());
    // The rectangle of block 0 carries a digital property, a move function and an event.
    const int64_t dynamics = find(device, "Dynamics\t");
    ASSERT_GE(dynamics, 0);
    const int64_t main = find(device, "Graphblock 0: Main");
    EXPECT_GE(main, 0);
    EXPECT_LT(main, dynamics);
    const int64_t property = find(device, "DIGITAL PROPERTY\t", size_t(dynamics));
    const int64_t move = find(device, "MOVE.*\t", size_t(dynamics));
    const int64_t event = find(device, "EVENT\t", size_t(dynamics));
    EXPECT_EQ(property, dynamics + 1);
    EXPECT_GT(move, property);
    EXPECT_GT(event, move);
    EXPECT_GE(find(device, "\tI/O\t: ?M8192.*", size_t(property)), 0);
}

// The message library opened with a plain line instead of its heading.
TEST_F(DocumentationSections, MessageLibraryPrintsUnderItsHeading)
{
    const PageDevice device = print(everySection());
    const int64_t library = find(device, "Message library");
    ASSERT_GE(library, 0);
    EXPECT_EQ(device.texts[size_t(library)].font, PrintFont::Heading);
    EXPECT_EQ(device.texts[size_t(library) + 1].text, "Library  5 - Messages");
}

// A symbol's file stored with the folders of another system printed them: only "/" ended
// a folder.
TEST_F(DocumentationSections, SymbolsPrintTheirFileWithoutFolderOrExtension)
{
    const PageDevice device = print(everySection());
    for (const auto& [symbol, file] : {std::pair<const char*, const char*>{"VALVE", "valve"}, {"PUMP", "pump.v2"}}) {
        const int64_t heading = find(device, symbol);
        ASSERT_GE(heading, 0) << symbol;
        const int64_t line = find(device, "Filename\t.*", size_t(heading));
        ASSERT_GT(line, heading) << symbol;
        EXPECT_EQ(device.texts[size_t(line)].text, std::string("Filename\t: ") + file);
    }
}

// The block list printed whatever its choice, and without the page of each block; the
// blocks' pictures printed whenever the print settings allowed pictures, though "Draw
// terminal" was off.
TEST_F(DocumentationSections, BlockListAndPicturesFollowTheirChoices)
{
    struct Case {
        int32_t printAll;
        int32_t blockList;
        int32_t drawTerminal;
        bool list;
        bool pageColumn;
        bool blocks;
    };
    for (const Case& c : {Case {1, 1, 0, true, true, true}, Case {1, 0, 0, false, false, true},
                          Case {0, 1, 0, true, false, false}, Case {1, 1, 1, true, true, true},
                          Case {0, 0, 1, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.printAll << c.blockList << c.drawTerminal);
        PrintOptions options;
        options.printAll = c.printAll;
        options.blockList = c.blockList;
        options.drawTerminal = c.drawTerminal;
        const PageDevice device = print(options);
        EXPECT_EQ(find(device, "Block list") >= 0, c.list);
        EXPECT_EQ(find(device, "\tBlock No\tType\tBlock Name\tPage") >= 0, c.pageColumn);
        EXPECT_EQ(find(device, "\tBlock No\tType\tBlock Name") >= 0, c.list && !c.pageColumn);
        const int64_t main = find(device, "Graphblock 0: Main");
        EXPECT_EQ(main >= 0, c.blocks);
        EXPECT_EQ(device.screens > 0, c.blocks && c.drawTerminal != 0);
        if (!c.pageColumn || main < 0)
            continue;
        // Each line ends in the page its block's heading is drawn on.
        const int32_t mainPage = device.texts[size_t(main)].page;
        EXPECT_GE(find(device, "\t  0\tGraphic\tMain\t" + std::to_string(mainPage)), 0);
        const int64_t pumps = find(device, "Graphblock 3: Pumps");
        ASSERT_GE(pumps, 0);
        EXPECT_GE(find(device, "\t  3\tGraphic\tPumps\t" + std::to_string(device.texts[size_t(pumps)].page)), 0);
    }
}

// The contents gave "Project Test" the page before its own when the Block Manager's
// drawing filled the page before it.
TEST_F(DocumentationSections, ContentsGiveThePageEachSectionIsDrawnOn)
{
    const PageDevice device = print(everySection());
    const int64_t contents = find(device, "Contents");
    ASSERT_GE(contents, 0);
    int checked = 0;
    for (const char* title : {"Block Manager", "Project Test", "Message library", "I/O cross reference", "Passwords"}) {
        const std::regex line(std::string("\t") + title + "\t(\\d+)");
        std::smatch match;
        const auto listed = std::find_if(device.texts.begin() + contents, device.texts.end(),
                                         [&](const Drawn& drawn) { return std::regex_match(drawn.text, match, line); });
        ASSERT_NE(listed, device.texts.end()) << title;
        const int64_t heading = find(device, title, size_t(contents) + 1 + size_t(listed - device.texts.begin() - contents));
        ASSERT_GE(heading, 0) << title;
        EXPECT_EQ(std::stoi(match[1]), device.texts[size_t(heading)].page) << title;
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

// Section headings ended alone at the foot of a page, their lines on the next.
TEST_F(DocumentationSections, EveryHeadingHasRoomForTwoLinesUnderIt)
{
    int32_t headings = 0;
    for (int32_t height = 24; height <= 64; height += 5) {
        const PageDevice device = print(everySection(), height);
        for (const Drawn& drawn : device.texts) {
            if (drawn.font != PrintFont::Heading)
                continue;
            ++headings;
            const int32_t bottom = drawn.page == 1 ? device.firstBottom : device.bottom;
            EXPECT_GE(bottom - drawn.y, 4) << drawn.text << " on page " << drawn.page << " of pages " << height << " high";
        }
    }
    EXPECT_GT(headings, 100);
}

} // namespace
} // namespace td::test
