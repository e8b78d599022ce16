// Expansion keyboards: defaults, checks, size and the list's station operations; the lent
// key and LED converters; the KE message of the keyboard list both ways over the terminal
// simulator's pseudo-terminal, its failures and bad received frames.

#include "ListFixture.h"
#include "support/PrintCanvas.h"
#include "support/ProgramLanguageFile.h"
#include "support/TempDir.h"

#include "compiler/blocks/TOQkey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "terminal/EditionTables.h"
#include "transfer/TransferStatus.h"

namespace td::test {
namespace {

// The list model without key and LED converters of its own.
class KeyboardOnlyModel : public DefaultModel {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::Key || slot == ConverterSlot::LED)
            return nullptr;
        return DefaultModel::ProvideConverter(slot);
    }
};

class Qkeys : public ListTest {
protected:
    TOQkey& Converter() { return *GetTOQkeyForCurrentTerminal(); }

    // Station 3 with LED acknowledge, both signals, key 2 and LED 5 and a strip; station 7
    // with nothing.
    void TwoKeyboards(DQkeyContainer& list)
    {
        DQkey first;
        first.station.SetValue(3);
        first.ledAck.SetValue(true);
        first.ioEnable.SetText(kBit);
        first.ioDim.SetText("M8193@8");
        DKey key(2);
        key.type.SetValue(KeyFunction::Return);
        ASSERT_TRUE(first.GetKeys().StoreKey(2, key));
        DLED led(5);
        led.io.SetText(kWord);
        ASSERT_TRUE(first.GetLEDs().StoreLED(5, led));
        DTextStrip strip;
        strip.text.SetText("F1\nF2");
        ASSERT_TRUE(first.GetTextStrips().SetStrip(1, strip));
        ASSERT_NE(list.AppendCopy(first), nullptr);
        DQkey second;
        second.station.SetValue(7);
        ASSERT_NE(list.AppendCopy(second), nullptr);
    }
    static std::string KeyRecords(bool withKey)
    {
        std::string records;
        for (int n = 1; n <= 16; ++n)
            records += withKey && n == 2 ? "2\nRET\n0\n" : std::to_string(n) + "\n;0\n0\n";
        return records;
    }
    static std::string LEDRecords(bool withLED)
    {
        std::string records;
        for (int n = 1; n <= 16; ++n)
            records += withLED && n == 5 ? "5\nD8192@8\n" : std::to_string(n) + "\n\n";
        return records;
    }
};

TEST_F(Qkeys, NewKeyboardTakesTheConvertersCountsOrNoneWithoutOne)
{
    DQkey keyboard;
    EXPECT_EQ(keyboard.numFKeys.GetValue(), 16u);
    EXPECT_EQ(keyboard.numLEDs.GetValue(), 16u);
    EXPECT_EQ(Converter().GetFirstKeyNo(), 1);
    EXPECT_EQ(Converter().GetLastKeyNo(), 16);
    EXPECT_EQ(Converter().GetLEDCount(), 16);
    EXPECT_NE(Converter().GetQkeyPainter(), nullptr);
    EXPECT_EQ(Converter().GetQkeyPainter(), Converter().GetQkeyPainter());
    keyboard.station.SetValue(3);
    std::string name;
    keyboard.GetTypeDisplayName(name);
    EXPECT_EQ(name, GetEditionString(22) + " 3");

    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 20, 8, true, false}));
    DQkey without;
    EXPECT_EQ(without.numFKeys.GetValue(), 0u);
    EXPECT_EQ(without.numLEDs.GetValue(), 0u);
    EXPECT_TRUE(without.Check(nullptr));
    DQkeyContainer list;
    list.AppendCopy(without);
    auto message = OpenMessage();
    EXPECT_FALSE(list.Compile(*message));
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(Qkeys, SignalsMustBeBitsAndTheSizeFollowsTheCounts)
{
    DQkey keyboard;
    DDataField* failing = nullptr;
    EXPECT_EQ(Converter().CheckAll(keyboard, &failing), 0);
    keyboard.ioDim.SetText(kWord);
    EXPECT_EQ(Converter().CheckAll(keyboard, &failing), 1010);
    EXPECT_EQ(failing, &keyboard.ioDim);
    keyboard.ioEnable.SetText(kWord);
    EXPECT_EQ(Converter().CheckAll(keyboard, &failing), 1010);
    EXPECT_EQ(failing, &keyboard.ioEnable);

    Terminal& terminal = *GetCurrentTerminal();
    const int32_t k = terminal.GetIOReferenceSize();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    keyboard.numFKeys.SetValue(4);
    keyboard.numLEDs.SetValue(2);
    EXPECT_EQ(Converter().GetCompiledSize(keyboard), 2 * k + 7 + 4 * (k + 8) + 2 * k + overhead);
    DQkeyContainer notAKeyboard;
    EXPECT_EQ(Converter().GetCompiledSize(notAKeyboard), 1 + overhead);
}

TEST_F(Qkeys, StationOperationsActOnTheFirstKeyboardWithTheNumber)
{
    DQkeyContainer list;
    DQkey keyboard;
    keyboard.station.SetValue(4);
    DQkey* first = list.AppendCopy(keyboard);
    keyboard.ledAck.SetValue(true);
    DQkey* second = list.AppendCopy(keyboard);
    EXPECT_EQ(list.FindByStation(4), first);
    EXPECT_EQ(list.SetByStation(4, keyboard), first);
    EXPECT_TRUE(first->ledAck.GetValue());
    keyboard.station.SetValue(1);
    DQkey* inserted = list.InsertCopyBefore(4, keyboard);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(list.FindByStation(1), inserted);
    EXPECT_EQ(list.GetFirst(), inserted);
    EXPECT_TRUE(list.DeleteByStation(4));
    EXPECT_EQ(list.FindByStation(4), second);
    EXPECT_EQ(list.SetByStation(9, keyboard), nullptr);
    EXPECT_FALSE(list.DeleteByStation(9));
    EXPECT_NE(list.InsertCopyBefore(9, keyboard), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(Qkeys, ModelWithoutKeysOfItsOwnLendsTheKeyboardsConverters)
{
    UseModel(std::make_unique<KeyboardOnlyModel>());
    EXPECT_EQ(GetCurrentTerminal()->GetTOKey(), nullptr);
    TOKey* lent = GetTOKeyForCurrentTerminal();
    ASSERT_NE(lent, nullptr);
    EXPECT_NE(dynamic_cast<TOKey_Q900_600*>(lent), nullptr);
    EXPECT_EQ(GetTOKeyForCurrentTerminal(), lent);
    ASSERT_NE(GetTOLEDForCurrentTerminal(), nullptr);
    EXPECT_EQ(GetTOLEDForCurrentTerminal(), GetTOLEDForCurrentTerminal());
    // The model's function keys 1-8, macro keys 101-120 and the keyboard's 1-16.
    for (const auto& [number, code] : std::vector<std::pair<uint32_t, int32_t>>{
             {1, 0}, {9, 0}, {16, 0}, {17, 1002}, {0, 1002}, {101, 0}, {121, 1002}}) {
        DKey key(static_cast<int32_t>(number));
        EXPECT_EQ(lent->CheckKeyNo(key.no), code) << number;
    }
}

// The keyboard's fields are supported on every model, so a terminal change leaves the
// keyboard and its lists as they are; before, every list adapted on its own and dropped the
// keys the new model's own keys lack.
TEST_F(Qkeys, TerminalChangeLeavesTheKeyboardAndItsListsWhileItsFieldsStay)
{
    DQkey keyboard;
    keyboard.ioEnable.SetText(kBit);
    DLED led(5);
    led.io.SetText(kWord);
    keyboard.GetLEDs().StoreLED(5, led);
    DKey key(2);
    key.type.SetValue(KeyFunction::Return);
    keyboard.GetKeys().StoreKey(2, key);
    DefaultModel previous;
    using NoKeyboards = ListModel<TOKey_Q900_600, TOPassword>;
    for (bool withKeyboards : {true, false}) {
        SCOPED_TRACE(withKeyboards);
        if (withKeyboards)
            UseModel(std::make_unique<KeyboardOnlyModel>());
        else
            UseModel(std::make_unique<NoKeyboards>(ModelShape{8, 20, 0, false, false}));
        PreviousDriverAndTerminalScope change(nullptr, &previous);
        EXPECT_FALSE(keyboard.OnTerminalChange(false));
        EXPECT_FALSE(keyboard.OnTerminalChange(true));
        EXPECT_EQ(keyboard.ioEnable.GetTextValue(), "M8192");
        EXPECT_EQ(keyboard.GetLEDs().GetCount(), 1);
        EXPECT_EQ(keyboard.GetKeys().GetCount(), 1);
    }
}

// The keyboards' strip sheets printed inside each keyboard, between its lines and the next
// keyboard, instead of after every keyboard of the list.
TEST_F(Qkeys, ListPrintsEveryKeyboardThenTheStripsOfEach)
{
    DQkeyContainer list;
    EXPECT_TRUE(PrintedLines(list).empty());
    TwoKeyboards(list);
    const std::vector<std::string> lines = PrintedLines(list);
    const std::string first = GetEditionString(22) + " 3";
    const std::string second = GetEditionString(22) + " 7";
    ASSERT_GE(lines.size(), 9u);
    const std::vector<std::string> head = {"===", "# " + GetEditionString(23), "===", first, "\tLED Acknowledge\t: YES",
                                           "\tEnable I/O\t: Internal variables: M8192", "\tDim I/O\t: Internal variables: M8193",
                                           "Nuber of function keys\t: 16", "Number of LEDs\t: 16", "---"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at(second), at(first + " - Text strips"));
    EXPECT_LT(at(first + " - Text strips"), at(second + " - Text strips"));
    EXPECT_LT(at(second + " - Text strips"), static_cast<std::ptrdiff_t>(lines.size()));
}

TEST_F(Qkeys, ALanguageFileTranslatesTheHeadingOfAKeyboardsStrips)
{
    TempDir temp;
    const ProgramLanguageFile language(temp / "langdeu.lng", "21463=Textstreifen\n");
    DQkeyContainer list;
    TwoKeyboards(list);
    const std::vector<std::string> lines = PrintedLines(list);
    const std::string first = GetEditionString(22) + " 3";
    EXPECT_NE(std::find(lines.begin(), lines.end(), first + " - Textstreifen"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), first + " - Text strips"), lines.end());
}

// ---- the KE message ------------------------------------------------------------------------

TEST_F(Qkeys, TwoKeyboardsGoAsHeaderKeysAndLEDsEachAndComeBackEqual)
{
    DQkeyContainer list;
    TwoKeyboards(list);
    auto message = OpenMessage();
    ASSERT_TRUE(list.Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::ExpansionKeyboards);
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), 6u);
    const std::vector<std::string> data = {
        "\x05" "3\nY\nM8192@8\nM8193@8\n16\n16\n", KeyRecords(true), LEDRecords(true),
        "\x05" "7\nN\n\n\n16\n16\n",               KeyRecords(false), LEDRecords(false)};
    for (size_t n = 0; n < frames.size(); ++n) {
        EXPECT_EQ(frames[n].type, "KE") << n;
        EXPECT_EQ(frames[n].sequence, static_cast<int32_t>(n % 3)) << n;
        EXPECT_EQ(frames[n].data, data[n]) << n;
    }

    // Sent back, read into a fresh list: equal but for the strips, which stay in the file.
    DQkeyContainer received;
    for (size_t n = 0; n < frames.size(); ++n) {
        Receive(*message, "KE", frames[n].data, frames[n].sequence);
        ASSERT_TRUE(received.CheckCompile(*message)) << n;
    }
    ASSERT_EQ(received.GetCount(), 2);
    list.FindByStation(3)->GetTextStrips().RemoveAll();
    EXPECT_TRUE(received.IsEqualTo(list));
}

// Before, each of these frames ended the whole upload with status 41.
TEST_F(Qkeys, OrphanAndUnreadableFramesAreLeftOutAndTheUploadGoesOn)
{
    DQkeyContainer list;
    auto message = OpenMessage();
    auto receive = [&](const std::string& data, int32_t sequence) {
        Receive(*message, "KE", data, sequence);
        message->status = 0;
        return list.CheckCompile(*message);
    };
    // Keys before any header have no keyboard to go to: they are passed over.
    EXPECT_FALSE(receive("1\nRET\n0\n", 1));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    // A header without a station appends nothing and is counted as skipped ...
    message->leftOut.clear();
    EXPECT_FALSE(receive("\x05", 0));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(list.GetCount(), 0);
    // ... and leaves no keyboard to read the LEDs into.
    EXPECT_FALSE(receive("5\nD8192@8\n", 2));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    // A number a field cannot hold would be kept cut: the keyboard is left out and told with
    // its number in the list, and the keyboard after it is read. These headers used to keep
    // the keyboard with the field at its default.
    struct Header {
        std::string header;
        bool leftOut;
        uint32_t station = 0, keys = 0, leds = 0;
        bool ack = false;
    };
    for (const Header& c : std::vector<Header>{{"\x05-1\nY\n", true},
                                               {"\x05" "99999999999\n", true},
                                               {"\x05" "4294967299\nY\n", true},
                                               {"\x05" "3\nY\n\n\n70000\n12\n", true},
                                               {"\x05" "3\nN\n\n\n12\n-4\n", true},
                                               {"\x05" "3\nN\n\n\n12\n4294967300\n", true},
                                               {"\x05" "65535\nY\n\n\n0\n65535\n", false, 65535, 0, 65535, true},
                                               {"\x05" "3\nN\n\n\n12\n", false, 3, 12, 16, false}}) {
        const int32_t count = list.GetCount();
        message->leftOut.clear();
        EXPECT_EQ(receive(c.header, 0), !c.leftOut) << c.header;
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << c.header;
        if (c.leftOut) {
            EXPECT_EQ(list.GetCount(), count) << c.header;
            ASSERT_EQ(message->GetLeftOutCount(), 1) << c.header;
            EXPECT_EQ(message->leftOut[0].kind, "Keyboard") << c.header;
            EXPECT_EQ(message->leftOut[0].number, count + 1) << c.header;
            // Its LEDs have no keyboard to go to.
            EXPECT_FALSE(receive("5\nD8192@8\n", 2)) << c.header;
            continue;
        }
        EXPECT_EQ(message->GetLeftOutCount(), 0) << c.header;
        ASSERT_EQ(list.GetCount(), count + 1) << c.header;
        const DQkey& keyboard = *static_cast<DQkey*>(list.GetLast());
        EXPECT_EQ(keyboard.station.GetValue(), c.station) << c.header;
        EXPECT_EQ(keyboard.ledAck.GetValue(), c.ack) << c.header;
        EXPECT_EQ(keyboard.numFKeys.GetValue(), c.keys) << c.header;
        EXPECT_EQ(keyboard.numLEDs.GetValue(), c.leds) << c.header;
    }
    // Empty fields keep their defaults; "y" and "Yes" acknowledge, an empty field does not.
    for (const auto& [ack, expected] : std::vector<std::pair<std::string, bool>>{{"y", true}, {"Yes", true}, {"", false}}) {
        ASSERT_TRUE(receive("\x05" "4\n" + ack + "\n\n\n\n", 0)) << ack;
        DQkey* keyboard = static_cast<DQkey*>(list.GetLast());
        EXPECT_EQ(keyboard->ledAck.GetValue(), expected) << ack;
        EXPECT_EQ(keyboard->numFKeys.GetValue(), 16u);
    }
    EXPECT_TRUE(receive("5\nD8192@8\n", 2));
    EXPECT_EQ(static_cast<DQkey*>(list.GetLast())->GetLEDs().GetCount(), 1);
}

TEST_F(Qkeys, HeaderThatDoesNotFitSendsNothingOfItsKeyboardAndTheOthersStillGo)
{
    DQkeyContainer list;
    TwoKeyboards(list);
    auto message = OpenMessage();
    message->Reset(49);
    while (message->GetRemainingSpace() > 8)
        ASSERT_TRUE(message->AddSeparator());
    EXPECT_EQ(Converter().Put(*message, *list.FindByStation(3)), 0);
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Qkey");
    EXPECT_TRUE(m_terminal.Frames().empty());
    ASSERT_TRUE(message->BeginGroup());
    EXPECT_EQ(Converter().Put(*message, *list.FindByStation(7)), 1);
    EXPECT_EQ(m_terminal.Frames().size(), 3u);
}

TEST_F(Qkeys, RefusedKeyboardDoesNotStopTheOthersButFailsTheStep)
{
    DQkeyContainer list;
    TwoKeyboards(list);
    m_terminal.ScriptReplies({TerminalSimulator::Reply::Refuse, TerminalSimulator::Reply::Refuse});
    auto message = OpenMessage();
    EXPECT_FALSE(list.Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    // The first header was refused; the second keyboard went whole, alone (before, the
    // refused header travelled again in front of it).
    const auto frames = m_terminal.Frames();
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames[frames.size() - 3].data, "\x05" "7\nN\n\n\n16\n16\n");
    EXPECT_EQ(frames.back().data, LEDRecords(false));
}

} // namespace
} // namespace td::test
