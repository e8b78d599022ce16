// The documentation print of the fixture project that holds every section: what each
// section prints under its choices, the pages the contents give, and headings kept with
// the lines under them.

#include "core/PrintLayout.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DPassword.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "platform/CodePage.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "support/FixtureProjectTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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
    bool CanDrawBitmaps() const override { return bitmaps; }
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

    // Without bitmaps the page draws its rules as characters.
    bool bitmaps = true;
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

    // Lays the documentation out on pages `height` lines high and `width` characters wide,
    // then draws every page; in the compact form objects print one row each.
    PageDevice print(const PrintOptions& options, int32_t height = 60, bool compact = false, bool bitmaps = true,
                     int32_t width = 200)
    {
        PageDevice device;
        device.bitmaps = bitmaps;
        PrintLayout layout(device, {1, 0, 0, width, height}, compact, 320);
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

// The printed lines as text, rules drawn as characters shortened to "---" and "===".
std::vector<std::string> printedLines(const PageDevice& device)
{
    std::vector<std::string> lines;
    for (const Drawn& drawn : device.texts) {
        const bool rule = !drawn.text.empty() && drawn.text.find_first_not_of(drawn.text[0]) == std::string::npos &&
                          (drawn.text[0] == '-' || drawn.text[0] == '=');
        lines.push_back(rule ? std::string(3, drawn.text[0]) : drawn.text);
    }
    return lines;
}

// The lines after the first line equal to `heading`, up to the next rule or block heading,
// or an empty line below them; the heading must follow a thin rule.
std::vector<std::string> sectionAfter(const std::vector<std::string>& lines, const std::string& heading)
{
    const auto start = std::find(lines.begin(), lines.end(), heading);
    if (start == lines.end())
        return {"(no line " + heading + ")"};
    EXPECT_TRUE(start != lines.begin() && start[-1] == "---") << heading;
    const auto end = std::find_if(start + 1, lines.end(), [&start](const std::string& line) {
        return (line.empty() && &line != &start[1]) || line == "---" || line == "===" ||
               line.find("block ") != std::string::npos;
    });
    return std::vector<std::string>(start + 1, end);
}

// A block that holds each kind of graphic object, and a text block with a message.
class ObjectSections : public DocumentationSections {
protected:
    void SetUp() override
    {
        DocumentationSections::SetUp();
        Open(std::filesystem::path("print") / "objects.hna");
    }
    std::vector<std::string> printBlocks(bool compact)
    {
        PrintOptions options;
        options.printAll = 1;
        return printedLines(print(options, 400, compact, false));
    }
};

TEST_F(ObjectSections, EachKindPrintsItsSection)
{
    const std::vector<std::string> lines = printBlocks(false);
    struct Case {
        const char* heading;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ANALOG NUMERIC  [10,210]",
         {"\tAnalog signal\t: D8192", "\tPositions\t:5", "\tDecimals\t:2", "\tMinimum value\t:-100",
          "\tMaximum value\t:100", "\tOffset\t:0", "\tGain\t:0.1", "\tFont size\t:6x8", "\tManeuverable\t:YES",
          "\tFrame\t: Raised", "\tZero fill\t:YES", "\tAdjustment\t:Right", "\tSecuritylevel\t:0"}},
        {"ANALOG NUMERIC TABLE  [10,190]",
         {"\tStart IO\t: D8200", "\tRows\t:3", "\tColumns\t:2", "\tIO Direction\t:Horizontal", "\tPositions\t:4",
          "\tDecimals\t:1", "\tMinimum value\t:0", "\tMaximum value\t:500", "\tOffset\t:5", "\tGain\t:2",
          "\tFont size\t:6x8", "\tManeuverable\t:NO", "\tTable frame\t: Inset", "\tItem frame\t: None",
          "\tZero fill\t:NO", "\tAdjustment\t:Center", "\tSecuritylevel\t:0"}},
        {"OBC  [10,170]",
         {"\tSignal\t: D8193", "\tMask (hex)\t:00FF", "\tSymbol off\t:PUMP", "\tSymbol on\t:VALVE",
          "\tSecurity level\t:0", "\tManeuverable\t:YES", "\tCommand signal\t: D8194", "\tCode off\t:1",
          "\tCode on\t:2"}},
        {"DIGITAL TEXT  [10,160]",
         {"\tDigital signal\t: M8192", "\tText 1\t:Running", "\tText 0\t:Stopped", "\tFont size\t:6x8",
          "\tManeuverable\t:YES", "\tFrame\t: Inset", "\tAdjustment\t:Left", "\tSecuritylevel\t:0"}},
        // The text entry names its frame as a value of its own, not with the frame line.
        {"ASCII  [10,150]",
         {"\tAnalog signal\t: D8195", "\tPositions\t:8", "\tFont size\t:6x8", "\tAdjustment\t:Center",
          "\tManeuverable\t:NO", "\tFrame\t:Raised", "\tSecuritylevel\t:0"}},
        // Choices without a text print nothing.
        {"MULTIPLE CHOICE  [10,140]",
         {"\tAnalog signal\t: D8196", "\tText 0\t:Off", "\tText 1\t:Slow\t\tManeuverable", "\tText 2\t:Fast",
          "\tFont size\t:6x8", "\tFrame\t: None", "\tAdjustment\t:Left", "\tSecuritylevel\t:0"}},
        {"MESSAGE  [10,130]",
         {"\tAnalog signal\t: D8197", "\tLibrary number\t:5 ", "\tPositions\t:10", "\tFont size\t:6x8",
          "\tFrame\t: Raised", "\tAdjust\t:Center"}},
        {"DIGITAL FILL  [10,120]", {"\tDigital signal\t: M8193", "\tManeuverable\t:YES", "\tSecuritylevel\t:0"}},
        // Every curve of the model has its offset and gain; the fixed limits print as no
        // signal gives them.
        {"TREND  [150,60]",
         {"\tName\t:Tank",
          "\tAnalog signal 0\t: D8230",
          "\tOffset 0\t:0",
          "\tGain 0\t:1",
          "\tOffset 1\t:0",
          "\tGain 1\t:1",
          "\tOffset 2\t:0",
          "\tGain 2\t:1",
          "\tOffset 3\t:0",
          "\tGain 3\t:1",
          "\tOffset 4\t:0",
          "\tGain 4\t:1",
          "\tOffset 5\t:0",
          "\tGain 5\t:1",
          "\tEnable signal\t: M8194",
          "\tY Scale division\t:20",
          "\tY Scale ticks\t:10",
          "\tY Minimum value\t:0",
          "\tY Maximum value\t:100",
          "\tX Sample interval\t:00:00:10",
          "\tX Stored samples\t:100",
          "\tX Time range\t:00:10:00",
          "\tX Time scale division\t:00:02:00",
          "\tX Time scale ticks\t:00:01:00",
          "\tY Scale\t:Right",
          "\tFrame\t: Raised",
          "\tGrid\t:NO",
          "\tSample full limit\t:0",
          "\tSample full signal\t: M8195"}},
        // Two curves; the second has no signals.
        {"DIAGRAM  [10,60]",
         {"\tAnalog signal X, 0\t: D8220", "\tAnalog signal Y, 0\t: D8210", "\tY Scale division\t:20",
          "\tY Scale ticks\t:10", "\tY Minimum value\t:0", "\tY Maximum value\t:100", "\tX Stored samples\t:5",
          "\tY Minimum value\t:0", "\tY Maximum value\t:100", "\tX Time scale division, 0\t:10",
          "\tX Time scale division, 1\t:10", "\tY Scale, 0\t:Line", "\tY Scale, 1\t:Line", "\tFrame\t: Raised",
          "\tGrid\t:YES"}},
        {"JUMP  [10,40]",
         {"\tJump->\t:0 Main", "\tText\t:Home", "\tPositions\t:6", "\tFont size\t:6x8", "\tFrame\t: Raised",
          "\tAdjustment\t:Center"}},
        {"SYSTEM MONITOR  [0,0]", {}},
        {"STATIC SYMBOL  [10,200]", {"\tSymbol\t:VALVE"}},
        {"DIGITAL SYMBOL  [10,190]",
         {"\tDigital signal\t: M8192", "\tSymbol OFF\t:PUMP", "\tSymbol ON\t:VALVE", "\tManeuverable\t:YES",
          "\tSecuritylevel\t:0"}},
        // An empty line, then only the set signal and symbols.
        {"MULTISYMBOL  [10,180]", {"", "\tAnalog signal\t: D8193", "\tSymbol 0\t:VALVE", "\tSymbol 3\t:PUMP"}},
        // The model has no fill patterns.
        {"BARGRAPH  [10,150]",
         {"\tAnalog signal\t: D8192", "\tScale division\t:20", "\tScale ticks\t:10", "\tMinimum value\t:0",
          "\tMaximum value\t:250", "\tOffset\t:5", "\tGain\t:1", "\tFrame\t: Raised", "\tBox\t:NO", "\tScale\t:YES",
          "\tDirection\t:Left", "\tIndicators\t:MinMax"}},
        {"SLIDE  [10,120]",
         {"\tAnalog signal\t: D8193", "\tScale division\t:20", "\tScale ticks\t:10", "\tMinimum value\t:0",
          "\tMaximum value\t:100", "\tOffset\t:0", "\tGain\t:2", "\tDirection\t:Up", "\tFrame\t: Inset",
          "\tManeuverable\t:YES", "\tSecuritylevel\t:0"}},
        {"ANALOG FILLER  [200,110]", {"\tAnalog signal\t: D8195"}},
        // No alarm group named.
        {"ALARM BANNER  [10,90]",
         {"\tLine No\t:1", "\tPositions\t:12", "\tFont size\t:6x8", "\tShowSymbol\t:NO", "\tShow Day of Week\t:NO",
          "\tShow Date\t:NO", "\tShow Time\t:YES", "\tAcknowledge\t:YES", "\tFrame\t: Raised", "\tSecuritylevel\t:0"}},
        {"SPEEDOMETER  [10,40]",
         {"\tAnalog signal\t: D8196", "\tScale division\t:20", "\tScale ticks\t:10", "\tMinimum value\t:0",
          "\tMaximum value\t:200", "\tAngle\t:270", "\tOffset\t:0", "\tGain\t:1", "\tIndicator\t:Both",
          "\tFrame\t: Raised"}},
        {"VU METER  [100,40]",
         {"\tAnalog signal\t: D8197", "\tScale division\t:20", "\tScale ticks\t:10", "\tMinimum value\t:0",
          "\tMaximum value\t:100", "\tOffset\t:5", "\tGain\t:1"}},
        {"ANALOG CLOCK  [250,10]", {"\tSeconds\t:YES", "\tFrame\t: Raised"}},
        {"DIGITAL CLOCK  [10,10]",
         {"\tDay of the week\t:NO", "\tDate\t:YES", "\tTime\t:YES", "\tAMPM-Clock\t:YES", "\tManeuverable\t:YES",
          "\tFrame\t: None", "\tFont size\t:6x8", "\tSecuritylevel\t:0"}},
        // A message of a text block: its place counts rows and columns from 1.
        {"MESSAGE  [3,5]", {"\tAnalog signal\t: D8198", "\tLibrary number\t:5 ", "\tPositions\t:10"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionAfter(lines, c.heading), c.lines) << c.heading;
    // Headings, one per object that prints: arcs, static texts, key boxes and command
    // prompts print nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("  [") != std::string::npos; }),
              int64_t(std::size(cases)));
}

TEST_F(ObjectSections, EachKindPrintsItsRowInTheCompactForm)
{
    const std::vector<std::string> lines = printBlocks(true);
    const std::vector<std::string> rows = {
        "ANALOG NUMERIC\t[ 10,210]\tD8192\t5,2 -100 - 100 0.1*X MAN\t",
        "ANALOG NUMERIC TABLE\t[ 10,190]\tD8200\t3,2,4,1 0 - 500 5+2*X \t",
        "OBC\t[ 10,170]\tD8193\t0[    PUMP] 1[   VALVE] MAN\t",
        "DIGITAL TEXT\t[ 10,160]\tM8192\t0[ Stopped] 1[ Running] MAN\t",
        "ASCII\t[ 10,150]\tD8195\t\t",
        "MULTIPLE CHOICE\t[ 10,140]\tD8196\t\t",
        "   \t\t\t\t0\tOff\t\t\t\t",
        "   \t\t\t\t1\tSlow\tMAN\t\t\t",
        "   \t\t\t\t2\tFast\t\t\t\t",
        "   \t\t\t\t3\t\t\t\t\t",
        "   \t\t\t\t4\t\t\t\t\t",
        "   \t\t\t\t5\t\t\t\t\t",
        "   \t\t\t\t6\t\t\t\t\t",
        "   \t\t\t\t7\t\t\t\t\t",
        "MESSAGE\t[ 10,130]\tD8197\t\t5",
        "DIGITAL FILL\t[ 10,120]\tM8193\tMAN\t",
        "TREND\t[150, 60]\tTank\t100,00:00:10\t",
        "   Analog signal 0\t\tD8230\t\t",
        "   Enable signal\t\tM8194\t\t",
        // A row per curve, then the Y signals as signal 1 and the X signals as signal 2.
        "DIAGRAM\t[ 10, 60]\t\t10\t",
        "DIAGRAM\t[ 10, 60]\t\t10\t",
        "   Analog signal 1\t\tD8210\t\t",
        "   Analog signal 1\t\t\t\t",
        "   Analog signal 2\t\tD8220\t\t",
        "   Analog signal 2\t\t\t\t",
        "JUMP\t[ 10, 40]\t\tMain\t->0",
        "SYSTEM MONITOR\t[  0,  0]\t\t\t",
    };
    const std::vector<std::string> gauges = {
        "STATIC SYMBOL\t[ 10,200]\t\t\tVALVE",
        "DIGITAL SYMBOL\t[ 10,190]\tM8192\t0[    PUMP] 1[   VALVE] MAN\t",
        "MULTISYMBOL\t[ 10,180]\tD8193\t\t",
        "   \t\t\t\t0\tVALVE\t\t\t\t",
        "   \t\t\t\t3\tPUMP\t\t\t\t",
        "BARGRAPH\t[ 10,150]\tD8192\t0 - 250 5+1*X\t",
        "SLIDE\t[ 10,120]\tD8193\t0 - 100 2*X MAN\t",
        "ANALOG FILLER\t[200,110]\tD8195\t\t",
        "ALARM BANNER\t[ 10, 90]\t\t\t1 0 12",
        "VU METER\t[100, 40]\tD8197\t0 - 100 5+1*X\t",
        "SPEEDOMETER\t[ 10, 40]\tD8196\t0 - 200 1*X\t",
        "ANALOG CLOCK\t[250, 10]\t\t\t",
        "DIGITAL CLOCK\t[ 10, 10]\t\t\tMAN",
    };
    for (const std::vector<std::string>* block : {&rows, &gauges}) {
        const auto first = std::find(lines.begin(), lines.end(), block->front());
        ASSERT_NE(first, lines.end());
        ASSERT_GE(lines.end() - first, std::ptrdiff_t(block->size()));
        EXPECT_EQ(std::vector<std::string>(first, first + std::ptrdiff_t(block->size())), *block);
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MESSAGE\t[  3,  5]\tD8198\t\t5"), lines.end());
}

// The texts of a text block's digital text and multiple choice hold OEM bytes: the print-out
// converted them once more as ANSI text, which turned "Störung" into "St?rung", and the
// choices' lines printed them without converting them at all.
TEST_F(ObjectSections, TextBlockTextsPrintInTheirOwnCharacters)
{
    auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->FindBlock(1));
    ASSERT_NE(block, nullptr);
    auto* digital = new DTxDigText(4, 0);
    digital->io.SetText("M8199");
    digital->textOff = Utf8ToOem("Störung");
    digital->textOn = Utf8ToOem("Grün");
    ASSERT_TRUE(block->AddTail(digital));
    auto* choice = new DTxMultipleChoice(5, 0);
    choice->ios[0].SetText("D8199");
    choice->texts[0] = Utf8ToOem("Störung");
    choice->texts[1] = Utf8ToOem("Grün");
    choice->mans[1].SetValue(true);
    ASSERT_TRUE(block->AddTail(choice));
    const std::string fault = Utf8ToAnsi("Störung");
    const std::string green = Utf8ToAnsi("Grün");
    // The model's choices take three signals: a line of their numbers, then each choice's bits.
    const std::vector<std::string> choices = {"\t 1 2 3", "\t\t\t\t0 0 0\t" + fault + "\t",
                                              "\t\t\t\t0 0 1\t" + green + "\tMAN"};

    const std::vector<std::string> detailed = printBlocks(false);
    const std::vector<std::string> digitalLines = sectionAfter(detailed, "DIGITAL TEXT  [5,1]");
    EXPECT_NE(std::find(digitalLines.begin(), digitalLines.end(), "\tText 0\t:" + fault), digitalLines.end())
        << testing::PrintToString(digitalLines);
    EXPECT_NE(std::find(digitalLines.begin(), digitalLines.end(), "\tText 1\t:" + green), digitalLines.end())
        << testing::PrintToString(digitalLines);
    const std::vector<std::string> choiceLines = sectionAfter(detailed, "MULTIPLE CHOICE  [6,1]");
    ASSERT_GE(choiceLines.size(), 4u) << testing::PrintToString(choiceLines);
    EXPECT_EQ(std::vector<std::string>(choiceLines.begin() + 1, choiceLines.begin() + 4), choices);

    const std::vector<std::string> rows = printBlocks(true);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "DIGITAL TEXT\t[  5,  1]\tM8199\t\t0[ " + fault + "] 1[    " + green + "]"),
              rows.end())
        << testing::PrintToString(rows);
    const auto row = std::find(rows.begin(), rows.end(), "MULTIPLE CHOICE\t[  6,  1]\tD8199\t\t");
    ASSERT_GE(rows.end() - row, 4);
    EXPECT_EQ(std::vector<std::string>(row + 1, row + 4), choices);
}

// The compact rows of a graphic block's digital text and multiple choice go out as they are
// given: their texts' OEM bytes are converted to ANSI as the labelled lines' are.
TEST_F(ObjectSections, GraphicTextRowsPrintInTheirOwnCharacters)
{
    std::vector<DBase*> objects;
    GetBlockContainer()->FindBlock(0)->CollectChildren(objects);
    DGrDigText* digital = nullptr;
    DGrMultipleChoice* choice = nullptr;
    for (DBase* object : objects) {
        digital = digital ? digital : dynamic_cast<DGrDigText*>(object);
        choice = choice ? choice : dynamic_cast<DGrMultipleChoice*>(object);
    }
    ASSERT_NE(digital, nullptr);
    ASSERT_NE(choice, nullptr);
    digital->textOff = Utf8ToOem("Störung");
    choice->texts[1] = Utf8ToOem("Grün");
    const std::vector<std::string> rows = printBlocks(true);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "DIGITAL TEXT\t[ 10,160]\tM8192\t0[ " + Utf8ToAnsi("Störung") + "] 1[ Running] MAN\t"),
              rows.end())
        << testing::PrintToString(rows);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "   \t\t\t\t1\t" + Utf8ToAnsi("Grün") + "\tMAN\t\t\t"), rows.end())
        << testing::PrintToString(rows);
}

TEST_F(DocumentationSections, EachSettingsRecordPrintsItsLines)
{
    PrintOptions options;
    options.setup = 1;
    const std::vector<std::string> lines = printedLines(print(options, 400, false, false));
    struct Case {
        const char* heading;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // No signal is set, and an empty command line prints nothing.
        {"SYSTEM SIGNALS\t", {}},
        {"Transparent mode configuration\t", {"\tMode\t:Transparent", "\tController\t:Controller 1", "\tTimeout (s)\t:5"}},
        {"INDEX REGISTERS\t",
         {"\tIndex register 1\t: ", "\tIndex register 2\t: ", "\tIndex register 3\t: ", "\tIndex register 4\t: ",
          "\tIndex register 5\t: ", "\tIndex register 6\t: ", "\tIndex register 7\t: ", "\tIndex register 8\t: "}},
        {"COUNTRY SETTINGS\t", {"\tLanguage\t: English", "\tCharacter set\t: Swedish"}},
        {"DATE/TIME FORMAT\t",
         {"\tDate format\t: YY-MM-DD",     "\tTime format\t: HH:MM:SS",  "\tClock used\t: 0",
          "\tClock -> Controller\t: NO",   "\tController register\t: ",  "\tUpdate interval\t: 60",
          "\tClock -> Controller\t: NO",   "\tController register\t: ",  "\tUpdate interval\t: 60",
          "Daylight savings\t",            "\tStart weekday\t: Sunday",  "\tStart order of week\t: Last",
          "\tStart month\t: March",        "\tStart hour\t: 2",          "\tStart adjust\t: 1",
          "\tEnd weekday\t: Sunday",       "\tEnd order of week\t: Last", "\tEnd month\t: October",
          "\tEnd hour\t: 3",               "\tEnd adjust\t: -1"}},
        {"RS-232C port\t", {"\tBaud rate\t:9600", "\tData bits\t:8", "\tStop bits\t:1", "\tParity\t:None"}},
        {"RS-422 port\t", {"\tBaud rate\t:9600", "\tData bits\t:8", "\tStop bits\t:1", "\tParity\t:None"}},
        {"No protocol mode\t", {}},
        {"ONLINE SETTINGS\t", {"\tTime channels\t: YES"}},
        {"TERMINAL OPTIONS\t", {"\tScreen save time\t: 0", "\tKeyboard beep\t: YES", "\tKeyboard repeat\t: YES"}},
        {"ALARM SETTINGS\t",
         {"\tActive signal\t: M8193", "\tList size\t:1", "\tAlarm symbol\t:Unacknowledged", "\tBacklight\t:On",
          "\tDefault font\t:8x16", "\tSend e-mail\t:Always"}},
        {"EXPANSION SLOTS\t", {"\tExpansion card slot  1\t:Not used"}},
        {"Port selections\t",
         {"\tPrinter\t:None", "\tNo protocol mode\t:None", "\tTAVIRO Tools\t:RS-232C", "\tController 1\t:RS-422",
          "\tController 2\t:None", "\tTransparent mode\t:RS-232C", "\tSerial TCP/IP Connection\t:None",
          "\tEthernet TCP/IP Connection\t:None", "\tModem port\t:None", "\tT-Padnet\t:None"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionAfter(lines, c.heading), c.lines) << c.heading;
    // The records print in their order under the setup's heading.
    std::vector<std::string> order;
    for (const Case& c : cases)
        order.push_back(c.heading);
    std::vector<std::string> printed;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(printed), [&order](const std::string& line) {
        return std::find(order.begin(), order.end(), line) != order.end();
    });
    EXPECT_EQ(printed, order);
    EXPECT_EQ(lines.front(), "TERMINAL SETUP");
}

// Tried as a new user would, on the fixture project.
class FirstPrintOut : public DocumentationSections {};

// A block printed its completion lines only under a print or mail signal of its own.
TEST_F(FirstPrintOut, EveryBlockPrintsBothCompletionLines)
{
    PrintOptions options;
    options.printAll = 1;
    const std::vector<std::string> lines = printedLines(print(options, 400));
    const std::regex heading("(Graph|Text|System)block \\d+: .*");
    int blocks = 0;
    for (auto at = lines.begin(); at != lines.end(); ++at) {
        if (!std::regex_match(*at, heading))
            continue;
        ++blocks;
        const auto next = std::find_if(at + 1, lines.end(), [&heading](const std::string& line) {
            return std::regex_match(line, heading);
        });
        EXPECT_EQ(std::count_if(at, next, [](const std::string& line) {
                      return line.rfind("\tCompletion signal\t: ", 0) == 0;
                  }),
                  2)
            << *at;
    }
    EXPECT_GE(blocks, 2);
}

// A key that runs a macro printed the macro's name after its key function.
TEST_F(FirstPrintOut, AMacroKeyPrintsItsKeyFunctionAlone)
{
    PrintOptions options;
    options.functionKeys = 1;
    const PageDevice device = print(options, 400);
    const int64_t key = find(device, "\tF3\tRun macro.*");
    ASSERT_GE(key, 0);
    EXPECT_EQ(device.texts[size_t(key)].text, "\tF3\tRun macro  ");
}

// The logout signal printed as "Controller1: 0000": the room for the address was taken
// from the section's last tab stop, far right of where the address stands.
TEST_F(FirstPrintOut, APasswordSignalPrintsWholeOnAPrintersWidth)
{
    auto* passwords = dynamic_cast<DPassword*>(m_project->GetPart(DProject::Part::Password));
    ASSERT_NE(passwords, nullptr);
    passwords->ioLogout.SetText("7@1");
    passwords->passwords[0].SetText("secret");
    PrintOptions options;
    options.passwords = 1;
    const PageDevice device = print(options, 60, false, true, 95);
    const int64_t logout = find(device, "\tLogout signal\t: .*");
    ASSERT_GE(logout, 0);
    const std::string& line = device.texts[size_t(logout)].text;
    EXPECT_EQ(line.substr(line.find(": ") + 2), passwords->ioLogout.FormatDisplayText(false));
    // The password is set, and shows only as set.
    EXPECT_GE(find(device, "\tPassword sec\\. level   1\t:\\*{8}"), 0);
    for (const Drawn& drawn : device.texts)
        EXPECT_EQ(drawn.text.find("secret"), std::string::npos) << drawn.text;
}

// An alarm's signal printed as the bare address ("Signal\t:M8192"): neither its controller
// nor its name, unlike every other signal line.
TEST_F(FirstPrintOut, AnAlarmsSignalPrintsWithItsName)
{
    auto& alarms = dynamic_cast<DContainer&>(*m_project->GetPart(DProject::Part::Alarms));
    DContainer::Position at;
    auto& alarm = dynamic_cast<DAlarm&>(*alarms.GetAtIndex(0, at));
    alarm.ioActive.SetText("M8192@1");
    ASSERT_EQ(alarm.ioActive.GetName(), "PUMP_RUN");
    PrintOptions options;
    options.alarms = 1;
    const PageDevice device = print(options, 400);
    EXPECT_GE(find(device, "\tSignal\t: M8192 PUMP_RUN"), 0);
    EXPECT_EQ(find(device, "\tSignal\t:M8192.*"), -1);
}

// A name of the I/O name list printed "L\x84ufer" for "L\xe4ufer": the OEM text as ANSI.
TEST_F(FirstPrintOut, TheCrossReferencePrintsTheNamesInThePagesCharacters)
{
    PrintOptions options;
    options.xref = 1;
    const PageDevice device = print(options, 400);
    EXPECT_GE(find(device, "M8193 L\xe4ufer\t?"), 0);
    for (const Drawn& drawn : device.texts)
        EXPECT_EQ(drawn.text.find('\x84'), std::string::npos) << drawn.text;
}

} // namespace
} // namespace td::test
