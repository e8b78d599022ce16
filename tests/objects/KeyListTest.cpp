// Function keys and key lists with their converters: the list operations, the checks per
// converter version, the records of the FK and EK messages both ways over the terminal
// simulator, the terminal change and the older sectioned format.

#include "ListFixture.h"

#include "core/BlockReferenceSink.h"
#include "core/ImportLineReader.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"
#include "setup/DSetupRecipeSignals.h"
#include "terminal/models/Taviro91.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// The tests work on the key list of the current project, except where they build a container or a
// block of their own. Store fills the list, Numbers reads back its order, and Record shows the
// text one key turns into. Models are swapped in the middle of a test to see how the same keys
// fare with another converter version.
class KeyList : public ListTest {
protected:
    // The container is asked for on each call, so inside a CurrentProjectScope this is the list of
    // the reopened project.
    DKeyContainer& Keys() { return *GetKeyContainer(); }

    // The list's own key is returned, not the local one, so callers can go on setting fields that
    // the arguments do not cover. The definition must not be empty: StoreKey would then succeed
    // without adding a key, and there would be nothing to return.
    DKey& Store(int32_t number, int32_t action, const std::string& io = {})
    {
        DKey key(number);
        key.type.SetValue(action);
        key.io.SetText(io);
        EXPECT_TRUE(Keys().StoreKey(number, key));
        return *Keys().FindKey(number);
    }

    std::vector<uint32_t> Numbers()
    {
        std::vector<uint32_t> numbers;
        DContainer::Position position;
        for (DBase* child = Keys().GetFirst(position); child; child = Keys().GetNext(position))
            numbers.push_back(static_cast<DKey*>(child)->no.GetValue());
        return numbers;
    }

    // The record one key writes into a fresh message of a type.
    std::string Record(DKey& key, int32_t type = MessageType::FunctionKeys)
    {
        ZEV90_TransferMessage message;
        message.Reset(type);
        EXPECT_TRUE(key.Compile(message));
        return Written(message);
    }
};

TEST_F(KeyList, LookUpStopsAtALargerNumberAndInsertionKeepsTheOrder)
{
    Store(3, KeyFunction::IO, kBit);
    Store(7, KeyFunction::IO, kBit);
    EXPECT_EQ(Keys().FindKey(5), nullptr);
    // GetKey, unlike FindKey, adds the missing key and puts it between 3 and 7. The order matters
    // because a look-up for 5 gives up at 7: a key standing behind a larger number would not be
    // found.
    ASSERT_NE(Keys().GetKey(5), nullptr);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{3, 5, 7}));
    EXPECT_TRUE(Keys().DeleteKey(5));
    EXPECT_FALSE(Keys().DeleteKey(5));
}

TEST_F(KeyList, CopyOfANumberWithoutKeyIsADefaultKeyOfThatNumber)
{
    Store(4, KeyFunction::Return);
    DKey copy;
    Keys().GetKeyCopy(4, copy);
    EXPECT_EQ(copy.type.GetValue(), KeyFunction::Return);
    // The target still holds the Return key from the call before. As the list has no key 6, the
    // target must be reset, or the old function would pass for that of key 6.
    Keys().GetKeyCopy(6, copy);
    EXPECT_EQ(copy.no.GetValue(), 6u);
    EXPECT_TRUE(copy.IsUnused());
}

TEST_F(KeyList, StoringAnEmptyDefinitionDeletesAndNeverAdds)
{
    DKey empty(4);
    EXPECT_TRUE(Keys().StoreKey(4, empty));
    EXPECT_EQ(Keys().GetCount(), 0);
    Store(4, KeyFunction::Return);
    EXPECT_EQ(Keys().GetCount(), 1);
    // Storing an empty key returns true in both cases: above, where there was nothing to delete,
    // and here, where key 4 goes and the count falls from 1 to 0.
    EXPECT_TRUE(Keys().StoreKey(4, empty));
    EXPECT_EQ(Keys().GetCount(), 0);
}

TEST_F(KeyList, KeysWithDifferentFunctionsDifferAndNumbersAreNotCompared)
{
    DKey a(1);
    DKey b(2);
    a.type.SetValue(KeyFunction::Return);
    b.type.SetValue(KeyFunction::Return);
    // The event types now differ as the numbers do, yet the keys stay equal, since the event plays
    // no part in comparing Return keys.
    b.ioEventType.SetValue(3);
    EXPECT_TRUE(a.IsEqualTo(b));
    b.type.SetValue(KeyFunction::PageUp);
    EXPECT_FALSE(a.IsEqualTo(b));
}

TEST_F(KeyList, DisplayNamesNameTheListOwner)
{
    DKey& key = Store(3, KeyFunction::Return);
    std::string name;
    key.GetTypeDisplayName(name);
    EXPECT_EQ(name, "Global Function key F3");
    DKey loose(3);
    loose.GetTypeDisplayName(name);
    EXPECT_EQ(name, "Project corrupted!");
}

TEST_F(KeyList, FileListsOnlyTheFieldsOfTheKeyFunction)
{
    DKey ret(1);
    ret.type.SetValue(KeyFunction::Return);
    // The function is left at its default, IO, and that is what brings the fields IO and
    // EventValue into the list of this key.
    DKey grouped(2);
    grouped.io.SetText(kBit);
    grouped.ioEventType.SetValue(6);
    auto keywords = [](DKey& key) {
        std::vector<std::string> names;
        FieldRef ref;
        for (int n = 0; DKey::EnumerateFields(key, n, &ref); ++n)
            names.push_back(ref.field->GetKeyword());
        return names;
    };
    EXPECT_EQ(keywords(ret), (std::vector<std::string>{"No", "Type", "SecurityLevel", "IOEventType"}));
    EXPECT_EQ(keywords(grouped),
              (std::vector<std::string>{"No", "Type", "SecurityLevel", "IOEventType", "IO", "EventValue"}));
}

struct OfferCase {
    const char* version;
    int32_t action;
    bool offered;
};

// Asks a converter of the given version whether it takes a function: CheckType answers 0 for yes
// and an error code otherwise. The converter sits on a model built here, so the touch state comes
// from the argument and not from the fixture's current model.
template <class Version>
bool Offers(int32_t action, bool touch = false)
{
    // A touch model: one whose touch key converter exists; TAVIRO60 has one.
    class Model : public ListModel<Version, TOPassword> {
    public:
        explicit Model(bool touch) : m_touch(touch) {}
        TObject* GetTOGrTouchKey() override { return m_touch ? &m_touchKey : nullptr; }

    private:
        bool m_touch;
        TObject m_touchKey {this};
    };
    Model model(touch);
    Version converter(&model);
    DKey::TypeField type;
    type.SetValue(action);
    return converter.CheckType(type) == 0;
}

TEST_F(KeyList, OfferedKeyFunctionsFollowTheVersionAndTheModel)
{
    EXPECT_TRUE(Offers<TOKey>(1));
    EXPECT_FALSE(Offers<TOKey>(2));
    EXPECT_TRUE(Offers<TOKey_50_3>(4));
    EXPECT_FALSE(Offers<TOKey_50_3>(5));
    EXPECT_TRUE(Offers<TOKey_90_11>(11));
    // Increment needs real keys: not on a touch model.
    EXPECT_TRUE(Offers<TOKey_Q700>(9, false));
    EXPECT_FALSE(Offers<TOKey_Q700>(9, true));
    EXPECT_FALSE(Offers<TOKey_Q710>(15));
    EXPECT_TRUE(Offers<TOKey_Q300>(15));
    EXPECT_TRUE(Offers<TOKey_Q300>(23));
    EXPECT_FALSE(Offers<TOKey_Q700_200>(15, true));
    EXPECT_TRUE(Offers<TOKey_Q700_200>(24, false));
    EXPECT_FALSE(Offers<TOKey_Q700_200>(24, true));
    // The main block key belongs to the ZEV line only.
    EXPECT_FALSE(Offers<TOKey_TAVIRO70>(8));
    EXPECT_TRUE(Offers<TOKey_Q700_200>(8));
    // Function 15 is refused on a touch model by the Q700_200 version above but taken by this one,
    // so touch alone does not decide.
    EXPECT_TRUE(Offers<TOKey_Q900_410>(15, true));
    EXPECT_TRUE(Offers<TOKey_Q900_500>(32));
    EXPECT_FALSE(Offers<TOKey_Q900_500>(35));
    EXPECT_TRUE(Offers<TOKey_Q900_600>(35));
    EXPECT_FALSE(Offers<TOKey_Q900_600>(36));
    EXPECT_FALSE(Offers<TOKey_Q200>(19));
    EXPECT_TRUE(Offers<TOKey_Q200>(24, true));
    EXPECT_FALSE(Offers<TOKey_Q100>(23));
    EXPECT_TRUE(Offers<TOKey_Q50>(11));
    EXPECT_FALSE(Offers<TOKey_Q50>(2));
    // This version offers 34 without any preparation, while Q900_500 needs the AppendRecipe entry
    // made in the next test.
    EXPECT_TRUE(Offers<TOKey_Q100_600>(34));
}

TEST_F(KeyList, AppendRecipeAndRecipeDirectoriesOpenTheirFunctions)
{
    EXPECT_FALSE(Offers<TOKey_Q900_500>(34));
    SettingsStore::Instance().WriteProfileString("General", "AppendRecipe", "Yes");
    EXPECT_TRUE(Offers<TOKey_Q900_500>(34));
    // The project's recipe settings switch the directories on, on a model that has them.
    UseModel(std::make_unique<TAVIRO91_420>());
    EXPECT_FALSE(Offers<TOKey_Q900_600>(37));
    // This changes the current project, while Offers builds a model of its own. The answer for 37
    // therefore depends on project state as well as on the converter version.
    GetSetupRecipeSignals()->enableDirectories.SetValue(true);
    EXPECT_TRUE(Offers<TOKey_Q900_600>(37));
    EXPECT_TRUE(Offers<TOKey_Q200_600>(38));
}

TEST_F(KeyList, KeyChecksFollowKeyRangesEventsAndSignalKinds)
{
    // Without expansion keyboards, whose keys 1 to 16 would take key 9.
    UseModel(std::make_unique<DefaultModel>(ModelShape{8, 20, 8, true, false}));
    struct Case {
        int32_t number;
        int32_t action;
        const char* io;
        int32_t event;
        int32_t code;
    };
    // The rows lie on the borders of both key ranges: 8 and 120 are the last valid numbers, 9 and
    // 121 the first ones to give 1002. An IO key with an empty signal passes. The two word rows
    // differ only in the event, 1 against 6, and a bit signal with event 6 fails in turn.
    const Case cases[] = {
        {1, KeyFunction::IO, kBit, 1, 0},
        {8, KeyFunction::IO, "", 1, 0},
        {9, KeyFunction::IO, kBit, 1, 1002},
        {101, KeyFunction::Return, "", 1, 0},
        {120, KeyFunction::Return, "", 1, 0},
        {121, KeyFunction::Return, "", 1, 1002},
        {2, KeyFunction::IO, "X99@8", 1, 1009},
        // The grouped-key versions take word signals, but only with analog events.
        {2, KeyFunction::IO, kWord, 1, 1077},
        {2, KeyFunction::IO, kWord, 6, 0},
        {2, KeyFunction::IO, kBit, 6, 1076},
        // The block number answers 1001 (valid) and ends the check.
        {2, KeyFunction::BlockJump, "", 1, 1001},
    };
    for (const Case& c : cases) {
        DKey key(c.number);
        key.type.SetValue(c.action);
        key.io.SetText(c.io);
        key.ioEventType.SetValue(c.event);
        DDataField* failing = nullptr;
        EXPECT_EQ(GetTOKeyForCurrentTerminal()->CheckAll(key, &failing), c.code) << c.number << " " << c.io;
    }
    // Older versions want a bit signal on every key.
    UseModel(std::make_unique<ListModel<TOKey_Q700_200, TOPassword>>());
    DKey word(2);
    word.io.SetText(kWord);
    DDataField* failing = nullptr;
    EXPECT_EQ(GetTOKeyForCurrentTerminal()->CheckAll(word, &failing), 1010);
    EXPECT_EQ(failing, &word.io);
    DKey::IOEventTypeField event;
    event.SetValue(5);
    EXPECT_EQ(GetTOKeyForCurrentTerminal()->CheckIOEventType(event), 1005);
}

TEST_F(KeyList, NineGroupedKeysOfOneGroupFailTheListCheckAndEightPass)
{
    for (int32_t n = 1; n <= 8; ++n) {
        DKey& key = Store(n, KeyFunction::IO, "M" + std::to_string(8191 + n) + "@8");
        key.ioEventType.SetValue(KeyIOEvent::Grouped);
        key.eventValue.SetText("G");
    }
    EXPECT_TRUE(Keys().Check(nullptr));
    // The ninth key lies in the second range and reuses M8199, the signal of key 8. It still
    // breaks the limit, so the count goes by keys of the same group across both ranges and not by
    // distinct signals.
    DKey& ninth = Store(101, KeyFunction::IO, "M8199@8");
    ninth.ioEventType.SetValue(KeyIOEvent::Grouped);
    ninth.eventValue.SetText("G");
    EXPECT_FALSE(Keys().Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1078);
}

TEST_F(KeyList, BlockJumpsToTheTerminalsOwnPagesNeedNoBlock)
{
    DKey& jump = Store(1, KeyFunction::BlockJump);
    // 994 passes without a block in the project, while 12 is an ordinary block number and fails as
    // long as that block is missing.
    jump.blockNo.SetValue(994);
    EXPECT_TRUE(Keys().Check(nullptr));
    jump.blockNo.SetValue(12);
    EXPECT_FALSE(Keys().Check(nullptr));
    // The key is not touched between the two checks. Creating block 12 is enough, since the target
    // is looked up when the list is checked.
    GetBlockContainer()->CreateBlock(12, true)->name.SetText("Start");
    EXPECT_TRUE(Keys().Check(nullptr));
}

TEST_F(KeyList, RecordsCarryTheActionVocabulary)
{
    DKey jump(5);
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(5);
    EXPECT_EQ(Record(jump), "5\nBL5\n0\n");
    DKey increment(2);
    increment.type.SetValue(KeyFunction::Increment);
    increment.value.SetValue(7);
    EXPECT_EQ(Record(increment), "2\nINC7\n0\n");
    DKey grouped(3);
    grouped.io.SetText(kBit);
    grouped.ioEventType.SetValue(KeyIOEvent::Grouped);
    grouped.eventValue.SetText("G1");
    grouped.securityLevel.SetValue(2);
    // Semicolons join the signal M8192@8, the event code 4 for Grouped and the group G1 in one
    // line; the 2 on the next line is the security level.
    EXPECT_EQ(Record(grouped), "3\nM8192@8;4;G1\n2\n");
    // In the second range the numbers count from 1.
    DKey macro(103);
    macro.type.SetValue(KeyFunction::Macro);
    macro.value.SetValue(4);
    // Key 103 is written as 3, so the record alone does not tell it from key 3 of the first range;
    // the message type has to.
    EXPECT_EQ(Record(macro, 18), "3\nMACRO4\n0\n");

    // Versions without a step value send INC alone.
    UseModel(std::make_unique<ListModel<TOKey_90, TOPassword>>());
    EXPECT_EQ(Record(increment), "2\nINC\n");
    // The Q200_600 record carries the event value in a field of its own.
    UseModel(std::make_unique<ListModel<TOKey_Q200_600, TOPassword>>());
    EXPECT_EQ(Record(grouped), "3\nM8192@8\n2\n4\nG1\n");
    // K2 adds the security level, K2E the event code after it; K3 puts the code after the signal.
    UseModel(std::make_unique<ListModel<TOKey_Q700, TOPassword>>());
    EXPECT_EQ(Record(grouped), "3\nM8192@8\n2\n");
    UseModel(std::make_unique<ListModel<TOKey_Q200, TOPassword>>());
    EXPECT_EQ(Record(grouped), "3\nM8192@8\n2\n4\n");
    UseModel(std::make_unique<ListModel<TOKey_Q700_400, TOPassword>>());
    EXPECT_EQ(Record(grouped), "3\nM8192@8;4\n2\n");
}

TEST_F(KeyList, ActionTextsParseBackWithPrefixesAndTheSemicolonRetry)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    const struct {
        const char* text;
        int32_t action;
        uint32_t value;
    } cases[] = {{"LOGIN;3", 13, 0}, {"INC12", 9, 12}, {"SET", 24, 0}, {"MACRO7", 35, 7}, {"BL44", 11, 0},
                 {"RECDELC", 28, 0}, {"RECDEL", 18, 0}, {"M8192@8;2", 1, 0}, {"XYZ", 1, 0}};
    // A longer word must win over its own beginning: RECDELC gives 28, not the 18 of RECDEL.
    // LOGIN;3 is recognised by the part before the semicolon. BL44 leaves the value at 0 because
    // its number is a block number, and a text that matches no word, such as XYZ, makes an IO key.
    for (const auto& c : cases) {
        DKey key;
        converter->ParseActionText(c.text, key);
        EXPECT_EQ(key.type.GetValue(), c.action) << c.text;
        EXPECT_EQ(key.value.GetValue(), c.value) << c.text;
    }
    // The loop starts at 2 because function 1 is written as its signal and has no word of its own.
    // The value 3 is passed for each function and must not change which function is read back.
    for (int32_t action = 2; action <= 38; ++action) {
        DKey key;
        converter->ParseActionText(converter->GetActionText(action, 3), key);
        EXPECT_EQ(key.type.GetValue(), action);
    }
}

TEST_F(KeyList, DownloadSendsAllFunctionKeysAndTheSecondRangeInGroupsOfSixteen)
{
    Store(2, KeyFunction::IO, kBit);
    Store(104, KeyFunction::Return);
    auto message = OpenMessage();
    ASSERT_TRUE(Keys().Compile(*message));
    const auto frames = m_terminal.Frames();
    // One FK covers the first range and two EK the second, whose 20 keys split into 16 and 4.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].type, "FK");
    // Keys without a definition are sent as well: key 1 goes out with an empty signal, event 0 and
    // security level 0.
    EXPECT_EQ(frames[0].data.substr(0, 26), "1\n;0\n0\n2\nM8192@8;0\n0\n3\n;0\n");
    EXPECT_EQ(frames[1].type, "EK");
    EXPECT_EQ(frames[2].type, "EK");
    EXPECT_EQ(std::count(frames[1].data.begin(), frames[1].data.end(), '\x01'), 0);
    EXPECT_NE(frames[1].data.find("4\nRET\n0\n"), std::string::npos);
    // The second EK goes on with record 17 instead of starting again at 1, and its sequence number
    // follows that of the first.
    EXPECT_EQ(frames[2].data.substr(0, 3), "17\n");
    EXPECT_EQ(frames[2].sequence, frames[1].sequence + 1);
}

TEST_F(KeyList, NoUsedKeyInTheSecondRangeSendsNoEKAndSucceeds)
{
    Store(2, KeyFunction::IO, kBit);
    auto message = OpenMessage();
    EXPECT_TRUE(Keys().Compile(*message));
    // The one message is the FK. Unused keys alone cause no EK, though a single used key is enough
    // to send the whole second range, as in the test before.
    EXPECT_EQ(m_terminal.Frames().size(), 1u);
}

TEST_F(KeyList, ReceivedKeysLandInTheirPlacesAndRefusedRecordsStoreNothing)
{
    auto message = OpenMessage();
    // The record of key 4 has no signal and stores nothing. This matches the download, which sends
    // unused keys too and must not create them on the way back.
    Receive(*message, "FK", "1\nBL7\n2\n3\nM8192@8;4;G\n1\n4\n;0\n0\n");
    EXPECT_TRUE(Keys().CheckCompile(*message));
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Keys().FindKey(1)->blockNo.GetValue(), 7u);
    EXPECT_EQ(Keys().FindKey(1)->securityLevel.GetValue(), 2u);
    EXPECT_EQ(Keys().FindKey(3)->ioEventType.GetValue(), KeyIOEvent::Grouped);
    EXPECT_EQ(Keys().FindKey(3)->eventValue.Get(), "G");

    Receive(*message, "EK", "2\nRET\n0\n");
    EXPECT_TRUE(Keys().CheckCompile(*message));
    ASSERT_NE(Keys().FindKey(102), nullptr);

    // A block number beyond its field leaves that key out, counted as skipped, and the keys
    // after it are read; a record cut after its function keeps the defaults of the rest.
    // Before, both ended the whole upload.
    message->leftOut.clear();
    Receive(*message, "FK", "5\nBL70000\n0\n7\nBL2\n0\n");
    EXPECT_TRUE(Keys().CheckCompile(*message));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    Receive(*message, "FK", "6\nRET\n");
    EXPECT_TRUE(Keys().CheckCompile(*message));
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{1, 3, 6, 7, 102}));
    EXPECT_EQ(Keys().FindKey(7)->blockNo.GetValue(), 2u);
    EXPECT_EQ(Keys().FindKey(6)->securityLevel.GetValue(), 0u);
}

TEST_F(KeyList, TerminalChangeRemovesTheKeysTheNewModelRefuses)
{
    Store(2, KeyFunction::IO, kBit);
    Store(3, KeyFunction::Macro);
    Store(110, KeyFunction::Return);
    UseModel(std::make_unique<ListModel<TOKey_Q700_200, TOPassword>>(ModelShape{8, 0, 8}));
    // With false the call only answers that keys would go, so 3 and 110 are still listed
    // afterwards.
    EXPECT_TRUE(Keys().OnTerminalChange(false));
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{2, 3, 110}));
    // Removing keys is a change the caller must hear of.
    EXPECT_TRUE(Keys().OnTerminalChange(true));
    // Key 3 is within the eight keys and goes because of its Macro definition; key 110 goes
    // because the new shape has no second range.
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{2}));
    EXPECT_FALSE(Keys().OnTerminalChange(true));
}

// Without it, reopening a project dropped every I/O key whose address its driver refuses
// (an upload that had to choose another driver left such keys), while every other object
// kept its address for the project check to report.
TEST_F(KeyList, ReopenedProjectKeepsAnIOKeyWhoseAddressOnlyTheDriverRefuses)
{
    // Controller 1's driver takes D addresses only.
    Store(2, KeyFunction::IO, "M5");
    Store(3, KeyFunction::IO, kBit);
    DDataField* refused = nullptr;
    // This makes sure that the address really is refused before the file is written; a key that
    // passed would prove nothing about keeping it.
    EXPECT_NE(GetTOKeyForCurrentTerminal()->CheckAll(*Keys().FindKey(2), &refused), 0);
    EXPECT_EQ(refused, &Keys().FindKey(2)->io);
    const auto first = m_temp / "keys.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    // From here on Keys and Numbers read the reopened project. The scope is declared after the
    // project it points to, so it ends first.
    CurrentProjectScope current(reopened.get());
    ASSERT_EQ(Numbers(), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(Keys().FindKey(2)->io.GetAddress(), "M5");
    EXPECT_FALSE(Keys().Check(nullptr));
    const auto second = m_temp / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    // The two fallback texts differ, so two files that cannot be read do not compare as equal.
    EXPECT_EQ(ReadWholeFile(second).value_or("<missing>"), ReadWholeFile(first).value_or(""));
}

TEST_F(KeyList, OlderSectionedFormatReadsKeys)
{
    // Section names are matched without regard to case, the F is dropped from the key name, and
    // the unknown Other line is passed over.
    std::istringstream in("\n[KEY]\nKeyName=F12\nIO=PGDN\nOther=1\n[Key]\nKeyName=F3\nIO=M8192@8\n");
    ImportLineReader reader(in);
    DKey first;
    // True says that another key section follows, and the reader has stopped where the next import
    // can take it up. The last key below returns false although it is read completely, so false is
    // no sign of failure.
    EXPECT_TRUE(first.ImportLegacySection(reader));
    EXPECT_EQ(first.no.GetValue(), 12u);
    EXPECT_EQ(first.type.GetValue(), KeyFunction::PageDown);
    DKey second;
    EXPECT_FALSE(second.ImportLegacySection(reader));
    EXPECT_EQ(second.no.GetValue(), 3u);
    EXPECT_EQ(second.type.GetValue(), KeyFunction::IO);
    EXPECT_EQ(second.io.GetAddress(), "M8192");

    std::istringstream led("[LED]\nNo=1\n");
    ImportLineReader other(led);
    DKey none;
    EXPECT_FALSE(none.ImportLegacySection(other));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(KeyList, KeysSentAndReceivedIntoANewListAreEqual)
{
    DKey& grouped = Store(2, KeyFunction::IO, kBit);
    grouped.ioEventType.SetValue(KeyIOEvent::Grouped);
    grouped.eventValue.SetText("G");
    grouped.securityLevel.SetValue(4);
    DKey& step = Store(5, KeyFunction::Increment);
    step.value.SetValue(3);
    DKey& jump = Store(6, KeyFunction::BlockJump);
    jump.blockNo.SetValue(9);
    Store(103, KeyFunction::Return);
    auto message = OpenMessage();
    ASSERT_TRUE(Keys().Compile(*message));

    DKeyContainer received;
    // The frames come in sending order: the FK, then two EK because key 103 is used. Their records
    // for unused keys must add nothing, or the new list would differ from the one sent.
    for (const auto& frame : m_terminal.Frames()) {
        Receive(*message, frame.type, frame.data);
        ASSERT_TRUE(received.CheckCompile(*message)) << frame.type;
    }
    EXPECT_TRUE(received.IsEqualTo(Keys()));
    ASSERT_NE(received.FindKey(2), nullptr);
    EXPECT_EQ(received.FindKey(2)->eventValue.Get(), "G");
    EXPECT_EQ(received.FindKey(5)->value.GetValue(), 3u);
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(KeyList, GlobalKeysReportTheirJumpsToTheBlockDiagram)
{
    // Macro 4 holds two jumps, and key 2 reaches them through its value 4, so one key yields two
    // references.
    DMacroEventContainer jumps;
    jumps.no.SetValue(4);
    for (const uint32_t target : {20u, 21u}) {
        DMacroKey step;
        step.type.SetValue(KeyFunction::BlockJump);
        step.blockNo.SetValue(target);
        ASSERT_NE(jumps.AddStep(step), nullptr);
    }
    ASSERT_NE(GetMacrosContainer()->AddMacro(jumps), nullptr);
    // Block 7 is displayed by the same signal that key 3 acts on, which links the two without a
    // block number in the key.
    GetBlockContainer()->CreateBlock(7, true)->ioDisplay.SetText(kBit);
    DKey& jump = Store(1, KeyFunction::BlockJump);
    jump.blockNo.SetValue(12);
    DKey& macro = Store(2, KeyFunction::Macro);
    macro.value.SetValue(4);
    Store(3, KeyFunction::IO, kBit);
    Store(4, KeyFunction::Return);
    RecordingDiagram diagram;
    EXPECT_TRUE(Keys().AddDiagramReferences(diagram));
    using Reference = RecordingDiagram::Reference;
    // Each entry is source, target and kind. Global keys belong to no block and give 65535 as
    // source. Kind 2 is a jump, made directly or by a macro, and 3 the link through a display
    // signal. The Return key adds nothing.
    EXPECT_EQ(diagram.references, (std::vector<Reference>{{65535, 12, 2}, {65535, 20, 2}, {65535, 21, 2}, {65535, 7, 3}}));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(KeyList, LocalKeysNameTheirBlockAndJumpFromIt)
{
    DGraphicBlock block(12);
    DKeyContainer& local = block.GetKeyContainer();
    EXPECT_TRUE(local.IsInBlock());
    DKey key(3);
    key.type.SetValue(KeyFunction::BlockJump);
    key.blockNo.SetValue(5);
    ASSERT_TRUE(local.StoreKey(3, key));
    DKey* stored = local.FindKey(3);
    std::string name;
    stored->GetTypeDisplayName(name);
    EXPECT_EQ(name, "Block 12: Local Function key F3");
    EXPECT_TRUE(stored->IsLocal());
    RecordingDiagram diagram;
    EXPECT_TRUE(local.AddDiagramReferences(diagram));
    // The source is now 12, the block that owns the list, where a global key gave 65535.
    EXPECT_EQ(diagram.references, (std::vector<RecordingDiagram::Reference>{{12, 5, 2}}));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(KeyList, ExpansionKeyboardKeysAndLEDsGoIntoTheKeyboardsMessage)
{
    ASSERT_NE(GetCurrentTerminal()->GetTOQkey(), nullptr);
    DKeyContainer keys;
    DKey jump(2);
    jump.type.SetValue(KeyFunction::Return);
    ASSERT_TRUE(keys.StoreKey(2, jump));
    DLEDContainer leds;
    DLED led(2);
    led.io.SetText(kWord);
    ASSERT_TRUE(leds.StoreLED(2, led));

    auto message = OpenMessage();
    message->Reset(49);
    ASSERT_TRUE(keys.CompileQkeyKeys(*message));
    // Both calls work on the same message, which is why the LED frame takes the sequence number
    // right after the key frame.
    ASSERT_TRUE(leds.CompileQkeyLEDs(*message));
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, "KE");
    std::string keyRecords, ledRecords;
    // Keys and LEDs 1 to 16 each get a record even when unused: a key has an empty signal, event 0
    // and level 0, an LED an empty line. Only number 2 is defined in either list.
    for (int n = 1; n <= 16; ++n) {
        keyRecords += n == 2 ? "2\nRET\n0\n" : std::to_string(n) + "\n;0\n0\n";
        ledRecords += n == 2 ? "2\nD8192@8\n" : std::to_string(n) + "\n\n";
    }
    EXPECT_EQ(frames[0].data, keyRecords);
    EXPECT_EQ(frames[1].data, ledRecords);
    EXPECT_EQ(frames[1].sequence, frames[0].sequence + 1);

    // Without expansion keyboards there is nothing to send.
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 20, 8, true, false}));
    EXPECT_FALSE(keys.CompileQkeyKeys(*message));
}

} // namespace
} // namespace td::test
