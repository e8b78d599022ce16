// The touch key's records on a model of each converter version: each key is compiled into
// its model's message, sent to a terminal simulator over a real pseudo-terminal pair,
// checked byte for byte as the terminal received it, sent back and read into an equal key.
// Also the value mappings both ways, the readers' defaults, the records they refuse and the
// compiled sizes.

#include "compiler/InternRecordTest.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "core/TextArchive.h"
#include "core/TypeRegistrySeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrTouchKey.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro71.h"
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

// Checks how a touch key becomes the text record a terminal stores and how that record becomes a
// key again, from single values up to whole blocks. The mapping tests call static functions of
// TOGrTouchKey and need no terminal. The tests on this fixture first call open with a model,
// because the current terminal, its messages and its converter depend on it, and then compile a
// key or hand a written record to the reader. The two block tests open twice: frames caught from
// the first project's download are read into blocks of the second.
class TouchKeyRecords : public test::InternRecordTest {};

// ---- value mappings ------------------------------------------------------------------------

TEST(TouchKeyCodes, ButtonsEventsAndPositionsMapBothWays)
{
    // The code runs against the value, 3 - value for 1 to 3, so 1 goes out as 2 and 3 as 0. The 7
    // outside that range also goes out as 0, which reads back as 3.
    DGrTouchKey::ButtonTypeField button;
    for (const auto& [value, code] : {std::pair(1, 2), std::pair(2, 1), std::pair(3, 0), std::pair(7, 0)}) {
        button.SetValue(value);
        EXPECT_EQ(TOGrTouchKey::ButtonTypeToCode(button), code) << value;
    }
    for (const auto& [code, value] : {std::pair(0, 3), std::pair(1, 2), std::pair(2, 1)}) {
        EXPECT_TRUE(TOGrTouchKey::ButtonTypeFromCode(code, button)) << code;
        EXPECT_EQ(button.GetValue(), value) << code;
    }
    // A refused code must leave the field alone. The loop above ended with code 2, which stored 1,
    // and that 1 is still there after both refusals.
    EXPECT_FALSE(TOGrTouchKey::ButtonTypeFromCode(3, button));
    EXPECT_FALSE(TOGrTouchKey::ButtonTypeFromCode(-1, button));
    EXPECT_EQ(button.GetValue(), 1);

    DGrTouchKey::IOEventTypeField event;
    // Events count from 1 in the field and from 0 in the record, so 9 goes out as 8. The 10 past
    // the end gives code 0, the same as event 1.
    for (const auto& [value, code] : {std::pair(1, 0), std::pair(2, 1), std::pair(9, 8), std::pair(10, 0)}) {
        event.SetValue(value);
        EXPECT_EQ(TOGrTouchKey::EventTypeToCode(event), code) << value;
    }
    // This direction limits instead of refusing at the top: code 9 yields 9, just as code 8 does.
    // A negative code comes back unchanged, -2 as -2.
    for (const auto& [code, value] : {std::pair(0, 1), std::pair(8, 9), std::pair(9, 9), std::pair(-2, -2)})
        EXPECT_EQ(TOGrTouchKey::EventTypeFromCode(code), value) << code;
    // This variant stores the event in the field as well as returning it. Its codes end one
    // earlier: 7 gives 8, but 8 falls back to 1 where EventTypeFromCode gives 9.
    for (const auto& [code, value] : {std::pair(1, 2), std::pair(7, 8), std::pair(0, 1), std::pair(8, 1)}) {
        EXPECT_EQ(TOGrTouchKey::EventTypeFromCode7(code, event), value) << code;
        EXPECT_EQ(event.GetValue(), value) << code;
    }

    // Places 1 to 10 travel as 0 to 9. The -1 for 0 and 11 keeps a place outside the range apart
    // from code 0, which is the first place.
    DGrTouchKey::PositionField position("SymbolPosition");
    for (const auto& [value, code] : {std::pair(1, 0), std::pair(10, 9), std::pair(0, -1), std::pair(11, -1)}) {
        position.SetValue(value);
        EXPECT_EQ(TOGrTouchKey::PositionToCode(position), code) << value;
    }
    EXPECT_TRUE(TOGrTouchKey::PositionFromCode(9, position));
    EXPECT_EQ(position.GetValue(), 10);
    // Code 10 would mean place 11, so it is refused and the field keeps the 10 that code 9 stored.
    EXPECT_FALSE(TOGrTouchKey::PositionFromCode(10, position));
    EXPECT_EQ(position.GetValue(), 10);
}

TEST(TouchKeyCodes, ActionsMapToTheirKeywordsAndBack)
{
    struct Case {
        int32_t action;
        const char* keyword;
    } cases[] = {
        {2, "RET"},       {3, "PGUP"},      {8, "MAIN"},     {9, "INC"},        {11, "BL"},
        {12, "LOGIN"},    {14, "LOGSET"},   {19, "ZOOMDN"},  {22, "ALMINFO"},   {28, "PROJDELC"},
        {30, "DISCONNECT"}, {31, "RECAPND"}, {33, "RECCD"},  {35, "RECDD"},
    };
    DGrTouchKey::TypeField type;
    // Both directions run over one table, so a keyword changed in just one of them is noticed
    // here.
    for (const Case& c : cases) {
        EXPECT_EQ(TOGrTouchKey::ActionToKeyword(c.action), c.keyword) << c.action;
        EXPECT_TRUE(TOGrTouchKey::KeywordToAction(c.keyword, type));
        EXPECT_EQ(type.GetValue(), c.action) << c.keyword;
    }
    // An empty text means that the action has no fixed keyword. Action 1 sends its IO address in
    // that field, and 32 is written as MACRO followed by its number.
    for (const int32_t action : {1, 32, 36, 0, -3})
        EXPECT_EQ(TOGrTouchKey::ActionToKeyword(action), "") << action;
    // BL and MACRO are matched as beginnings, so "BL12" gives 11. RET must match whole and in
    // capitals: "ret" and "RETX" give 1, the same action as an address such as "M8192".
    struct Text {
        const char* text;
        int32_t action;
    } texts[] = {{"BL12", 11}, {"MACRO3", 32}, {"BL", 11}, {"MACRO", 32}, {"M8192", 1}, {"ret", 1}, {"RETX", 1}};
    for (const Text& t : texts) {
        TOGrTouchKey::KeywordToAction(t.text, type);
        EXPECT_EQ(type.GetValue(), t.action) << t.text;
    }
}

// ---- records -------------------------------------------------------------------------------

// A key with every field away from its default where the version has it.
void everyField(DBase& object)
{
    // The cast relies on the caller passing a DGrTouchKey; the round trip below asks for that type
    // id.
    auto& key = static_cast<DGrTouchKey&>(object);
    // The record's first four fields are these two corners as given, 10, 20, 109 and 69, not a
    // width and a height.
    key.DGrObject::SetRect(GrRect(10, 20, 109, 69));
    key.BgColor().SetValue(4);
    // Button 1 appears as code 2 in the sixth field, and event type 2 further down as code 1 in
    // the ninth.
    key.ButtonType().SetValue(1);
    key.SecurityLevel().SetValue(2);
    key.IO().SetText("M8192");
    key.IOEventType().SetValue(2);
    // Models whose record ends at the object id have no texts. Setting these fields there would
    // give the key values that its record cannot bring back, and the comparison after the trip
    // would be meaningless.
    if (key.Text(0).IsSupported()) {
        key.Text(0).SetText("Pump");
        key.Text(2).SetText("on");
        // Both places are sent one lower, the symbol's 3 as 2 and the text's 8 as 7.
        key.SymbolPosition().SetValue(3);
        key.TextPosition().SetValue(8);
        key.TextColor().SetValue(5);
        // Adjustment 3 is sent as code 1, the field after the text's place.
        key.Adjust().SetValue(3);
        key.MinValue().SetValue(-5.5);
        key.Gain().SetValue(0.5);
    }
}

TEST_F(TouchKeyRecords, EveryVersionTravelsToTheTerminalAndBack)
{
    struct Case {
        ModelMaker model;
        // Each field ends with a newline and the record with \x01. The first text belongs to a key
        // with just its IO address set, the second to one filled by everyField, where the text
        // length 4 is that of "Pump".
        std::string defaults, full;
    } cases[] = {
        // Fields 1 to 6, 8 and 9 empty at their defaults; the action always.
        {make<ZEVQ710_200>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n\x01"},
        {make<ZEVQ710_400>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n\x01"},
        // The 500 firmware's record is the older one's.
        {make<TAVIRO71_300>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n\x01"},
        // The event value before the object id.
        {make<TAVIRO71_400>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n0\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n0\n\x01"},
        // Then the symbol, its place, the five texts, the text colour, the font, the text's
        // place, the adjustment, the style, the text length and the four reals.
        {make<TAVIRO71_420>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n0\n\n4\n\n\n\n\n\n0\n2\n4\n0\n0\n0\n-32768\n32767\n0\n1\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n0\n\n2\nPump\n\non\n\n\n5\n2\n7\n1\n0\n4\n-5.5\n32767\n0\n0.5\n\x01"},
        {make<TAVIRO41_420>(), "TK\n\n\n\n\n\n\nM8192\n\n\n0\n0\n\n4\n\n\n\n\n\n0\n2\n4\n0\n0\n0\n-32768\n32767\n0\n1\n\x01",
         "TK\n10\n20\n109\n69\n4\n2\nM8192\n2\n1\n0\n0\n\n2\nPump\n\non\n\n\n5\n2\n7\n1\n0\n4\n-5.5\n32767\n0\n0.5\n\x01"},
    };
    for (const Case& c : cases) {
        // The model has to be opened before the trace and the round trips, which work with the
        // current terminal's converter.
        open(c.model);
        SCOPED_TRACE(GetCurrentTerminal()->GetTOGrTouchKey()->GetClassName());
        ExpectRoundTrip(DGrTouchKey::kTypeId, [](DBase& object) { static_cast<DGrTouchKey&>(object).IO().SetText("M8192"); },
                        c.defaults);
        ExpectRoundTrip(DGrTouchKey::kTypeId, everyField, c.full);
    }
}

TEST_F(TouchKeyRecords, FunctionsTravelAsTheirKeywordsWithTheirNumbers)
{
    open(make<TAVIRO71_420>());
    struct Case {
        int32_t type;
        uint32_t number;
        const char* action;
    } cases[] = {{11, 12, "BL12"}, {32, 3, "MACRO3"}, {2, 0, "RET"}, {35, 0, "RECDD"}, {11, 0, "BL0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->Reset(MessageType::Block);
        DGrTouchKey key;
        key.Type().SetValue(c.type);
        key.BlockNo().SetValue(c.number);
        // The number goes into both fields because the type decides where it comes back: in
        // BlockNo for BL, in Value for MACRO.
        key.Value().SetValue(c.number);
        // The address is set to show that a function key does not send it. The keyword takes the
        // same seventh field, so the address reads back empty.
        key.IO().SetText("M8192");
        ASSERT_TRUE(compileRecord(*message, key));
        const std::string sent = exchange(*message);
        // The newlines around the action make it a whole field after empty ones, so "BL12" cannot
        // match inside "BL123". Block 0 still writes its digit, as "BL0".
        EXPECT_NE(sent.find(std::string("\n\n\n\n\n\n") + c.action + "\n"), std::string::npos) << sent;
        std::unique_ptr<DBase> received = readRecord(*message);
        ASSERT_NE(received, nullptr);
        auto& back = static_cast<DGrTouchKey&>(*received);
        EXPECT_EQ(back.Type().GetValue(), c.type);
        EXPECT_EQ(back.IO().GetAddress(), "");
        EXPECT_EQ(c.type == 11 ? back.BlockNo().GetValue() : back.Value().GetValue(), c.type == 2 || c.type == 35 ? 0u : c.number);
        message->CloseChannel();
    }
}

TEST_F(TouchKeyRecords, ReadersKeepDefaultsAndOldTextsForEmptyFields)
{
    open(make<TAVIRO71_420>());
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    // The seventh field holds the action and the eleventh the object id 7; the others are empty.
    receive(*message, "TK\n\n\n\n\n\n\nRECRD\n\n\n\n7\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x01");
    char code[3] = {};
    // The two-letter code is taken off first, since CheckCompile goes on from the record's first
    // field.
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    DGrTouchKey key;
    // The key starts with a text, a rectangle and an action of its own, so that a value kept and a
    // default put in its place can be told apart.
    key.Text(1).SetText("kept");
    key.SetRect(GrRect(5, 5, 200, 200));
    key.Type().SetValue(11);
    ASSERT_TRUE(key.CheckCompile(*message));
    DGrTouchKey fresh;
    GrRect rect;
    key.GetRect(rect);
    // Empty edges do not keep 5, 5, 200, 200 but return to the default rectangle, whereas the
    // empty text field below leaves "kept" in place.
    EXPECT_EQ(rect, GrRect(0, 0, 40, 40));
    EXPECT_EQ(key.Type().GetValue(), 15);
    EXPECT_EQ(key.Text(1).GetCurrentText(), "kept");
    EXPECT_EQ(key.GetObjectId().GetValue(), 7u);
    // This 7 is the default background colour, not the object id checked before it.
    EXPECT_EQ(key.BgColor().GetValue(), 7u);
    EXPECT_EQ(key.Gain().GetValue(), 1.0);
    message->CloseChannel();
}

// Without these checks a reader stored numbers its fields cannot hold or codes no value has,
// and reported the key as read.
TEST_F(TouchKeyRecords, ReadersRefuseNumbersAndCodesTheFieldsCannotHold)
{
    open(make<TAVIRO71_400>());
    const std::string tail = "\n\n\n\x01";
    // Each record departs from a readable one in the single place its remark names, so a refusal
    // can be traced to that place. In the first, the left edge is 10 and the right edge 9.
    for (const std::string data : {
             "TK\n10\n20\n9\n69\n\n\nRET\n\n\n\n0\n\x01",          // right edge before x
             "TK\n99999\n20\n109\n69\n\n\nRET\n\n\n\n0\n\x01",     // beyond 16 bits
             "TK\n\n\n\n\n70000\n\nRET\n\n\n\n0\n\x01",            // colour beyond a word
             "TK\n\n\n\n\n\n\nBL99999999999\n\n\n\n0\n\x01",       // block beyond 32 bits
             "TK\n\n\n\n\n\n\nMACRO70000\n\n\n\n0\n\x01",          // macro beyond a word
             "TK\n\n\n\n\n\n\nBL65536\n\n\n\n0\n\x01",             // block beyond a word
             "TK\n\n\n\n\n\n\nBL-1\n\n\n\n0\n\x01",                // below 0 as 2^32 - 1
             "TK\n\n\n\n\n\n\nRET\n\n\n\n-1\n\x01",                // object id below 0
             "TK\n\n\n\n\n\n\nRET\n\x01",                          // cut short
         }) {
        SCOPED_TRACE(data);
        ExpectRefused(data);
    }
}

// The number after "BL" and "MACRO" is read as an unsigned long reads it: blanks and a
// sign, the digits up to the first other character, none as 0. Without this a text after
// the digits lost the key.
TEST_F(TouchKeyRecords, BlockAndMacroNumbersAreReadUpToTheirFirstOtherCharacter)
{
    open(make<TAVIRO71_420>());
    // "BL 7" skips the blank and gives 7, while "BLx7" stops at the x before it meets a digit and
    // gives 0. 65535 is the largest number a word holds; the test above has 65536 refused.
    struct Case {
        const char* action;
        int32_t type;
        uint32_t number;
    } cases[] = {
        {"BL12x", 11, 12},   {"BL", 11, 0},          {"BLx7", 11, 0},        {"BL 7", 11, 7},
        {"BL+65535", 11, 65535}, {"MACRO3 on", 32, 3}, {"MACRO", 32, 0},     {"MACROS", 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The record stops after object id 0, although this model's own records go on with the
        // symbol, texts and reals. The key is expected to be read all the same.
        std::unique_ptr<DBase> read = received(std::string("TK\n\n\n\n\n\n\n") + c.action + "\n\n\n\n0\n\x01");
        ASSERT_NE(read, nullptr);
        auto& key = static_cast<DGrTouchKey&>(*read);
        EXPECT_EQ(key.Type().GetValue(), c.type);
        EXPECT_EQ(key.IO().GetAddress(), "");
        EXPECT_EQ(c.type == 11 ? key.BlockNo().GetValue() : key.Value().GetValue(), c.number);
    }
}

TEST_F(TouchKeyRecords, CompiledSizesCountTheFieldsAwayFromTheirDefaults)
{
    open(make<TAVIRO71_420>());
    Terminal& terminal = *GetCurrentTerminal();
    TObject& converter = *terminal.GetTOGrTouchKey();
    DGrTouchKey key;
    // Taken before the key is changed, so that the checks compare growth and need not know the
    // model's fixed share.
    const int32_t base = converter.GetCompiledSize(key);
    key.IO().SetText("M8192");
    EXPECT_EQ(converter.GetCompiledSize(key), base + terminal.GetIOReferenceSize() + 1);
    key.SetX(5);
    key.Text(3).SetText("x");
    key.Symbol().SetText("ABC");
    // The closing 2 and 4 are one more than the lengths of "x" and "ABC".
    EXPECT_EQ(converter.GetCompiledSize(key),
              base + terminal.GetIOReferenceSize() + 1 + 2 * (terminal.GetGraphicExtraSize() + 1) + 2 + 4);
}

// ---- a whole block ------------------------------------------------------------------------

// The project text of the block's objects, in list order.
std::string exportOfObjects(DBlock& block)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    std::vector<DBase*> children;
    // Just the children are exported, so the block's own settings do not enter the comparison, but
    // a changed order of its keys does.
    block.CollectChildren(children);
    for (const DBase* child : children)
        child->ExportText(archive);
    return archive.GetWrittenText();
}

TEST_F(TouchKeyRecords, BlocksWithEveryKindOfKeyUploadIntoANewProjectEqual)
{
    open(make<TAVIRO71_420>(), true);
    struct Kind {
        int32_t type, event;
        const char* io;
        uint32_t number;
    } kinds[] = {
        {1, 1, "M8192", 0},  {1, 4, "M8193", 0}, {1, 7, "D8192", 0}, {1, 9, "D8193", 0}, {11, 1, "", 12},
        {32, 1, "", 3},      {2, 1, "", 0},      {6, 1, "", 0},      {8, 1, "", 0},      {15, 1, "", 0},
        {31, 1, "", 0},      {29, 1, "", 0},     {21, 1, "", 0},
    };
    // Two blocks, each of whose records fit one message.
    const int32_t blocks[] = {5, 6};
    for (const int32_t no : blocks)
        ASSERT_NE(GetBlockContainer()->CreateBlock(no, true), nullptr);
    int32_t n = 0;
    for (const Kind& k : kinds) {
        auto* key = new DGrTouchKey;
        // Keys are 40 wide and start 45 apart, so they do not overlap: the first spans 0 to 40,
        // the second 45 to 85.
        key->DGrObject::SetRect(GrRect(n * 45, 10, n * 45 + 40, 60));
        key->Type().SetValue(k.type);
        key->IOEventType().SetValue(k.event);
        key->IO().SetText(k.io);
        key->BlockNo().SetValue(k.number);
        key->Value().SetValue(k.number);
        key->Text(0).SetText("Key " + std::to_string(n));
        // Cycles through the button types 1, 2 and 3, so that each of their codes travels.
        key->ButtonType().SetValue(n % 3 + 1);
        if (k.event == 7)
            key->EventValue().SetText("5");
        if (k.event == 9)
            key->Gain().SetValue(2.5);
        // Keys alternate between the blocks, even n to block 5 and odd n to block 6. The test does
        // not delete a key after handing it over here.
        ASSERT_TRUE(GetBlockContainer()->FindBlock(blocks[n % 2])->AddTail(key));
        ++n;
    }
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, blocks[0], blocks[1]));
    // As compiled, with the object ids the download gave the keys.
    std::vector<std::string> sent;
    for (const int32_t no : blocks)
        sent.push_back(exportOfObjects(*GetBlockContainer()->FindBlock(no)));
    // The frames are copied out, so they remain usable after the channel is closed and the second
    // project is opened.
    const auto frames = m_terminal.Frames();
    // One frame per block is expected, in block order, because frames[i], blocks[i] and sent[i]
    // are paired below.
    ASSERT_EQ(frames.size(), 2u);
    message->CloseChannel();

    open(make<TAVIRO71_420>(), true);
    int32_t count = 0;
    for (size_t i = 0; i < 2; ++i) {
        std::unique_ptr<TransferMessage> upload = GetCurrentTerminal()->CreateTransferMessage();
        receive(*upload, frames[i].data);
        auto* received = static_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(blocks[i], true));
        ASSERT_NE(received, nullptr);
        // Starts as false so that the later check proves ReadHeader has set it.
        bool graphic = false;
        ASSERT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*upload, *received, graphic));
        ASSERT_TRUE(graphic);
        // The order matters: the header is read first, then the message is moved on to the group
        // of objects, where the converter's Read begins.
        ASSERT_TRUE(upload->SkipToGroup());
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        ASSERT_TRUE(converter->Read(*upload, *received));
        count += received->GetCount();
        EXPECT_EQ(exportOfObjects(*received), sent[i]);
        upload->CloseChannel();
    }
    // The counts of both blocks together must give the number of keys made, so a key left out or
    // read twice is noticed.
    EXPECT_EQ(count, n);
}

// A key sent back with a macro number its field cannot hold is left out of its block and
// counted as skipped; a block number followed by other text is read. Without the mend the
// macro number was stored cut to 16 bits and the block jump was left out.
TEST_F(TouchKeyRecords, AKeyWhoseNumberItsFieldCannotHoldIsLeftOutOfItsBlockAndCounted)
{
    open(make<TAVIRO71_420>(), true);
    const int32_t no = 5;
    ASSERT_NE(GetBlockContainer()->CreateBlock(no, true), nullptr);
    const struct {
        int32_t type;
        uint32_t number;
    } kinds[] = {{32, 3}, {11, 12}, {2, 0}};
    int32_t n = 0;
    for (const auto& k : kinds) {
        auto* key = new DGrTouchKey;
        key->DGrObject::SetRect(GrRect(n * 45, 10, n * 45 + 40, 60));
        key->Type().SetValue(k.type);
        key->BlockNo().SetValue(k.number);
        key->Value().SetValue(k.number);
        ASSERT_TRUE(GetBlockContainer()->FindBlock(no)->AddTail(key));
        ++n;
    }
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, no, no));
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    message->CloseChannel();
    // A copy of the frame, edited below to stand for what the terminal sends back.
    std::string data = frames[0].data;
    for (const auto& [from, to] : {std::pair<std::string, std::string>("\nMACRO3\n", "\nMACRO70000\n"),
                                   std::pair<std::string, std::string>("\nBL12\n", "\nBL12 x\n")}) {
        // The newlines in the search text confine the match to a whole field. The check that
        // follows must come before replace, which throws when given npos.
        const size_t at = data.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        data.replace(at, from.size(), to);
    }

    open(make<TAVIRO71_420>(), true);
    std::unique_ptr<TransferMessage> upload = GetCurrentTerminal()->CreateTransferMessage();
    receive(*upload, data);
    auto* received = static_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(no, true));
    ASSERT_NE(received, nullptr);
    bool graphic = false;
    ASSERT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*upload, *received, graphic));
    ASSERT_TRUE(upload->SkipToGroup());
    // Read still succeeds with a key left out; the loss shows in the message's count, not in the
    // result.
    ASSERT_TRUE(GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId)->Read(*upload, *received));
    // Has to stop the test on a mismatch, since the next lines index leftOut[0].
    ASSERT_EQ(upload->GetLeftOutCount(), 1);
    EXPECT_EQ(upload->leftOut[0].kind, GetTypeDisplayName(DGrTouchKey::kTypeId));
    EXPECT_EQ(upload->leftOut[0].number, 1) << "the first object of its block";
    std::vector<DBase*> keys;
    received->CollectChildren(keys);
    ASSERT_EQ(keys.size(), 2u);
    // With the macro key gone, the block jump moves up to the front. Its "BL12 x" was read as
    // block 12, and the RET key follows it.
    EXPECT_EQ(static_cast<DGrTouchKey*>(keys[0])->Type().GetValue(), 11);
    EXPECT_EQ(static_cast<DGrTouchKey*>(keys[0])->BlockNo().GetValue(), 12u);
    EXPECT_EQ(static_cast<DGrTouchKey*>(keys[1])->Type().GetValue(), 2);
    upload->CloseChannel();
}

} // namespace
} // namespace td
