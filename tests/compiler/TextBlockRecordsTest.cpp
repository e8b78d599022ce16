// The records of a text block's static text per version: what the header announces, the
// static character and string records and the bytes they take in the terminal, and a
// record no message can hold.

#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTxStaticChar.h"
#include "compiler/blocks/TOTxStaticString.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFixture.h"
#include "project/RecordReadBack.h"
#include "support/ProjectWithTerminal.h"
#include "support/SimulatorLine.h"
#include "support/TextBlockConverter.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td {
namespace {

using test::TextBlockConverter;

class TextBlockRecords : public test::ProjectTest {};

// A string across two rows, a blank and a character.
void fillBlock(DTextBlock& block)
{
    ASSERT_TRUE(block.AddTail(new DTxStaticString(std::string_view("AB C\rD"), 0, 0)));
    ASSERT_TRUE(block.AddTail(new DTxStaticChar(' ', 1, 3)));
    ASSERT_TRUE(block.AddTail(new DTxStaticChar('X', 1, 5)));
}

TEST_F(TextBlockRecords, RecordCountsFollowWhatEachGenerationSends)
{
    struct Case {
        std::unique_ptr<Terminal> model;
        int32_t count;
    };
    Case cases[] = {
        // No header of these generations announces a count.
        {std::make_unique<ZEV90_110>(), 0},
        // Each character of a string that is neither blank nor a line break, and the
        // character that is not blank.
        {std::make_unique<ZEVQ700_100>(), 5},
        // Each line of a string, and the character that is not blank.
        {std::make_unique<ZEVQ700_110>(), 3},
        {std::make_unique<ZEVQ900_100>(), 3},
    };
    for (Case& c : cases) {
        test::ProjectWithTerminal project(std::move(c.model));
        SCOPED_TRACE(TextBlockConverter().GetClassName());
        DTextBlock block(5);
        fillBlock(block);
        EXPECT_EQ(TextBlockConverter().GetRecordCount(block), c.count);
        EXPECT_EQ(TextBlockConverter().GetObjectCount(block), c.count);
    }
}

TEST_F(TextBlockRecords, StaticCharactersAndStringsTakeTheirVersionsSize)
{
    DSystemBlock noObject;
    {
        test::ProjectWithTerminal project(std::make_unique<ZEV50_230>());
        auto& converter = *GetFamilyConverter<TOTxStaticChar>(DTxStaticChar::kTypeId);
        DTxStaticChar x('X', 0, 0);
        EXPECT_EQ(converter.GetCompiledSize(x), 1);
    }
    {
        test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
        auto& converter = *GetFamilyConverter<TOTxStaticChar>(DTxStaticChar::kTypeId);
        EXPECT_EQ(converter.GetClassName(), "TOTxStaticChar_90");
        for (const auto& [c, size] : {std::pair<char, int32_t>{'X', 4}, {' ', 0}, {'\0', 0}}) {
            DTxStaticChar character(c, 1, 1);
            EXPECT_EQ(converter.GetCompiledSize(character), size) << int(c);
        }
        EXPECT_EQ(converter.GetCompiledSize(noObject), 4);
    }
    {
        // The object overhead (2 and 2), then the text and its end.
        test::ProjectWithTerminal project(std::make_unique<ZEVQ700_110>());
        auto& character = *GetFamilyConverter<TOTxStaticChar>(DTxStaticChar::kTypeId);
        DTxStaticChar x('X', 3, 3);
        EXPECT_EQ(character.GetCompiledSize(x), 6);
        EXPECT_EQ(character.GetCompiledSize(noObject), 4);
        // Two coordinates of 2, the text and its end, the object overhead.
        auto& string = *GetFamilyConverter<TOTxStaticString>(DTxStaticString::kTypeId);
        DTxStaticString abc(std::string_view("ABC"), 2, 4);
        EXPECT_EQ(string.GetCompiledSize(abc), 12);
        EXPECT_EQ(string.GetCompiledSize(noObject), 5);
    }
    {
        // A model that does not count object sizes.
        test::ProjectWithTerminal project(std::make_unique<ZEVQ50_100>());
        auto* string = GetFamilyConverter<TOTxStaticString>(DTxStaticString::kTypeId);
        ASSERT_NE(string, nullptr);
        DTxStaticString abc(std::string_view("ABC"), 2, 4);
        EXPECT_EQ(string->GetCompiledSize(abc), 0);
        DTextBlock block(5);
        EXPECT_EQ(TextBlockConverter().GetCompiledSize(block), 300);
    }
}

TEST_F(TextBlockRecords, StaticRecordsOfEachVersionAreByteExactAndReadBack)
{
    test::RecordReadBack link;
    struct Case {
        std::unique_ptr<Terminal> model;
        char c;
        std::string record;
        char readBackFromEmpty;  // the character an empty text gives
    };
    Case cases[] = {
        {std::make_unique<ZEV50_230>(), 'X', "X\n", '\0'},
        // A line feed carries no text.
        {std::make_unique<ZEV50_230>(), '\n', "", '\0'},
        {std::make_unique<ZEV90_100>(), 'X', "2\n3\nX\n", '\0'},
        {std::make_unique<ZEV90_100>(), '\n', "2\n3\n", '\0'},
        {std::make_unique<ZEVQ700_100>(), 'X', "2\n3\nX\n", ' '},
    };
    for (Case& c : cases) {
        test::ProjectWithTerminal project(std::move(c.model));
        auto& converter = *GetFamilyConverter<TOTxStaticChar>(DTxStaticChar::kTypeId);
        SCOPED_TRACE(converter.GetClassName() + " " + std::to_string(int(c.c)));
        DTxStaticChar character(c.c, 2, 3);
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, character, 2, 3));
        EXPECT_EQ(test::RecordReadBack::Written(*message), c.record);
        // A line feed does not come back: its record carries no text.
        if (c.c == '\n')
            continue;
        DTxStaticChar back;
        int32_t row = -1;
        int32_t column = -1;
        ASSERT_TRUE(converter.GetAt(*link.Received(c.record), back, row, column));
        EXPECT_EQ(back.GetChar(), c.c);
        const bool placed = c.record != "X\n";
        EXPECT_EQ(row, placed ? 2 : 0);
        EXPECT_EQ(column, placed ? 3 : 0);
        // A record whose text is empty.
        const std::string empty = placed ? "2\n3\n\n" : "\n";
        ASSERT_TRUE(converter.GetAt(*link.Received(empty), back, row, column));
        EXPECT_EQ(back.GetChar(), c.readBackFromEmpty);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_110>());
    auto& converter = *GetFamilyConverter<TOTxStaticString>(DTxStaticString::kTypeId);
    DTxStaticString abc(std::string_view("ABC"), 2, 4);
    std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
    ASSERT_TRUE(converter.PutAt(*message, abc, 2, 4));
    EXPECT_EQ(test::RecordReadBack::Written(*message), "2\n4\nABC\n");
    DTxStaticString back;
    int32_t row = 0;
    int32_t column = 0;
    ASSERT_TRUE(converter.GetAt(*link.Received("2\n4\nABC\n"), back, row, column));
    EXPECT_EQ(back.GetText(), "ABC");
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 4);
}

// Without this check the oldest placed record stored a row or column its field cannot hold.
TEST_F(TextBlockRecords, StaticCharactersFromPlacesBeyondTheirFieldsAreRefused)
{
    test::RecordReadBack link;
    for (auto model : {+[] { return std::unique_ptr<Terminal>(new ZEV90_100); },
                       +[] { return std::unique_ptr<Terminal>(new ZEVQ700_100); }}) {
        test::ProjectWithTerminal project(model());
        auto& converter = *GetFamilyConverter<TOTxStaticChar>(DTxStaticChar::kTypeId);
        SCOPED_TRACE(converter.GetClassName());
        for (const char* record : {"70000\n3\nX\n", "2\n99999\nX\n"}) {
            DTxStaticChar back;
            int32_t row = 0;
            int32_t column = 0;
            std::unique_ptr<TransferMessage> message = link.Received(record);
            EXPECT_FALSE(converter.GetAt(*message, back, row, column)) << record;
            EXPECT_EQ(message->status, 0);
        }
    }
}

// Without this guard a record too large for any message was sent again and again in empty
// messages.
TEST_F(TextBlockRecords, StaticTextNoMessageCanHoldFailsTheBlockNamingIt)
{
    test::TerminalSimulator terminal;
    test::SimulatorLine(terminal).UseAsCom1();
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_110>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(5, false));
    ASSERT_NE(block, nullptr);
    auto* string = new DTxStaticString(std::string(255, 'W'), 2, 3);
    ASSERT_TRUE(block->AddTail(string));
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    EXPECT_FALSE(GetBlockContainer()->CompileRange(*message, 2, 5, 5));
    EXPECT_EQ(message->status, 38);
    // The record is named by its type and cell.
    EXPECT_NE(message->currentItem.find("Static string, [3,4]"), std::string::npos) << message->currentItem;
    message->CloseChannel();
}

} // namespace
} // namespace td
