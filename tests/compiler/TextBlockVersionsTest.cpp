// The text block converters' versions on the models that create them and the versions no
// model creates: the header fields each offers, its status word bits, its limits and the
// checks of block number, width and screen size.

#include "compiler/ModelMaker.h"
#include "compiler/blocks/TOTextBlock.h"
#include "core/DDataField.h"
#include "core/fields/DFScreenSize.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "terminal/TDisplay.h"
#include "project/ProjectFixture.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::ModelMaker;

// The status word bits 0 to 9 a converter offers for block 5, as a string of 0 and 1.
std::string statusBits(TOBlock& converter)
{
    std::string bits;
    for (int32_t bit = 0; bit <= 9; ++bit)
        bits += converter.IsStatusWordBitSupported(bit, 5) ? '1' : '0';
    return bits;
}

TOTextBlock& currentTextConverter()
{
    auto* converter = dynamic_cast<TOTextBlock*>(GetCurrentTerminal()->GetTOTextBlock());
    EXPECT_NE(converter, nullptr);
    return *converter;
}

class TextBlockVersions : public test::ProjectTest {};

TEST_F(TextBlockVersions, EachModelsTextBlockConverterOffersItsVersionsFieldsAndLimits)
{
    struct Case {
        const char* name;
        ModelMaker model;
        const char* converter;
        bool password;
        bool colors;
        bool printerSignals;
        const char* bits;  // status word bits 0 to 9 for block 5
        int32_t maxBlockSize;
        bool widthSupported;
        int32_t maxColumnsFreeRows;  // of a block of width 0
        int32_t maxRows;
        int32_t constants[3];
        int32_t compiledSize;  // of the older versions, which count a constant
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", make<ZEV50_230>(), "TOTextBlock", false, false, true, "1111111000", 65535, true, 0, 0,
         {2047, 1, 1}, 19},
        {"ZEV50_300", make<ZEV50_300>(), "TOTextBlock_50_3", true, false, true, "1111111000", 65535, true, 0, 0,
         {2047, 1, 1}, 44},
        {"ZEV90_100", make<ZEV90_100>(), "TOTextBlock_90", true, false, true, "1111111000", 65535, true, 150, 65535,
         {2047, 1, 1}, 51},
        {"ZEV90_110", make<ZEV90_110>(), "TOTextBlock_90_11", true, false, true, "1111111000", 65535, true, 150,
         65535, {2047, 1, 1}, 51},
        {"ZEVQ700_100", make<ZEVQ700_100>(), "TOTextBlock_Q700", false, true, true, "1111111000", 32000, false, 150,
         65535, {2047, 1, 0}, -1},
        {"ZEVQ700_110", make<ZEVQ700_110>(), "TOTextBlock_Q700_110", false, true, true, "1111111000", 32000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"ZEVQ700_120", make<ZEVQ700_120>(), "TOTextBlock_Q700_120", false, true, true, "1111111010", 32000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"ZEVQ300_100", make<ZEVQ300_100>(), "TOTextBlock_Q300", false, false, true, "1111111010", 32000, false, 150,
         65535, {2047, 1, 1}, -1},
        {"ZEVQ200_100", make<ZEVQ200_100>(), "TOTextBlock_Q200", false, false, true, "1111111000", 10000, false, 150,
         65535, {2047, 1, 1}, -1},
        {"ZEVQ100_400", make<ZEVQ100_400>(), "TOTextBlock_Q100", false, false, true, "1110011000", 10000, false, 150,
         65535, {2047, 1, 1}, -1},
        // One row of sixteen characters, no header fields but the number and the keys.
        {"ZEVQ50_100", make<ZEVQ50_100>(), "TOTextBlock_Q50", false, false, false, "0000000000", 10000, true, 16, 1,
         {1, 0, 1}, -1},
        {"TAVIRO10_200", make<TAVIRO10_200>(), "TOTextBlock_TAVIRO10", false, false, true, "1111011010", 10000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"TAVIRO20_200", make<TAVIRO20_200>(), "TOTextBlock_TAVIRO20", false, false, true, "1111111010", 10000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"ZEVQ700_200", make<ZEVQ700_200>(), "TOTextBlock_Q700_200", false, true, true, "1111111010", 32000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"ZEVQ900_100", make<ZEVQ900_100>(), "TOTextBlock_Q900", false, true, true, "1111111010", 32000, false, 150,
         65535, {2047, 1, 1}, -1},
        // Touch keys take the bits 3, 4, 6 and 8; languages add bit 9.
        {"TAVIRO67_420", make<TAVIRO67_420>(), "TOTextBlock_Q610_600", false, true, true, "1110010001", 32000, false,
         150, 65535, {2047, 1, 1}, -1},
        {"TAVIRO41_420", make<TAVIRO41_420>(), "TOTextBlock_TAVIRO41_420", false, true, true, "1110010001", 32000,
         false, 150, 65535, {2047, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        TOTextBlock& converter = currentTextConverter();
        EXPECT_EQ(converter.GetClassName(), c.converter);
        EXPECT_EQ(converter.IsPasswordSupported(), c.password);
        EXPECT_EQ(converter.IsFgColorSupported(), c.colors);
        EXPECT_EQ(converter.IsBgColorSupported(), c.colors);
        EXPECT_EQ(converter.IsIOPrinterSupported(), c.printerSignals);
        EXPECT_EQ(converter.IsIOPrComplSupported(), c.printerSignals);
        EXPECT_EQ(converter.IsPrComplIOResetSupported(), c.printerSignals);
        EXPECT_EQ(converter.IsStatusWordSupported(), c.printerSignals);
        EXPECT_EQ(converter.IsIODisplaySupported(), c.printerSignals);
        EXPECT_EQ(statusBits(converter), c.bits);
        EXPECT_EQ(converter.GetMaxBlockSize(), c.maxBlockSize);
        EXPECT_EQ(converter.IsBlockWidthSupported(), c.widthSupported);
        DTextBlock text;
        text.blockWidth.SetValue(0);
        EXPECT_EQ(converter.GetMaxColumns(text), c.maxColumnsFreeRows);
        text.blockWidth.SetValue(40);
        EXPECT_EQ(converter.GetMaxColumns(text), c.maxColumnsFreeRows == 16 ? 16 : 0);
        EXPECT_EQ(converter.GetMaxRows(text), c.maxRows);
        EXPECT_EQ(converter.GetLastRow(), c.constants[0]);
        EXPECT_EQ(converter.GetLastRowWidth(), c.constants[1]);
        EXPECT_EQ(converter.GetThirdConstant(), c.constants[2]);
        if (c.compiledSize >= 0) {
            DSystemBlock anything;
            EXPECT_EQ(converter.GetCompiledSize(anything), c.compiledSize);
        }
        DSystemBlock block;
        EXPECT_FALSE(converter.IsCursorThicknessSupported(block) || converter.IsCursorColorSupported(block) ||
                     converter.IsPreloadBlockNoSupported(block) || converter.IsPreloadBlockSupported(block));
    }
}

// The compiled size of a block without objects: the header's fixed part, and for each
// header field that differs from a new block of the model its own bytes: a name its length
// and 3, a status word 3, a colour the model's colour size and 1, a preload block number
// another 3. Asked again the answer is the same.
TEST_F(TextBlockVersions, CompiledSizeCountsTheHeaderFieldsThatDifferFromANewBlock)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_200>());
    TOTextBlock& converter = currentTextConverter();
    const int32_t colorBytes = GetCurrentTerminal()->GetRecordExtraSize() + 1;
    DTextBlock fresh;
    const int32_t header = converter.GetCompiledSize(fresh);
    struct Case {
        const char* what;
        std::function<void(DTextBlock&)> change;
        int32_t more;
    } cases[] = {
        {"nothing", [](DTextBlock&) {}, 0},
        {"name", [](DTextBlock& block) { block.name.SetText("abcd"); }, 4 + 3},
        {"status word", [](DTextBlock& block) { block.statusWord.SetValue(block.statusWord.GetValue() ^ 1u); }, 3},
        {"background", [](DTextBlock& block) { block.bgColor.SetValue(block.bgColor.GetValue() == 3 ? 4 : 3); },
         colorBytes},
        {"preload block", [](DTextBlock& block) { block.preloadBlockNo.SetValue(block.preloadBlockNo.GetValue() + 7); },
         3},
        {"name and background",
         [](DTextBlock& block) {
             block.name.SetText("ab");
             block.bgColor.SetValue(block.bgColor.GetValue() == 3 ? 4 : 3);
         },
         2 + 3 + colorBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DTextBlock block;
        c.change(block);
        EXPECT_EQ(converter.GetCompiledSize(block), header + c.more);
        EXPECT_EQ(converter.GetCompiledSize(block), header + c.more);
        EXPECT_EQ(converter.GetCompiledSize(fresh), header);
    }
}

TEST_F(TextBlockVersions, VersionsNoModelCreatesKeepTheirOwnFieldsBitsAndWidths)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV50_300>());
    Terminal* terminal = GetCurrentTerminal();
    TOTextBlock_10 ten(terminal);
    TOTextBlock_12 twelve(terminal);
    TOTextBlock_40 forty(terminal);
    EXPECT_EQ(statusBits(ten), "1110001100");
    EXPECT_EQ(statusBits(twelve), "1110011100");
    EXPECT_EQ(statusBits(forty), "1111011000");
    // Any number field serves as the width to check.
    DSystemBlock holder;
    DUnsigned& width = holder.cursorThickness;
    for (TOTextBlock* converter : std::vector<TOTextBlock*>{&ten, &twelve, &forty}) {
        EXPECT_FALSE(converter->IsIOPrinterSupported() || converter->IsIOPrComplSupported() ||
                     converter->IsPrComplIOResetSupported() || converter->IsPasswordSupported());
        EXPECT_TRUE(converter->IsIODisplaySupported() && converter->IsStatusWordSupported());
        // Their rows have a fixed width: rows ended by a carriage return are not valid.
        width.SetValue(0);
        EXPECT_EQ(converter->CheckBlockWidth(width), 1005);
        width.SetValue(40);
        EXPECT_EQ(converter->CheckBlockWidth(width), 0);
    }
    width.SetValue(0);
    EXPECT_EQ(currentTextConverter().CheckBlockWidth(width), 0);
}

TEST_F(TextBlockVersions, BlockNumbersAreUserBlockNumbersOnly)
{
    for (const ModelMaker& model : {make<ZEV50_230>(), make<ZEVQ200_100>(), make<ZEVQ900_100>()}) {
        test::ProjectWithTerminal project(model());
        Terminal& terminal = *GetCurrentTerminal();
        TOTextBlock& converter = currentTextConverter();
        SCOPED_TRACE(converter.GetClassName());
        DSystemBlock holder;
        DUnsigned& number = holder.no;
        number.SetValue(static_cast<uint32_t>(terminal.GetLastUserBlockNo()));
        EXPECT_EQ(converter.CheckNo(number), 0);
        number.SetValue(static_cast<uint32_t>(terminal.GetLastUserBlockNo() + 1));
        EXPECT_EQ(converter.CheckNo(number), 1004);
        // A system block number is no text block's number.
        number.SetValue(static_cast<uint32_t>(terminal.GetSystemBlockNo1()));
        EXPECT_EQ(converter.CheckNo(number), terminal.GetSystemBlockNo1() > terminal.GetLastUserBlockNo() ? 1004 : 0);
        if (terminal.GetFirstBlockNo() > 0) {
            number.SetValue(static_cast<uint32_t>(terminal.GetFirstBlockNo() - 1));
            EXPECT_EQ(converter.CheckNo(number), 1003);
        }
    }
}

TEST_F(TextBlockVersions, ScreenSizesAreTheDisplaysOrTheTerminalDefault)
{
    struct Case {
        ModelMaker model;
        bool characterDisplay;
    };
    for (const Case& c : {Case{make<ZEV50_230>(), true}, Case{make<ZEVQ200_100>(), true},
                          Case{make<ZEVQ50_100>(), true}, Case{make<ZEVQ900_100>(), false}}) {
        test::ProjectWithTerminal project(c.model());
        TOTextBlock& converter = currentTextConverter();
        SCOPED_TRACE(converter.GetClassName());
        const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
        EXPECT_EQ(converter.IsScreenSizeSupported(), c.characterDisplay);
        DFScreenSize size;
        if (!c.characterDisplay) {
            size.SetValue(DFScreenSize::kReport);
            EXPECT_EQ(converter.CheckScreenSize(size), 1001);
            continue;
        }
        size.SetRowsColumns(display.GetCharacterRows(), display.GetCharacterColumns());
        EXPECT_EQ(converter.CheckScreenSize(size), 0);
        // The terminal's own size passes on any character display.
        size.SetValue(DFScreenSize::kReport);
        EXPECT_EQ(converter.CheckScreenSize(size), 0);
        // A grid of the table that the display does not have.
        size.SetRowsColumns(16, 40);
        EXPECT_EQ(converter.CheckScreenSize(size), 1002);
    }
}

// A new text block on the Q700 line took the display's grid, which reads as the terminal
// default: moved to a character display it kept that rather than the display's size.
TEST_F(TextBlockVersions, NewTextBlocksOfTheQ700LineKeepTheFieldsScreenSize)
{
    for (const ModelMaker& model : {make<ZEVQ700_100>(), make<ZEVQ700_110>(), make<ZEVQ900_100>(),
                                    make<TAVIRO41_420>()}) {
        test::ProjectWithTerminal project(model());
        SCOPED_TRACE(currentTextConverter().GetClassName());
        DTextBlock block;
        EXPECT_EQ(block.screenSize.GetValue(), 2);
        EXPECT_EQ(block.screenSize.GetRows(), 8);
        EXPECT_EQ(block.screenSize.GetColumns(), 40);
        test::ProjectWithTerminal character(make<ZEVQ200_100>()());
        block.OnTerminalChange(true);
        EXPECT_EQ(block.screenSize.GetRows(), 4);
        EXPECT_EQ(block.screenSize.GetColumns(), 20);
    }
}

} // namespace
} // namespace td
