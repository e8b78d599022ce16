// LEDs and LED lists with their converters: checks, the list operations, the LD message both
// ways over the terminal simulator, the terminal change and the older sectioned format.

#include "ListFixture.h"

#include "core/ImportLineReader.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

class LEDList : public ListTest {
protected:
    DLEDContainer& LEDs() { return *GetLEDContainer(); }

    void Store(DLEDContainer& list, int32_t number, const std::string& io)
    {
        DLED led(number);
        led.io.SetText(io);
        EXPECT_TRUE(list.StoreLED(number, led));
    }

    static std::vector<uint32_t> Numbers(DLEDContainer& list)
    {
        std::vector<uint32_t> numbers;
        DContainer::Position position;
        for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position))
            numbers.push_back(static_cast<DLED*>(child)->no.GetValue());
        return numbers;
    }
};

TEST_F(LEDList, ChecksKeepNumbersWithinTheModelAndSignalsOfTheirKind)
{
    struct Case {
        uint32_t number;
        const char* io;
        int32_t code;
    };
    // The signal is checked before the number: an LED wrong in both reports its signal.
    const Case wordCases[] = {{1, kWord, 0},   {8, "", 0},        {0, "", 1003},   {9, "", 1004},
                              {1, kBit, 1012}, {1, "X1@8", 1009}, {0, kBit, 1012}, {9, "X1@8", 1009}};
    for (const Case& c : wordCases) {
        DLED led;
        led.no.SetValue(c.number);
        led.io.SetText(c.io);
        EXPECT_EQ(GetTOLEDForCurrentTerminal()->CheckAll(led, nullptr), c.code) << c.number << " " << c.io;
    }
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword, TOLED_40>>());
    DLED word(1);
    word.io.SetText(kWord);
    DDataField* failing = nullptr;
    EXPECT_EQ(GetTOLEDForCurrentTerminal()->CheckAll(word, &failing), 1010);
    EXPECT_EQ(failing, &word.io);
    word.io.SetText(kBit);
    EXPECT_EQ(GetTOLEDForCurrentTerminal()->CheckAll(word, nullptr), 0);
}

TEST_F(LEDList, StoringWithoutASignalDeletesAndNeverAdds)
{
    Store(LEDs(), 3, kWord);
    Store(LEDs(), 1, kWord);
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1, 3}));
    Store(LEDs(), 2, "");
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1, 3}));
    Store(LEDs(), 3, "");
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1}));
    DLED copy;
    LEDs().GetLEDCopy(1, copy);
    EXPECT_EQ(copy.io.GetAddress(), "D8192");
    std::string name;
    LEDs().GetLED(12)->GetTypeDisplayName(name);
    EXPECT_EQ(name, "LED L12");
}

TEST_F(LEDList, LookUpOfAnUnorderedListCanMissWhatDeleteFinds)
{
    LEDs().AddTail(new DLED(5));
    LEDs().AddTail(new DLED(2));
    EXPECT_EQ(LEDs().FindLED(2), nullptr);
    EXPECT_TRUE(LEDs().DeleteLED(2));
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{5}));
}

TEST_F(LEDList, DownloadSendsOneRecordForEveryLEDOfTheModel)
{
    Store(LEDs(), 2, kWord);
    Store(LEDs(), 7, "D8193@8");
    auto message = OpenMessage();
    ASSERT_TRUE(LEDs().Compile(*message));
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, "LD");
    EXPECT_EQ(frames[0].data, "1\n\n2\nD8192@8\n3\n\n4\n\n5\n\n6\n\n7\nD8193@8\n8\n\n");
}

TEST_F(LEDList, ModelWithoutLEDsSendsNoLDMessage)
{
    Store(LEDs(), 2, kWord);
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 0, false}));
    auto message = OpenMessage();
    EXPECT_TRUE(LEDs().Compile(*message));
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(LEDList, ReceivedLEDsInsideTheModelAreStoredAndOthersLeftOut)
{
    Store(LEDs(), 4, kWord);
    auto message = OpenMessage();
    Receive(*message, "LD", "1\nD8193@8\n2\n\n4\n\n");
    EXPECT_TRUE(LEDs().CheckCompile(*message));
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1, 4}));
    // A received LED without a signal leaves the stored one.
    EXPECT_EQ(LEDs().FindLED(4)->io.GetAddress(), "D8192");

    // An LED the model does not have is left out, counted as skipped, and the LEDs after it
    // are read; a record cut after its number is an LED without a signal, which stores
    // nothing. Before, both ended the whole upload.
    message->leftOut.clear();
    Receive(*message, "LD", "9\nD8193@8\n2\nD8194@8\n3\n");
    EXPECT_TRUE(LEDs().CheckCompile(*message));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1, 2, 4}));
}

TEST_F(LEDList, TerminalChangeToAModelWithoutLEDConverterEmptiesTheList)
{
    Store(LEDs(), 2, kWord);
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 0, false}));
    EXPECT_TRUE(LEDs().OnTerminalChange(false));
    EXPECT_EQ(LEDs().GetCount(), 1);
    EXPECT_TRUE(LEDs().OnTerminalChange(true));
    EXPECT_EQ(LEDs().GetCount(), 0);
}

TEST_F(LEDList, TerminalChangeRemovesLEDsAboveTheNewCount)
{
    Store(LEDs(), 2, kWord);
    Store(LEDs(), 6, kWord);
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 4, true}));
    EXPECT_TRUE(LEDs().OnTerminalChange(true));
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{2}));
}

TEST_F(LEDList, ProjectStepRemovesLEDsAboveTheModelCountAndAllWithoutADescription)
{
    for (int32_t n = 1; n <= 8; ++n)
        Store(LEDs(), n, kWord);
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 5, true}));
    EXPECT_TRUE(LEDs().RemoveLEDsAboveModelCount());
    EXPECT_EQ(Numbers(LEDs()), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(LEDs().RemoveLEDsAboveModelCount());
    // A model without an LED description has no LEDs: before, the count was read from it.
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 0, true}));
    EXPECT_TRUE(LEDs().RemoveLEDsAboveModelCount());
    EXPECT_EQ(LEDs().GetCount(), 0);
}

TEST_F(LEDList, KeyboardLEDsAreJudgedByTheKeyboardsCount)
{
    DQkey keyboard;
    DLEDContainer& list = keyboard.GetLEDs();
    Store(list, 12, kWord);
    Store(list, 16, kWord);
    // The model has no LEDs of its own: its keyboards' LEDs used to be removed all the same.
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 0, true}));
    EXPECT_FALSE(list.OnTerminalChange(true));
    EXPECT_EQ(Numbers(list), (std::vector<uint32_t>{12, 16}));
    // A model without expansion keyboards has no keyboard LEDs.
    UseModel(std::make_unique<ListModel<TOKey_Q900_600, TOPassword>>(ModelShape{8, 0, 8, true, false}));
    EXPECT_TRUE(list.OnTerminalChange(true));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(LEDList, OlderSectionedFormatReadsLEDs)
{
    std::istringstream in("[LED]\nNo=L3\nIO=D8192@8\nColour=1\n[led]\nNo=99999\n");
    ImportLineReader reader(in);
    DLED first;
    EXPECT_TRUE(first.ImportLegacySection(reader));
    EXPECT_EQ(first.no.GetValue(), 3u);
    EXPECT_EQ(first.io.GetAddress(), "D8192");
    DLED second;
    EXPECT_FALSE(second.ImportLegacySection(reader));
    EXPECT_EQ(second.no.GetValue(), 0u);
    DLED copy(first);
    EXPECT_EQ(copy.no.GetValue(), 3u);
    EXPECT_EQ(copy.io.GetAddress(), "D8192");
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(LEDList, LEDsSentAndReceivedIntoANewListAreEqual)
{
    Store(LEDs(), 3, kWord);
    Store(LEDs(), 8, "D8195@8");
    auto message = OpenMessage();
    ASSERT_TRUE(LEDs().Compile(*message));
    DLEDContainer received;
    Receive(*message, "LD", m_terminal.Frames().at(0).data);
    ASSERT_TRUE(received.CheckCompile(*message));
    EXPECT_TRUE(received.IsEqualTo(LEDs()));
    EXPECT_EQ(Numbers(received), (std::vector<uint32_t>{3, 8}));
}

} // namespace
} // namespace td::test
