// Controller data exchange: the channel's checks through the model's converter, the list's
// position operations, size and print-out, the project file, and the one "DX" message to
// the terminal simulator over a real pseudo-terminal pair and back into a new project.

#include "ListFixture.h"

#include "compiler/blocks/TODDX.h"
#include "core/Validation.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"
#include "support/PrintCanvas.h"
#include "support/TempDir.h"
#include "transfer/TransferStatus.h"

namespace td::test {
namespace {

// The list model without a data exchange converter.
class NoDataExchangeModel : public DefaultModel {
public:
    // Only the DDX slot is emptied; the other converters still come from DefaultModel, so the rest
    // of the model works as usual.
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        return slot == ConverterSlot::DDX ? nullptr : DefaultModel::ProvideConverter(slot);
    }
};

class DataExchange : public ListTest {
protected:
    // The cast is unchecked and relies on this part being a DDDXContainer. It goes through
    // m_project, so it reaches that project's list even while another project is current.
    DDDXContainer& List() { return *static_cast<DDDXContainer*>(m_project->GetPart(DProject::Part::DataExchange)); }

    // A bit channel whose triggers and areas are bits, or a word channel with word areas.
    static std::unique_ptr<DDriverDataExchange> Channel(uint32_t number, bool digital)
    {
        // Other tests lean on these values: interval1_2 is ten times the number passed in, so
        // channel 7 sends 70 even after renumbering, and trigg2_1 stays empty, which leaves an
        // empty line in the message.
        auto channel = std::make_unique<DDriverDataExchange>();
        channel->channelNumber.SetValue(number);
        channel->digitalChannel.SetValue(digital);
        channel->trigg1_2.SetText(kBit);
        channel->interval1_2.SetValue(10 * number);
        channel->interval2_1.SetValue(20);
        channel->area1.SetText(digital ? kBit : kWord);
        channel->area2.SetText(digital ? "M8193@8" : "D8193@8");
        channel->size.SetValue(4);
        return channel;
    }

    std::vector<TerminalSimulator::Frame> DataExchangeFrames() const
    {
        std::vector<TerminalSimulator::Frame> frames;
        for (const auto& frame : m_terminal.Frames())
            if (frame.type == "DX")
                frames.push_back(frame);
        return frames;
    }
};

TEST_F(DataExchange, NewChannelTakesTheConverterDefaults)
{
    DDriverDataExchange channel;
    EXPECT_EQ(channel.size.GetValue(), 1u);
    EXPECT_FALSE(channel.digitalChannel.GetValue());
    // Both fields leave their defaults first, so the checks after Init() show a real reset: size
    // goes from 9 back to 1.
    channel.size.SetValue(9);
    channel.area1.SetText(kWord);
    channel.Init();
    EXPECT_EQ(channel.size.GetValue(), 1u);
    EXPECT_TRUE(channel.area1.IsEmpty());
    DDriverDataExchange::SizeField size;
    EXPECT_FALSE(size.IsValidText("0"));
    EXPECT_TRUE(size.IsValidText("255"));
    EXPECT_FALSE(size.IsValidText("256"));
}

TEST_F(DataExchange, CheckNamesTheFirstFailingFieldAndCode)
{
    struct Case {
        const char* name;
        bool digital;
        const char* trigg1_2;
        const char* trigg2_1;
        const char* area1;
        const char* area2;
        int32_t code;
    };
    using D = DDriverDataExchange;
    // A word where a bit is needed gives 1010, for a trigger as for an area of a bit channel,
    // while a bit area on a word channel gives 1012. A missing area is 1013, but a missing trigger
    // passes.
    const Case cases[] = {
        {"word channel", false, kBit, "", kWord, "D8193@8", 0},
        {"bit channel", true, "", kBit, kBit, "M8193@8", 0},
        {"word trigger 1=>2", false, kWord, "", kWord, kWord, 1010},
        {"word trigger 2=>1", false, "", kWord, kWord, kWord, 1010},
        {"no area 1", false, "", "", "", kWord, 1013},
        {"no area 2", false, "", "", kWord, "", 1013},
        {"address the driver refuses", false, "", "", "X1@8", kWord, 1009},
        {"bit area 1 on a word channel", false, "", "", kBit, kWord, 1012},
        {"bit area 2 on a word channel", false, "", "", kWord, kBit, 1012},
        {"word area 2 on a bit channel", true, "", "", kBit, kWord, 1010},
    };
    for (const Case& c : cases) {
        D channel;
        channel.digitalChannel.SetValue(c.digital);
        channel.trigg1_2.SetText(c.trigg1_2);
        channel.trigg2_1.SetText(c.trigg2_1);
        channel.area1.SetText(c.area1);
        channel.area2.SetText(c.area2);
        // The pointer starts on a field that no row expects, so a passing check must set it to
        // null and a failing one must move it.
        DDataField* failing = &channel.size;
        EXPECT_EQ(GetTODDXForCurrentTerminal()->CheckAll(channel, &failing), c.code) << c.name;
        DDataField* expected = nullptr;
        if (c.code != 0) {
            // The row's name picks the expected field, so its wording matters: "bit area 2 on a
            // word channel" contains "area 2" and gives area2, while "address the driver refuses"
            // matches nothing and falls through to area1.
            const std::string name = c.name;
            expected = name.find("1=>2") != std::string::npos   ? &channel.trigg1_2
                       : name.find("2=>1") != std::string::npos ? &channel.trigg2_1
                       : name.find("area 2") != std::string::npos ? &channel.area2
                                                                  : &channel.area1;
        }
        EXPECT_EQ(failing, expected) << c.name;
        // Cleared between the two calls, so the code read below was set by Check() and is not left
        // over from CheckAll() or an earlier row.
        ClearValidationMessage();
        EXPECT_EQ(channel.Check(nullptr), c.code == 0) << c.name;
        if (c.code != 0) {
            EXPECT_EQ(GetLastValidationCode(), c.code) << c.name;
        }
    }
}

TEST_F(DataExchange, EachIOFieldIsJudgedByItsOwnConverterCheck)
{
    DDriverDataExchange channel;
    EXPECT_TRUE(channel.trigg1_2.IsValidText(""));
    EXPECT_TRUE(channel.trigg2_1.IsValidText(kBit));
    ClearValidationMessage();
    EXPECT_FALSE(channel.trigg2_1.IsValidText(kWord));
    EXPECT_EQ(GetLastValidationCode(), 1010);
    // An area must be set, of either kind.
    EXPECT_FALSE(channel.area1.IsValidText(""));
    EXPECT_EQ(GetLastValidationCode(), 1013);
    // This is a word channel by default, yet its area takes a bit address: the field judges its
    // text alone, and a clash with the channel's kind comes out in CheckAll(), as 1012.
    EXPECT_TRUE(channel.area2.IsValidText(kBit));
    EXPECT_TRUE(channel.area2.IsValidText(kWord));
    EXPECT_FALSE(channel.area2.IsValidText("X1@8"));
}

TEST_F(DataExchange, WithoutAConverterChannelsPassTheirIOIsInvalidAndNothingIsSent)
{
    // Added before the model changes, so the list is not empty when Compile() runs and the absence
    // of frames is due to the missing converter.
    List().AddNew(*Channel(1, false));
    UseModel(std::make_unique<NoDataExchangeModel>());
    ASSERT_EQ(GetTODDXForCurrentTerminal(), nullptr);
    DDriverDataExchange channel;
    channel.area1.SetText(kWord);
    // Channel and field answer in opposite ways here: the channel passes although its area 2 is
    // empty, while the fields refuse even the empty trigger that is valid with a converter.
    EXPECT_TRUE(channel.Check(nullptr));
    EXPECT_FALSE(channel.area1.IsValidText(kWord));
    EXPECT_FALSE(channel.trigg1_2.IsValidText(""));
    auto message = OpenMessage();
    EXPECT_TRUE(List().Compile(*message));
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(DataExchange, ListOperationsWorkByPosition)
{
    DDDXContainer& list = List();
    ASSERT_NE(list.AddNew(*Channel(1, false)), nullptr);
    ASSERT_NE(list.AddNewAt(0, *Channel(2, true)), nullptr);
    // Position 9 lies past the end and appends instead of failing, so the channel numbers now run
    // 2, 1, 3.
    ASSERT_NE(list.AddNewAt(9, *Channel(3, false)), nullptr);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0)->channelNumber.GetValue(), 2u);
    EXPECT_EQ(list.GetAt(2)->channelNumber.GetValue(), 3u);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    // CopyInto() replaces and does not insert: the numbers become 2, 5, 3 and the count stays 3,
    // so position 3 is refused.
    ASSERT_NE(list.CopyInto(1, *Channel(5, true)), nullptr);
    EXPECT_TRUE(list.GetAt(1)->IsEqualTo(*Channel(5, true)));
    EXPECT_EQ(list.CopyInto(3, *Channel(5, true)), nullptr);
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_FALSE(list.RemoveAt(2));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_FALSE(list.CanContain(17));
    EXPECT_TRUE(list.CanContain(DDriverDataExchange::kTypeId));
}

TEST_F(DataExchange, SizeDependsOnTheModelOnly)
{
    Terminal& terminal = *GetCurrentTerminal();
    // The sum holds two record sizes of the model and no term for the channels, so the empty list
    // and the list of five must agree.
    const int32_t expected = (terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE()) * 8 + 632;
    DDDXContainer& list = List();
    list.ComputeSize();
    EXPECT_EQ(list.GetSize(), expected);
    for (uint32_t n = 1; n <= 5; ++n)
        list.AddNew(*Channel(n, false));
    list.ComputeSize();
    EXPECT_EQ(list.GetSize(), expected);
    UseModel(std::make_unique<NoDataExchangeModel>());
    list.ComputeSize();
    EXPECT_EQ(list.GetSize(), 0);
}

TEST_F(DataExchange, ComparingLeavesBothListsAndTheirParents)
{
    DDDXContainer& list = List();
    list.AddNew(*Channel(1, false));
    list.AddNew(*Channel(2, true));
    DDDXContainer other;
    other.CopyFrom(list);
    EXPECT_TRUE(list.IsEqualTo(list));
    EXPECT_TRUE(list.IsEqualTo(other));
    // Parents are checked after the comparisons and in both lists, because a comparison that took
    // channels over for a while could leave them pointing at the wrong list.
    for (DDDXContainer* each : {&list, &other}) {
        ASSERT_EQ(each->GetCount(), 2);
        EXPECT_EQ(each->GetAt(0)->GetParent(), each);
        EXPECT_EQ(each->GetAt(1)->GetParent(), each);
    }
    // The copy's second channel now holds 7 against 4 in the original, which shows that CopyFrom()
    // made channels of its own.
    other.GetAt(1)->size.SetValue(7);
    EXPECT_FALSE(list.IsEqualTo(other));
    other.RemoveAt(1);
    EXPECT_FALSE(list.IsEqualTo(other));
}

TEST_F(DataExchange, PrintOutListsEveryChannelUnderTheHeading)
{
    DDDXContainer& list = List();
    EXPECT_TRUE(PrintedLines(list).empty());
    auto channel = Channel(1, true);
    // With the triggers swapped round, one check covers a line left out and one printed. An
    // interval is printed even when its trigger is empty, and addresses appear without their "@8"
    // ending.
    channel->trigg1_2.SetText("");
    channel->trigg2_1.SetText("M8194@8");
    list.AddNew(*channel);
    const std::vector<std::string> lines = PrintedLines(list);
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "===");
    EXPECT_EQ(lines[1], "# Controller data exchange container");
    EXPECT_EQ(lines[2], "===");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "\tChannel\t: Digital");
    // No trigger 1=>2: no line for it.
    EXPECT_EQ(lines[5], "Interval 1=>2\t: 10");
    EXPECT_EQ(lines[6], "\tTrigger 2=>1\t: Internal variables: M8194");
    EXPECT_EQ(lines[7], "Interval 2=>1\t: 20");
    EXPECT_EQ(lines[8], "\tArea 1\t: Internal variables: M8192");
    EXPECT_EQ(lines[9], "\tArea 2\t: Internal variables: M8193");
    EXPECT_EQ(lines[10], "Size\t: 4");
    EXPECT_EQ(lines.size(), 11u);
    EXPECT_TRUE(StopsWhenThePageIsFull(list, 1));
    EXPECT_TRUE(StopsWhenThePageIsFull(*list.GetAt(0), 3));
}

TEST_F(DataExchange, ListOpensEqualFromTheProjectFileAndSavesTheSameBytes)
{
    TempDir temp;
    List().AddNew(*Channel(4, false));
    List().AddNew(*Channel(2, true));
    const auto first = temp.Path() / "exchange.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));
    // The fallbacks differ, "" here and "<missing>" for the second file, so two failed reads
    // cannot pass as equal files.
    const std::string bytes = ReadWholeFile(first).value_or("");
    EXPECT_NE(bytes.find("DriverDataExchangeContainer"), std::string::npos);
    EXPECT_NE(bytes.find("Trigg1_2="), std::string::npos);
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        // The reopened project is current for this block, while List() still reaches the original
        // through m_project, so the two can be compared.
        CurrentProjectScope current(reopened.get());
        auto& list = *static_cast<DDDXContainer*>(reopened->GetPart(DProject::Part::DataExchange));
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetAt(0)->area1.GetAddress(), "D8192");
        EXPECT_EQ(list.GetAt(1)->size.GetValue(), 4u);
        EXPECT_TRUE(list.IsEqualTo(List()));
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    }
    const auto second = temp.Path() / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(ReadWholeFile(second).value_or("<missing>"), bytes);
}

// ---- the "DX" message ----------------------------------------------------------------------

TEST_F(DataExchange, EmptyListSendsNothingAndSucceeds)
{
    auto message = OpenMessage();
    EXPECT_TRUE(List().Compile(*message));
    EXPECT_EQ(message->status, DDDXContainer::kTransferStatus);
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(DataExchange, ChannelsTravelRenumberedInOneMessageAndComeBackEqual)
{
    DDDXContainer& list = List();
    // The numbers 7, 7 and 9 hold a duplicate and a gap, and go out as 1, 2 and 3 by position. The
    // intervals 70, 70 and 90 are left as they were.
    list.AddNew(*Channel(7, false));
    list.AddNew(*Channel(7, true));
    list.AddNew(*Channel(9, false));
    auto message = OpenMessage();
    ASSERT_TRUE(List().Compile(*message));
    const auto frames = DataExchangeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].sequence, 0);
    const std::string word = "D8192@8\nD8193@8\n4\n";
    const std::string bit = "M8192@8\nM8193@8\n4\n";
    // Group start 0x05, record end 0x01 and group end 0x07 of the model's messages.
    EXPECT_EQ(frames[0].data, "\x05"
                              "1\nN\nM8192@8\n70\n\n20\n" + word + "\x01" "2\nY\nM8192@8\n70\n\n20\n" + bit +
                                  "\x01" "3\nN\nM8192@8\n90\n\n20\n" + word + "\x07");
    // Compile() stores the new numbers in the sender's own channels too, so sending a list changes
    // it.
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(list.GetAt(n)->channelNumber.GetValue(), uint32_t(n + 1));

    std::unique_ptr<DProject> received = std::make_unique<DProject>(130, &kSample);
    // The project becomes current before its parts and terminal are made, since the converter is
    // looked up through the current terminal. Declared after received, the scope ends before the
    // project is destroyed.
    CurrentProjectScope current(received.get());
    ASSERT_TRUE(received->CreateParts(0));
    received->SetTerminal(std::make_unique<DefaultModel>());
    auto& target = *static_cast<DDDXContainer*>(received->GetPart(DProject::Part::DataExchange));
    Receive(*message, "DX", frames[0].data);
    ASSERT_TRUE(target.CheckCompile(*message));
    EXPECT_EQ(message->status, DDDXContainer::kTransferStatus);
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_TRUE(target.IsEqualTo(list));
    EXPECT_TRUE(list.IsEqualTo(target));
}

TEST_F(DataExchange, ReceivedEmptyFieldsKeepTheDefaults)
{
    DDDXContainer& list = List();
    auto message = OpenMessage();
    // Nine lines again, with area 1 alone filled in. The empty area 2 does not keep the channel
    // out on receipt, although CheckAll() refuses such a channel with 1013.
    Receive(*message, "DX", "\x05\n\n\n\n\n\nD8192@8\n\n\n\x07");
    ASSERT_TRUE(list.CheckCompile(*message));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->size.GetValue(), 1u);
    EXPECT_EQ(list.GetAt(0)->area1.GetAddress(), "D8192");
    EXPECT_TRUE(list.GetAt(0)->area2.IsEmpty());
    EXPECT_FALSE(list.GetAt(0)->digitalChannel.GetValue());
}

// Records that end early or hold text that is no number read as far as they go; a number
// its field cannot hold leaves that channel out, counted as skipped. Before, each of these
// records ended the whole upload.
TEST_F(DataExchange, CutAndHostileReceivedRecordsKeepWhatCanBeRead)
{
    const std::string good = "1\nN\nM8192@8\n70\n\n20\nD8192@8\nD8193@8\n4\n";
    struct Case {
        std::string record;
        int32_t channels;
        int32_t skipped;
    };
    // A number that is negative or too large costs its own channel and no other: the row with
    // 99999999999 still keeps its good second record. Size 0 differs from 256: that channel stays
    // and nothing is counted as skipped.
    const Case cases[] = {
        {"\x05" "1\nN\nM8192@8\n70\n\x07", 1, 0},                                     // ends inside the record
        {"\x05" "x\nN\nM8192@8\n70\n\n20\nD8192@8\nD8193@8\n4\n\x07", 1, 0},          // number that is no number
        {"\x05" "1\nN\nM8192@8\n70\n\n20\nD8192@8\nD8193@8\n0\n\x07", 1, 0},          // size below 1
        {"\x05" + good + "\x01" "2\nN\n\x07", 2, 0},                                     // cut second record
        {"\x05" "1\nN\nM8192@8\n99999999999\n\n20\nD8192@8\nD8193@8\n4\n\x01" + good + "\x07", 1, 1},
        {"\x05" "1\nN\nM8192@8\n-5\n\n20\nD8192@8\nD8193@8\n4\n\x07", 0, 1},          // negative interval
        {"\x05" "1\nN\nM8192@8\n70\n\n20\nD8192@8\nD8193@8\n256\n\x07", 0, 1},        // size above 255
        {"\x05\x07", 0, 0},                                                                 // no record at all
    };
    auto message = OpenMessage();
    for (const Case& c : cases) {
        DDDXContainer list;
        Receive(*message, "DX", c.record);
        // One message serves all rows, so both are reset by hand; otherwise a channel skipped in
        // one row would count in the next.
        message->status = 0;
        message->leftOut.clear();
        // Success means that at least one channel was read. A row whose sole channel is skipped
        // returns false, yet its status stays below FirstFinal.
        EXPECT_EQ(list.CheckCompile(*message), c.channels > 0) << c.record;
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << c.record;
        EXPECT_EQ(list.GetCount(), c.channels) << c.record;
        EXPECT_EQ(message->GetLeftOutCount(), c.skipped) << c.record;
    }
}

// Without the guard, a channel that did not fit was cut off and the rest sent as if whole.
TEST_F(DataExchange, ChannelThatDoesNotFitTheMessageFailsWithStatus38AndSendsNothing)
{
    DDDXContainer& list = List();
    // A record here takes 37 to 39 bytes, so 80 of them with their separators come to about 3,180
    // bytes, more than one message holds.
    for (uint32_t n = 1; n <= 80; ++n)
        list.AddNew(*Channel(n, false));
    auto message = OpenMessage();
    EXPECT_FALSE(list.Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    // rfind() limited to position 0 is a test for the prefix. The item names the channel that did
    // not fit, which must be a later one than the first.
    EXPECT_EQ(message->currentItem.rfind("Controller data exchange ", 0), 0u) << message->currentItem;
    EXPECT_NE(message->currentItem, "Controller data exchange 1");
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(DataExchange, RefusedMessageFailsTheList)
{
    List().AddNew(*Channel(1, false));
    m_terminal.SetDefaultReply(TerminalSimulator::Reply::Refuse);
    auto message = OpenMessage();
    EXPECT_FALSE(List().Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
}

} // namespace
} // namespace td::test
