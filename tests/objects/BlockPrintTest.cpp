// The print-outs of blocks on the recording canvas: the header lines with the password
// masked, the status options, the block list, and a graphic block's objects lowest first.

#include "FullHeaderBlock.h"
#include "ListFixture.h"
#include "support/PrintCanvas.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/text/DTxStaticString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The list model whose block converter root offers the block name and the password.
class FullHeaderModel : public DefaultModel {
protected:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        return slot == ConverterSlot::Block ? CreateConverter<FullHeaderBlock>(slot)
                                            : DefaultModel::ProvideConverter(slot);
    }
};

// A rectangle whose print-out is its place.
class PlacedRectangle : public DGrRectangle {
public:
    PlacedRectangle(int32_t x, int32_t y)
    {
        XPos().SetValue(x);
        YPos().SetValue(y);
        XSize().SetValue(10);
        YSize().SetValue(10);
    }
    bool PrintBody(PrintContext& page, CPageData&, const PrintRange&) override
    {
        return page.PrintLine(FormatC("rectangle %d,%d", GetX(), GetY()), PrintContext::kLineMode);
    }
};

class BlockPrint : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        UseModel(std::make_unique<FullHeaderModel>());
    }
    std::vector<std::string> Print(DBase& object, bool objectTable = false)
    {
        PrintCanvas canvas;
        canvas.objectTable = objectTable;
        NoLayout layout;
        EXPECT_TRUE(object.PrintBody(canvas, layout, PrintRange()));
        EXPECT_EQ(canvas.tabs, PrintContext::TabStops{100});
        return canvas.lines;
    }
    DBlockContainer& Blocks() { return *GetBlockContainer(); }
};

TEST_F(BlockPrint, HeaderShowsTheSignalsAndOptionsButNeverThePassword)
{
    DBlock* block = Blocks().CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Pumps");
    block->ioDisplay.SetText(kBit);
    block->prComplIOReset.SetValue(true);
    block->password.SetText("secret");
    // Bit 6 carries either of two features and names both.
    block->statusWord.SetValue(0x41);
    const std::vector<std::string> lines = Print(*block);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"===", "# Graphblock 4: Pumps", "---"}));
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("\tCURSOR OFF"));
    EXPECT_TRUE(has("\tREMOVE UNUSED SIGNALS"));
    EXPECT_TRUE(has("\tDISABLE PREV KEY"));
    EXPECT_FALSE(has("\tCURSOR AT FIRST MAN OBJ."));
    // Masked: the print-out used to show the block password in clear.
    EXPECT_TRUE(has("Password\t: ********"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // Both completion lines print always, in their places after the print and the mail
    // signal, each with its reset mark; only the print completion's reset is set.
    const auto completionLines = [](const std::vector<std::string>& printed) {
        std::vector<std::string> found;
        for (const std::string& line : printed)
            if (line.rfind("\tCompletion signal\t: ", 0) == 0)
                found.push_back(line);
        return found;
    };
    EXPECT_EQ(completionLines(lines), (std::vector<std::string>{"\tCompletion signal\t:  R", "\tCompletion signal\t: "}));
    block->ioPrinter.SetText(kBit);
    block->ioMailCompl.SetText(kBit);
    const std::vector<std::string> withSignals = Print(*block);
    const std::vector<std::string> completions = completionLines(withSignals);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_TRUE(completions[0].ends_with(" R")) << completions[0];
    EXPECT_NE(completions[1].find("M8192"), std::string::npos) << completions[1];
    const auto printSignal = std::find_if(withSignals.begin(), withSignals.end(), [](const std::string& line) {
        return line.rfind("\tPrint signal\t: ", 0) == 0;
    });
    ASSERT_NE(printSignal, withSignals.end());
    EXPECT_EQ(printSignal[1], completions[0]);
    block->ioPrinter.SetText("");
    block->ioMailCompl.SetText("");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("\tDisplay signal\t: ", 0) == 0; }));
    // No print signal: no line.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("Print signal") != std::string::npos; }));
    // The file keeps the password.
    EXPECT_EQ(block->password.Get(), "secret");
}

// The rows of a text block print as they are rendered, one at a time: each numbered row
// must carry its own row's text, a string run on into the next row included.
TEST_F(BlockPrint, TextBlockPrintsEachRowWithItsOwnText)
{
    auto* block = dynamic_cast<DTextBlock*>(Blocks().CreateBlock(7, false));
    ASSERT_NE(block, nullptr);
    block->blockWidth.SetValue(10);
    block->AddTail(new DTxStaticString(std::string_view("Tank"), 0, 2));
    block->AddTail(new DTxStaticString(std::string_view("level high"), 2, 6));
    ASSERT_EQ(block->RenderRows(), (std::vector<std::string> {"  Tank", "", "      leve", "l high"}));
    const std::vector<std::string> lines = Print(*block);
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        if (line.size() >= 5 && line[0] == '\t' && line[4] == '!')
            rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string> {"\t  1!  Tank", "\t  2!", "\t  3!      leve", "\t  4!l high"}));
}

TEST_F(BlockPrint, ATextBlockNamesItsScreenSizeAndAGraphicBlockHasNone)
{
    auto* text = dynamic_cast<DTextBlock*>(Blocks().CreateBlock(7, false));
    ASSERT_NE(text, nullptr);
    text->screenSize.SetValue(7);
    const std::vector<std::string> lines = Print(*text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Screen size\t: 16x40"), lines.end());
    DBlock* graphic = Blocks().CreateBlock(4, true);
    ASSERT_NE(graphic, nullptr);
    for (const std::string& line : Print(*graphic))
        EXPECT_EQ(line.find("Screen size"), std::string::npos) << line;
}

TEST_F(BlockPrint, StatusWordOfZeroPrintsNothing)
{
    DGraphicBlock block(4);
    PrintCanvas canvas;
    EXPECT_TRUE(block.PrintStatusWord(canvas));
    EXPECT_TRUE(canvas.lines.empty());
    block.statusWord.SetValue(0x80);
    EXPECT_TRUE(block.PrintStatusWord(canvas));
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"---", "\tDISABLE ENTER KEY"}));
}

TEST_F(BlockPrint, BlockListNamesEveryBlockThenPrintsThem)
{
    ASSERT_NE(Blocks().CreateBlock(12, true), nullptr);
    Blocks().FindBlock(12)->name.SetText("Pumps");
    const std::vector<std::string> lines = Print(Blocks());
    ASSERT_GE(lines.size(), 10u);
    // The model names its alarm block when it creates it.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
              (std::vector<std::string>{"===", "# Block list", "\tBlock No\tType\tBlock Name\tPage", "---",
                                        "\t  0\tGraphic\tMain", "\t 12\tGraphic\tPumps", "\t990\tGraphic\tAlarms",
                                        "\t991\tSystem\tTime channels", "\t993\tSystem\tMail",
                                        "\t997\tSystem\tContrast"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "# Graphblock 12: Pumps"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "# Systemblock 993: Mail"), lines.end());
    // (The canvas lays nothing out: no block has a page for its line to end in.)
}

TEST_F(BlockPrint, RangeTakesAllOrTheNumbersBetweenItsEdges)
{
    DGraphicBlock block(7);
    PrintCanvas canvas;
    struct Case {
        PrintRange range;
        bool in;
    };
    const Case cases[] = {
        {{1, 0, 0}, true}, {{0, 0, 999}, false}, {{2, 7, 7}, true}, {{2, 8, 9}, false}, {{2, 3, 6}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(block.IsInPrintRange(canvas, c.range), c.in) << c.range.mode << " " << c.range.from;
}

TEST_F(BlockPrint, ObjectsPrintLowestOnTheScreenFirst)
{
    DBlock* block = Blocks().CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{5, 50}, std::pair{20, 50}})
        ASSERT_TRUE(block->AddTail(new PlacedRectangle(x, y)));
    std::vector<std::string> lines = Print(*block);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"---", "rectangle 20,50", "rectangle 5,50", "rectangle 10,10"}));

    // The object table: its column heading first, and the block no longer starts a page.
    lines = Print(*block, true);
    EXPECT_EQ(*(lines.end() - 4), "TYPE\tCOORD\tSIGNAL\tNAME\tPARAMETERS");
    PrintCanvas table;
    table.objectTable = true;
    EXPECT_FALSE(block->PrintStartsNewPage(table, PrintRange()));
    EXPECT_FALSE(block->PrintKeepsTogether(table, PrintRange()));
    PrintCanvas sections;
    EXPECT_TRUE(block->PrintStartsNewPage(sections, PrintRange()));
}

} // namespace
} // namespace td::test
