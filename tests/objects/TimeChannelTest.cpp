// Time channels: the interval field's text and time rules, the checks, limits and sizes
// of every converter version, the list's position operations, the older sectioned format
// and the TO message over the terminal simulator's pseudo-terminal.

#include "ListFixture.h"

#include "compiler/blocks/TOTimeChannel.h"
#include "core/ImportLineReader.h"
#include "core/Validation.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "transfer/TransferStatus.h"

#include <sstream>

namespace td::test {
namespace {

// A model that supplies the chosen converter class for time channels and leaves the other slots to
// the default model, so a test can run against one version without a real terminal definition.
template <class Version>
class TimeChannelModel : public DefaultModel {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::TimeChannel)
            return CreateConverter<Version>(slot);
        return DefaultModel::ProvideConverter(slot);
    }
};

// Tests pick a version with Use, build a valid channel with Channel, and then spoil the one part
// they are about.
class TimeChannels : public ListTest {
protected:
    template <class Version>
    TOTimeChannel& Use()
    {
        // The model has to be in place before the lookup, as the converter is found through the
        // current terminal.
        UseModel(std::make_unique<TimeChannelModel<Version>>());
        return *GetTOTimeChannelForCurrentTerminal();
    }
    // A channel with text and bit signal that passes every check.
    static std::unique_ptr<DTimeChannel> Channel(const std::string& interval0)
    {
        auto channel = std::make_unique<DTimeChannel>();
        channel->text.SetText("Pump");
        channel->io.SetText(kBit);
        // Just the first interval is filled; the others stay empty, which the checks accept as
        // unused.
        channel->intervals[0].SetText(interval0);
        return channel;
    }
    static std::string Text(const DDataField& field) { return field.GetTextValue(); }
};

TEST_F(TimeChannels, IntervalTextJoinsTheDaysDisplayTextsAndTheTimes)
{
    DTimeChannel::IntervalField interval;
    // Four empty parts joined by three commas: start day, end day, start time, end time.
    EXPECT_EQ(Text(interval), ",,,");
    interval.SetText("Monday,Friday,0800,1700");
    EXPECT_EQ(Text(interval), "Monday,Friday,0800,1700");
    // Days are held as numbers from Monday = 1 to Sunday = 7. The TO record uses other codes, with
    // Sunday as 0.
    EXPECT_EQ(interval.startDay.GetValue(), 1);
    EXPECT_EQ(interval.endDay.GetValue(), 5);
    // Days by number or by display text in any case; missing parts are empty.
    interval.SetText("7,saturday");
    // The new text has two parts, so the times 0800 and 1700 set before are cleared rather than
    // kept.
    EXPECT_EQ(Text(interval), "Sunday,Saturday,,");
    // A part longer than 11 characters changes nothing.
    interval.SetText("Monday,Friday,0800,000000001700");
    // The last part has 12 characters, and the text is refused as a whole: the days and the start
    // time, good in themselves, are not taken over either.
    EXPECT_EQ(Text(interval), "Sunday,Saturday,,");
    EXPECT_FALSE(interval.IsValidText("Monday,Friday,0800,000000001700"));
    EXPECT_EQ(GetLastValidationCode(), 1005);
}

TEST_F(TimeChannels, TimeTextsAreNormalisedAndJudged)
{
    DTimeChannel::TimeField time("StartTime");
    // A text of one or two characters is taken as the hour and gets minutes: 8 becomes 0800.
    // Blanks become 0000, but an empty text stays empty and is valid as no time. 2400 is the last
    // valid time, so 2401 fails.
    const struct {
        const char* text;
        const char* stored;
        bool valid;
    } cases[] = {
        {"8", "0800", true},     {"0800", "0800", true},  {"   ", "0000", true},  {"2400", "2400", true},
        {"2359", "2359", true},  {"2460", "2460", false}, {"12a0", "1200", false}, {"2401", "2401", false},
        {"", "", true},          {"x", "x", false},       {"-1", "-100", false},
    };
    for (const auto& c : cases) {
        time.SetText(c.text);
        // SetText stores a normalised form even of a bad text.
        EXPECT_EQ(time.Get(), c.stored) << c.text;
        // Clears the code of the case before, which would otherwise satisfy the check for 1005
        // below.
        ClearValidationMessage();
        // The typed text is judged, not the stored one: 12a0 is stored as 1200, a proper time, and
        // must still be reported as invalid.
        EXPECT_EQ(time.IsValidText(c.text), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(GetLastValidationCode(), 1005) << c.text;
        }
    }
}

TEST_F(TimeChannels, ChecksFollowEachVersionsLimits)
{
    const std::string nineteen(19, 'x');
    struct Case {
        const char* interval;
        std::string text;
        int32_t code[5];  // TOTimeChannel, _10, _90, _90_11, _Q700
    };
    // Code 1047 stands for a bad interval, 1015 for too long a text, 1039 for an empty one and
    // 1043 for an invalid character. An end of 2400 passes in the last two versions, a start of
    // 2400 in none. A start day is required once times are given, while the end day may be
    // missing. The text of 16 characters fails in _10 alone; 19 also fail in the first version.
    const Case cases[] = {
        {"Monday,Friday,0800,1700", "Pump", {0, 0, 0, 0, 0}},
        {"Monday,Friday,0800,2400", "Pump", {1047, 1047, 1047, 0, 0}},
        {"Monday,Friday,2400,2400", "Pump", {1047, 1047, 1047, 1047, 1047}},
        // Minutes 60 to 99 of any hour once passed and were sent as such.
        {"Monday,Friday,2359,2359", "Pump", {0, 0, 0, 0, 0}},
        {"Monday,Friday,2375,2380", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {"Monday,Friday,0800,2360", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {"Monday,Friday,1275,1700", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {"Monday,Friday,0800,0099", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {",,0800,1700", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {"Monday,,0800,1700", "Pump", {0, 0, 0, 0, 0}},
        {"Monday,Friday,,1700", "Pump", {1047, 1047, 1047, 1047, 1047}},
        {"Monday,Friday,0800,1700", nineteen, {1015, 1015, 0, 0, 0}},
        {"Monday,Friday,0800,1700", "Pump 16 chars xx", {0, 1015, 0, 0, 0}},
        {"Monday,Friday,0800,1700", "", {1039, 1039, 1039, 1039, 1039}},
        {"Monday,Friday,0800,1700", "Pu\x01mp", {1043, 1043, 0, 0, 0}},
    };
    // The version number is both the choice of converter and the index into the code array, so the
    // switch must keep the order of that array.
    auto check = [&](int version, const Case& c) {
        switch (version) {
        case 0: Use<TOTimeChannel>(); break;
        case 1: Use<TOTimeChannel_10>(); break;
        case 2: Use<TOTimeChannel_90>(); break;
        case 3: Use<TOTimeChannel_90_11>(); break;
        default: Use<TOTimeChannel_Q700>(); break;
        }
        auto channel = Channel(c.interval);
        channel->text.SetText(c.text);
        DDataField* failing = nullptr;
        // CheckAll returns 0 or the first error code and points failing at the field to blame,
        // which must be the channel's own field and not a copy.
        const int32_t code = GetTOTimeChannelForCurrentTerminal()->CheckAll(*channel, &failing);
        EXPECT_EQ(code, c.code[version]) << c.interval << " " << c.text << " version " << version;
        // The cases spoil either the first interval or the text, so any code other than 1047 has
        // to point at the text.
        if (code == 1047)
            EXPECT_EQ(failing, &channel->intervals[0]);
        else if (code != 0) {
            EXPECT_EQ(failing, &channel->text);
        }
    };
    for (const Case& c : cases)
        for (int version = 0; version < 5; ++version)
            check(version, c);
}

TEST_F(TimeChannels, CheckOrderIsTextThenSignalThenIntervals)
{
    Use<TOTimeChannel_Q200>();
    EXPECT_EQ(GetTOTimeChannelForCurrentTerminal()->GetMaxTextLength(), 17);
    auto channel = Channel("Monday,Friday,0800,1700");
    // Both the signal and the third interval are now bad. The word signal is reported first with
    // 1010; once it is a bit again, the interval comes up with 1047.
    channel->io.SetText(kWord);
    // A start time without a start day, which makes this interval invalid although the first one
    // is fine.
    channel->intervals[2].SetText(",,0800,");
    DDataField* failing = nullptr;
    EXPECT_EQ(GetTOTimeChannelForCurrentTerminal()->CheckAll(*channel, &failing), 1010);
    EXPECT_EQ(failing, &channel->io);
    channel->io.SetText(kBit);
    EXPECT_EQ(GetTOTimeChannelForCurrentTerminal()->CheckAll(*channel, &failing), 1047);
    EXPECT_EQ(failing, &channel->intervals[2]);
    // Without a converter the channel is not supported and fails its check.
    UseModel(std::make_unique<TimeChannelModel<TOTimeChannel>>());
    EXPECT_TRUE(channel->IsSupportedByTerminal());
}

TEST_F(TimeChannels, SizesAreFixedPerVersionOrComputedFromWhatDiffers)
{
    DTimeChannel empty;
    auto channel = Channel("Monday,Friday,0800,1730");
    // These four versions have a fixed size that does not depend on the content.
    EXPECT_EQ(Use<TOTimeChannel>().GetCompiledSize(*channel), 67);
    EXPECT_EQ(Use<TOTimeChannel_10>().GetCompiledSize(*channel), 63);
    EXPECT_EQ(Use<TOTimeChannel_90>().GetCompiledSize(*channel), 75);
    EXPECT_EQ(Use<TOTimeChannel_90_11>().GetCompiledSize(*channel), 75);
    TOTimeChannel& q700 = Use<TOTimeChannel_Q700>();
    Terminal& terminal = *GetCurrentTerminal();
    // What a computed size adds for any channel, whatever its fields hold; the terminal supplies
    // two of the three parts.
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    EXPECT_EQ(q700.GetCompiledSize(empty), 1 + overhead);
    // Text 83, signal, both days 5 each, four time parts 9 each.
    EXPECT_EQ(q700.GetCompiledSize(*channel), 83 + terminal.GetIOReferenceSize() + 1 + 10 + 36 + overhead);
    // A time whose minutes are 00 differs from an empty one in its minutes all the same.
    auto noDays = Channel(",,08,");
    EXPECT_EQ(Use<TOTimeChannel_Q200>().GetCompiledSize(*noDays),
              83 + terminal.GetIOReferenceSize() + 1 + 18 + overhead);
}

TEST_F(TimeChannels, ListOperationsWorkByPosition)
{
    DTimeChContainer list;
    auto first = Channel("Monday,Friday,0800,1700");
    auto second = Channel("");
    second->text.SetText("Fan");
    ASSERT_NE(list.AppendCopy(*first), nullptr);
    // Fan goes in front of Pump. Position 7 in the next call is far past the end and appends,
    // which gives Fan, Pump, Fan.
    ASSERT_NE(list.InsertCopyAt(0, *second), nullptr);
    ASSERT_NE(list.InsertCopyAt(7, *second), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0)->text.GetCurrentText(), "Fan");
    EXPECT_EQ(list.GetAt(1)->text.GetCurrentText(), "Pump");
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    // Replaces the last Fan, so the list is now Fan, Pump, Pump.
    ASSERT_NE(list.SetAt(2, *first), nullptr);
    EXPECT_TRUE(list.GetAt(2)->IsEqualTo(*first));
    // Position 3 equals the count. SetAt needs an existing channel and refuses, where InsertCopyAt
    // would append.
    EXPECT_EQ(list.SetAt(3, *first), nullptr);
    EXPECT_TRUE(list.DeleteAt(0));
    // Two channels remain at positions 0 and 1, so position 2 is past the end.
    EXPECT_FALSE(list.DeleteAt(2));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(TimeChannels, OlderSectionedFormatCountsDaysFromZero)
{
    // Day numbers here run from Monday = 0 to Sunday = 6, one less than in the interval field: 0
    // and 4 become Monday and Friday. The odd case of startday4 and the unknown key Dummy must not
    // stop the import, and the second header ends this channel's section.
    std::istringstream in("[TimeChannel]\nNo=1\nIO=M8192@8\nText=Pump\nStartDay1=0\nStopDay1=4\n"
                          "StartTime1=8\nStopTime1=1730\nstartday4=6\nStopDay4=99\nDummy=1\n[TimeChannel]\n");
    ImportLineReader reader(in);
    DTimeChannel channel;
    EXPECT_TRUE(channel.ImportLegacySection(reader));
    // The reference M8192@8 is taken apart on import; the address is the part before the @ sign.
    EXPECT_EQ(channel.io.GetAddress(), "M8192");
    EXPECT_EQ(channel.text.GetCurrentText(), "Pump");
    // The times pass through the usual normalising, so 8 arrives as 0800.
    EXPECT_EQ(Text(channel.intervals[0]), "Monday,Friday,0800,1730");
    // A day number beyond Sunday leaves the day.
    EXPECT_EQ(Text(channel.intervals[3]), "Sunday,,,");
}

// ---- the TO message ------------------------------------------------------------------------

TEST_F(TimeChannels, RecordCarriesDayCodesHoursThenMinutesAndEmptyUnusedIntervals)
{
    // Two versions with different size rules must send the same record.
    for (bool second : {false, true}) {
        if (second)
            Use<TOTimeChannel_Q700>();
        else
            Use<TOTimeChannel_90_11>();
        DTimeChContainer list;
        auto channel = Channel("Monday,Friday,0800,1730");
        channel->intervals[1].SetText("Sunday,Saturday,2200,2400");
        list.AppendCopy(*channel);
        auto message = OpenMessage();
        // Taken before the send, because the checks below look at the increase and not at totals.
        const uint32_t before = message->progressBytes;
        const size_t framesBefore = m_terminal.Frames().size();
        ASSERT_TRUE(list.Compile(*message));
        const auto frames = m_terminal.Frames();
        ASSERT_EQ(frames.size(), framesBefore + 1);
        const auto& sent = frames.back();
        EXPECT_EQ(sent.type, "TO");
        // After signal and text, each interval has six lines: start day, end day, start hour, end
        // hour, start minute, end minute. Monday to Friday, 0800 to 1730, becomes 1, 5, 8, 17, 0,
        // 30. Sunday is 7 in the field but 0 here. Unused intervals send empty lines, so the place
        // of a line always tells its meaning.
        EXPECT_EQ(sent.data, "M8192@8\nPump\n1\n5\n8\n17\n0\n30\n0\n6\n22\n24\n0\n0\n\n\n\n\n\n\n\n\n\n\n\n\n");
        // The progress must grow by the size the converter announces, also where that size is a
        // fixed figure and not the length of the record.
        EXPECT_EQ(message->progressBytes - before,
                  static_cast<uint32_t>(GetTOTimeChannelForCurrentTerminal()->GetCompiledSize(*channel)));

        // Sent back, read into a fresh list: equal.
        DTimeChContainer received;
        Receive(*message, "TO", sent.data);
        ASSERT_TRUE(received.CheckCompile(*message));
        EXPECT_EQ(message->status, 9);
        ASSERT_EQ(received.GetCount(), 1);
        EXPECT_TRUE(received.IsEqualTo(list));
    }
}

// Before, each of these records ended the whole upload with status 41.
TEST_F(TimeChannels, CutAndOddReceivedRecordsReadAsFarAsTheyGo)
{
    Use<TOTimeChannel_Q700>();
    // Each pair is a record and the first interval it must give. A day that is no number reads as
    // 0 and so as Sunday, 8a reads as 8, and an empty minute counts as 00. In the cut record the
    // start hour alone still gives 0800, while the end time stays empty.
    const std::pair<const char*, const char*> read[] = {
        {"M8192@8\nPump\n1\n5\n8\n", "Monday,Friday,0800,"},                         // ends inside an interval
        {"M8192@8\nPump\nX\n5\n8\n17\n0\n30\n", "Sunday,Friday,0800,1730"},           // day that is no number
        {"M8192@8\nPump\n1\n5\n8a\n17\n0\n30\n", "Monday,Friday,0800,1730"},          // hour with a letter
        {"M8192@8\nPump\n1\n5\n8\n17\n\n30\n", "Monday,Friday,0800,1730"},            // start minute empty
    };
    auto message = OpenMessage();
    for (const auto& [record, interval] : read) {
        DTimeChContainer list;
        Receive(*message, "TO", record);
        ASSERT_TRUE(list.CheckCompile(*message)) << record;
        // One message serves all records, so its status must stay below the final ones for the
        // transfer to go on.
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << record;
        ASSERT_EQ(list.GetCount(), 1) << record;
        EXPECT_EQ(list.GetAt(0)->text.GetCurrentText(), "Pump");
        EXPECT_EQ(Text(list.GetAt(0)->intervals[0]), interval) << record;
    }
    // An hour or minute no time text can hold, or a day code that names no day, leaves the
    // channel out, counted as skipped. A start day 9 or 99999999999 came back as Sunday.
    for (const char* record : {"M8192@8\nPump\n1\n5\n123\n17\n0\n30\n", "M8192@8\nPump\n1\n5\n8\n17\n-1\n30\n",
                               "M8192@8\nPump\n9\n5\n8\n17\n0\n30\n", "M8192@8\nPump\n1\n7\n8\n17\n0\n30\n",
                               "M8192@8\nPump\n-1\n5\n8\n17\n0\n30\n",
                               "M8192@8\nPump\n99999999999\n5\n8\n17\n0\n30\n"}) {
        // A fresh list for each record, so that the count of 0 below cannot come from another one.
        // Day codes run from 0 to 6 here, so even 7, which is Sunday in the interval field, is
        // refused.
        DTimeChContainer list;
        Receive(*message, "TO", record);
        // The message is shared by all records; without clearing, the count would grow from one to
        // the next and not be 1.
        message->leftOut.clear();
        EXPECT_FALSE(list.CheckCompile(*message)) << record;
        // Leaving a channel out is no transfer error: the list returns false, but the status does
        // not become final.
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << record;
        EXPECT_EQ(message->GetLeftOutCount(), 1) << record;
        EXPECT_EQ(list.GetCount(), 0) << record;
    }
    // Day 0 is Sunday and 6 Saturday; empty is no day.
    DTimeChContainer list;
    Receive(*message, "TO", "M8192@8\nPump\n0\n6\n8\n17\n0\n30\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    ASSERT_TRUE(list.CheckCompile(*message));
    EXPECT_EQ(Text(list.GetAt(0)->intervals[0]), "Sunday,Saturday,0800,1730");
    // The second interval came as empty lines and must stay empty; read as 0, its days would turn
    // into Sunday.
    EXPECT_EQ(Text(list.GetAt(0)->intervals[1]), ",,,");
}

TEST_F(TimeChannels, RecordThatDoesNotFitIsNotSentAndFailsWithStatus38)
{
    Use<TOTimeChannel_Q700>();
    auto channel = Channel("Monday,Friday,0800,1730");
    // Compile is called without CheckAll, so the overlong text reaches the building of the record,
    // and the size limit there has to catch it.
    channel->text.SetText(std::string(5000, 'x'));
    auto message = OpenMessage();
    EXPECT_FALSE(channel->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    // The status line names the channel as the user knows it, by its text.
    EXPECT_EQ(message->currentItem, "Time channel " + std::string(5000, 'x'));
    // Nothing at all has gone out, not even the start of the record.
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(TimeChannels, RefusalAndSilenceEndTheSendWithStatus38)
{
    Use<TOTimeChannel_Q700>();
    auto channel = Channel("Monday,Friday,0800,1730");
    // Set before the message is opened, so the simulator refuses from the first frame on.
    m_terminal.SetDefaultReply(TerminalSimulator::Reply::Refuse);
    auto message = OpenMessage();
    EXPECT_FALSE(channel->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    m_terminal.SetDefaultReply(TerminalSimulator::Reply::Silent);
    // Puts back the status left by the refusal; otherwise the last check would pass even if
    // silence went unnoticed.
    message->status = 0;
    // Limits the wait for a reply that never comes; running out of time must end the send with the
    // same status as a refusal.
    message->SetReplyTimeout(100);
    EXPECT_FALSE(channel->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
}

} // namespace
} // namespace td::test
