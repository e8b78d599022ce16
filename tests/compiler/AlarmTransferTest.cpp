// Alarm lists over the transfer protocol on real models: the frames a terminal simulator
// on a real pseudo-terminal pair received, byte for byte, and the same frames sent back
// and read into a new project, whose lists come out equal.

#include "AlarmFixture.h"

#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "support/TransferGroupMarks.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td::test {
namespace {

class AlarmTransfer : public AlarmTest {
protected:
    // Compiles a list and answers every frame the terminal received.
    std::vector<TerminalSimulator::Frame> Download(DBase& list)
    {
        auto message = OpenMessage();
        const size_t before = m_terminal.Frames().size();
        EXPECT_TRUE(list.Compile(*message)) << message->status << " " << message->currentItem;
        const auto frames = m_terminal.Frames();
        return {frames.begin() + static_cast<std::ptrdiff_t>(before), frames.end()};
    }

    // A new project of the same model, current, that reads the frames back as the
    // terminal sends them: groups into its group list, alarms into its alarm list.
    void UploadIntoNewProject(const std::string& model, const std::vector<TerminalSimulator::Frame>& frames)
    {
        m_uploaded = std::make_unique<DProject>(129, &kAlarmDemoDriver);
        m_uploadScope = std::make_unique<CurrentProjectScope>(m_uploaded.get());
        ASSERT_TRUE(m_uploaded->CreateParts(0));
        m_uploaded->SetTerminal(CreateModel(model));
        UseModelsDefaultGroup();
        auto message = OpenMessage();
        for (const TerminalSimulator::Frame& frame : frames) {
            Receive(*message, frame.type, frame.data, frame.sequence);
            DBase* list = frame.type == "AG" ? static_cast<DBase*>(GetAlarmGroupContainer())
                                             : static_cast<DBase*>(GetAlarmContainer());
            ASSERT_TRUE(list->CheckCompile(*message)) << frame.type << " " << message->status;
        }
        EXPECT_EQ(message->GetLeftOutCount(), 0);
    }

    // The group "DEFAULT" with the defaults of the current model, as a project of that
    // model starts with it.
    static void UseModelsDefaultGroup()
    {
        if (DAlarmGroupContainer* groups = GetAlarmGroupContainer(); groups && groups->GetCount() > 0)
            groups->ReplaceGroupAt(0, DAlarmGroup());
    }

    static DAlarm& AddAlarm(DAlarmContainer& alarms, const std::string& text, const std::string& group)
    {
        DAlarm alarm;
        auto string = std::make_unique<DTxStaticString>(text, 0, 0);
        EXPECT_TRUE(alarm.AddTail(string.get()));
        string.release();
        alarm.text.SetText(text);
        alarm.ioActive.SetText(kBit);
        alarm.groupName.SetTextString(group, false);
        return *alarms.AddAlarmCopy(alarm);
    }

    std::unique_ptr<DProject> m_uploaded;
    std::unique_ptr<CurrentProjectScope> m_uploadScope;
};

TEST_F(AlarmTransfer, EachGroupIsFollowedByItsAlarmsAndTheListsComeBackEqual)
{
    UseAlarmsOf("TAVIRO41_420");
    UseModelsDefaultGroup();
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    DAlarmContainer& alarms = *GetAlarmContainer();
    ASSERT_EQ(groups.GetCount(), 1);
    DAlarmGroup pumps;
    pumps.groupName.SetTextString("PUMPS", false);
    pumps.ioUnAck.SetText("M8200@8");
    pumps.ackBgColor.SetValue(2);
    ASSERT_NE(groups.AddGroupCopy(pumps), nullptr);
    AddAlarm(alarms, "TANK LOW", "PUMPS");
    AddAlarm(alarms, "DOOR OPEN", "DEFAULT");
    DAlarm& pressure = AddAlarm(alarms, "PRESSURE", "PUMPS");
    // The reset travels as a mark on the address, which the terminal reads back on
    // addresses of controller 1.
    pressure.ackIOReset.SetValue(true);
    pressure.ioAck.SetText("M8@1");
    AddAlarm(alarms, "LOST", "");

    const auto frames = Download(groups);
    ASSERT_EQ(frames.size(), 5u);
    // The group's name last in its record, its alarms right after it in list order; the
    // alarm naming no group is not sent.
    EXPECT_EQ(frames[0].type, "AG");
    EXPECT_EQ(frames[0].data, "\n\n\n15\n0\n15\n7\n0\n15\n7\n15\nDEFAULT\n");
    EXPECT_EQ(frames[1].type, "AO");
    EXPECT_EQ(frames[1].data.substr(0, 8), "M8192@8\n");
    EXPECT_NE(frames[1].data.find("DOOR OPEN"), std::string::npos);
    EXPECT_EQ(frames[2].data, "\nM8200@8\n\n15\n0\n15\n2\n0\n15\n7\n15\nPUMPS\n");
    EXPECT_NE(frames[3].data.find("TANK LOW"), std::string::npos);
    EXPECT_EQ(frames[4].data,
              "M8192@8\n0\n1\n1\nM8R\n0\nPRESSURE" + std::string(30, ' ') + "\n0\n\n\n0\n\n0\n" + kGroupStart +
                  kGroupEnd);

    UploadIntoNewProject("TAVIRO41_420", frames);
    EXPECT_TRUE(GetAlarmGroupContainer()->IsEqualTo(groups));
    // The alarm without a group was never sent.
    EXPECT_EQ(GetAlarmContainer()->GetCount(), 3);
    ASSERT_TRUE(alarms.RemoveAlarmAt(3));
    EXPECT_TRUE(GetAlarmContainer()->IsEqualTo(alarms));
    EXPECT_EQ(GetAlarmContainer()->GetAlarmAt(1)->groupName.GetCurrentText(), "PUMPS");
}

TEST_F(AlarmTransfer, SmallTerminalsSendConsecutiveAlarmMessagesInFormatD)
{
    UseAlarmsOf("TAVIRO20_420");
    DAlarmContainer& alarms = *GetAlarmContainer();
    DAlarm& falling = AddAlarm(alarms, "LOW OIL", "");
    falling.ioActive.SetText("M7@1");
    falling.alarmOnFalling.SetValue(true);
    falling.ioRemoteAck.SetText("M8194@8");
    AddAlarm(alarms, "FAN", "");
    const auto frames = Download(alarms);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, "AO");
    // The falling edge marks the watched signal.
    EXPECT_EQ(frames[0].data.substr(0, 4), "M7R\n");
    EXPECT_EQ(frames[1].sequence, frames[0].sequence + 1);
    // The model has languages: the text goes out padded to its 18 columns.
    EXPECT_EQ(frames[1].data, "M8192@8\n0\n1\n1\n\n0\nFAN" + std::string(15, ' ') + "\n\n");

    UploadIntoNewProject("TAVIRO20_420", frames);
    EXPECT_TRUE(GetAlarmContainer()->IsEqualTo(alarms));
    EXPECT_TRUE(GetAlarmContainer()->GetAlarmAt(0)->alarmOnFalling.GetValue());
}

TEST_F(AlarmTransfer, TheOldestTerminalsSendFormatA)
{
    m_project->SetTerminal(std::make_unique<ZEV90_100>());
    DAlarmContainer& alarms = *GetAlarmContainer();
    DAlarm& alarm = AddAlarm(alarms, "STOP", "");
    alarm.printer.SetValue(true);
    // These terminals name no controller in an address: the signal is one of controller 1.
    alarm.ioActive.SetText("M7@1");
    const auto frames = Download(alarms);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data, "M7\nY\nN\nSTOP\n\nY\nY\n");

    UploadIntoNewProject("ZEV90_100", frames);
    EXPECT_TRUE(GetAlarmContainer()->IsEqualTo(alarms));
}

// A TAVIRO41 whose terminal knows an object code of a type this program cannot create.
class WithUncreatableCode : public TAVIRO41_420 {
public:
    int32_t GetTypeIdOfObjectCode(const char* code) override
    {
        return std::string_view(code) == "QQ" ? 9999 : TAVIRO41_420::GetTypeIdOfObjectCode(code);
    }
};

// Format E of an alarm with the text, as TAVIRO41 sends it, before the object group.
std::string AlarmRecord(const std::string& text)
{
    return "M8192@8\n0\n1\n1\n\n0\n" + text + "\n0\n\n\n0\n\n0\n";
}

TEST_F(AlarmTransfer, ReceivedObjectsTakeThePlaceholdersAndTheRestIsSkipped)
{
    UseAlarmsOf("TAVIRO41_420");
    auto message = OpenMessage();
    // A static character stands for an embedded object here: any object of the line
    // takes the first placeholder left; an unknown code and an object without a
    // placeholder are skipped, and a continuation frame goes on with the same alarm.
    Receive(*message, "AO",
            AlarmRecord("AB #-") + kGroupStart + "CH\n0\n9\nX\n\x01" + "ZZ\n1\n\x01" + "CH\n0\n9\nY\n\x01");
    DAlarmContainer& alarms = *GetAlarmContainer();
    ASSERT_TRUE(alarms.CheckCompile(*message));
    Receive(*message, "AO", "CH\n0\n1\nZ\n\x01" + kGroupEnd, 1);
    ASSERT_TRUE(alarms.CheckCompile(*message));
    ASSERT_EQ(alarms.GetCount(), 1);
    DAlarm& alarm = *alarms.GetAlarmAt(0);
    ASSERT_EQ(alarm.GetCount(), 2);
    DContainer::Position at;
    auto* text = dynamic_cast<DTxStaticString*>(alarm.GetFirst(at));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "AB ");
    auto* placed = dynamic_cast<DTxStaticChar*>(alarm.GetNext(at));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetChar(), 'X');
    EXPECT_EQ(placed->GetColumn(), 3);
    EXPECT_EQ(message->GetLeftOutCount(), 3);
    EXPECT_EQ(message->status, 8);

    m_project->SetTerminal(std::make_unique<WithUncreatableCode>());
    Receive(*message, "AO", AlarmRecord("#") + kGroupStart + "QQ\n\x01" + kGroupEnd);
    EXPECT_FALSE(GetAlarmContainer()->CheckCompile(*message));
    EXPECT_EQ(message->status, TransferStatus::AllocFailed);
}

TEST_F(AlarmTransfer, OneAlarmsObjectsSpanSeveralMessagesWithRisingSequenceNumbers)
{
    UseAlarmsOf("TAVIRO41_420");
    UseModelsDefaultGroup();
    // Numbers and on/off texts of two cells each, one blank between every two.
    DAlarm line;
    for (int32_t n = 0; n < 12; ++n) {
        const int32_t column = 3 * n;
        if (n % 3 == 2) {
            auto state = std::make_unique<DTxDigText>(0, column);
            state->io.SetText("M8300@8");
            state->textOn.SetTextString("ON", false);
            state->textOff.SetTextString("NO", false);
            ASSERT_TRUE(line.AddTail(state.release()));
        } else {
            auto number = std::make_unique<DTxAnaNumeric>(0, column);
            number->io.SetText("D8300@8");
            number->positions.SetValue(2);
            ASSERT_TRUE(line.AddTail(number.release()));
        }
        if (n < 11) {
            ASSERT_TRUE(line.AddTail(new DTxStaticString(" ", 0, column + 2)));
        }
    }
    line.text.SetText(line.RenderPlainText(38));
    line.ioActive.SetText(kBit);
    line.groupName.SetTextString("DEFAULT", false);
    DAlarmContainer& alarms = *GetAlarmContainer();
    ASSERT_NE(alarms.AddAlarmCopy(line), nullptr);

    const auto frames = Download(*GetAlarmGroupContainer());
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0].type, "AG");
    std::string placeholders;
    for (int32_t n = 0; n < 12; ++n)
        placeholders += n < 11 ? "#- " : "#-";
    // The alarm's record and the group start come first; each following message holds
    // object records only, the last one the group end.
    const std::string head = AlarmRecord(placeholders + std::string(3, ' ')) + kGroupStart;
    EXPECT_EQ(frames[1].data.substr(0, head.size()), head);
    for (size_t n = 1; n < frames.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(frames[n].type, "AO");
        EXPECT_EQ(frames[n].sequence, static_cast<int32_t>(n - 1));
        EXPECT_EQ(frames[n].data.find(kGroupEnd) != std::string::npos, n + 1 == frames.size());
        if (n > 1) {
            EXPECT_EQ(frames[n].data.find(kGroupStart), std::string::npos);
        }
    }

    UploadIntoNewProject("TAVIRO41_420", frames);
    ASSERT_EQ(GetAlarmContainer()->GetCount(), 1);
    EXPECT_EQ(GetAlarmContainer()->GetAlarmAt(0)->GetCount(), 23);
    EXPECT_TRUE(GetAlarmContainer()->IsEqualTo(alarms));
}

TEST_F(AlarmTransfer, ALineEditedAroundItsFieldsComesBackEqual)
{
    UseAlarmsOf("TAVIRO41_420");
    UseModelsDefaultGroup();
    DAlarm line;
    line.SetActive(true);
    for (const char c : std::string_view("TANK LEVEL HIGH"))
        ASSERT_TRUE(line.TypeChar(c));
    auto number = std::make_unique<DTxAnaNumeric>(0, 5);
    number->io.SetText("D8300@8");
    number->positions.SetValue(3);
    line.MouseDown(5, false);
    ASSERT_TRUE(line.SplitAtCursor());
    DTxObject* rest = line.FindChildAt(5);
    line.ShiftChildren(rest, 3);
    ASSERT_TRUE(line.InsertBefore(line.Find(rest), number.get()));
    number.release();
    line.RecomputeLength();
    // Cut the last word and paste it in front of the number.
    line.MouseDown(13, true);
    line.MouseUp(18);
    ASSERT_TRUE(line.Cut());
    line.MouseDown(5, false);
    ASSERT_TRUE(line.PasteClipboard());
    ASSERT_EQ(line.RenderPlainText(38), "TANK  HIGH#--LEVEL");
    line.text.SetText(line.RenderPlainText(38));
    line.ioActive.SetText(kBit);
    line.groupName.SetTextString("DEFAULT", false);
    DAlarmContainer& alarms = *GetAlarmContainer();
    ASSERT_NE(alarms.AddAlarmCopy(line), nullptr);

    const auto frames = Download(*GetAlarmGroupContainer());
    UploadIntoNewProject("TAVIRO41_420", frames);
    ASSERT_EQ(GetAlarmContainer()->GetCount(), 1);
    EXPECT_TRUE(GetAlarmContainer()->IsEqualTo(alarms));
}

TEST_F(AlarmTransfer, AnObjectRecordNoMessageCanHoldFailsTheAlarm)
{
    UseAlarmsOf("TAVIRO41_420");
    DAlarm alarm;
    auto state = std::make_unique<DTxDigText>(0, 0);
    state->io.SetText("M8300@8");
    state->textOn.SetTextString(std::string(120, 'A'), false);
    ASSERT_TRUE(alarm.AddTail(state.release()));
    alarm.groupName.SetTextString("DEFAULT", false);
    auto message = std::make_unique<Q50_TransferMessage>();
    ASSERT_TRUE(SimulatorLine::OpenOn(*message));
    // Without the mend the record was cut back and sent again in fresh messages for ever.
    EXPECT_EQ(GetFamilyConverter<TOAlarm>(DAlarm::kTypeId)->Put(*message, alarm), 0);
    EXPECT_EQ(message->status, TransferStatus::Error);
    std::string name;
    alarm.GetTypeDisplayName(name);
    EXPECT_EQ(message->currentItem, name);
}

// A colour no index of the palette names (65535, one past the last index, negative) was
// kept in the received group; such a group is left out, told with its number, and the
// group after it is read.
TEST_F(AlarmTransfer, AReceivedGroupColourBeyondThePaletteLeavesTheGroupOut)
{
    UseAlarmsOf("TAVIRO41_420");
    UseModelsDefaultGroup();
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    for (const char* name : {"PUMPS", "VALVES"}) {
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        ASSERT_NE(groups.AddGroupCopy(group), nullptr);
    }
    const auto frames = Download(groups);
    ASSERT_EQ(frames.size(), 3u);
    const std::string pumps = frames[1].data;
    const std::string activeFg = "\n\n\n15\n";
    ASSERT_EQ(pumps.rfind(activeFg, 0), 0u) << pumps;
    // The palette's last index and one past it; "" for an empty field.
    const struct {
        std::string colour;
        int32_t pastLast;
        bool leftOut;
    } cases[] = {{"65535", -1, true}, {"", 1, true},  {"-1", -1, true},
                 {"4294967298", -1, true}, {"", 0, false}, {"", -1, false}};
    for (const auto& c : cases) {
        // The previous case's project stops being current before it goes.
        m_uploadScope.reset();
        m_uploaded = std::make_unique<DProject>(129, &kAlarmDemoDriver);
        m_uploadScope = std::make_unique<CurrentProjectScope>(m_uploaded.get());
        ASSERT_TRUE(m_uploaded->CreateParts(0));
        m_uploaded->SetTerminal(CreateModel("TAVIRO41_420"));
        UseModelsDefaultGroup();
        const auto last = uint32_t(GetTOAlarmGroupForCurrentTerminal()->GetTerminal()->GetMaxColorIndex());
        ASSERT_GT(last, 0u);
        const std::string colour = c.pastLast < 0 ? c.colour : std::to_string(last + uint32_t(c.pastLast));
        SCOPED_TRACE("colour \"" + colour + "\"");
        auto message = OpenMessage();
        message->leftOut.clear();
        for (size_t n = 0; n < frames.size(); ++n) {
            const std::string data = n == 1 ? "\n\n\n" + colour + "\n" + pumps.substr(activeFg.size()) : frames[n].data;
            Receive(*message, frames[n].type, data, frames[n].sequence);
            GetAlarmGroupContainer()->CheckCompile(*message);
            EXPECT_LT(message->status, TransferStatus::FirstFinal);
        }
        DAlarmGroupContainer& received = *GetAlarmGroupContainer();
        ASSERT_EQ(received.GetCount(), c.leftOut ? 2 : 3);
        EXPECT_EQ(received.GetGroupAt(received.GetCount() - 1)->groupName.GetCurrentText(), "VALVES");
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut ? 1 : 0);
        if (c.leftOut) {
            EXPECT_EQ(message->leftOut[0].kind, "Alarm Group");
            EXPECT_EQ(message->leftOut[0].number, 2);
        } else {
            const uint32_t expected = colour.empty() ? 15u : last;
            EXPECT_EQ(received.GetGroupAt(1)->activeFgColor.GetValue(), expected);
        }
    }
}

TEST_F(AlarmTransfer, AContinuationWithoutAnAlarmIsPassedOver)
{
    UseAlarmsOf("TAVIRO41_420");
    auto message = OpenMessage();
    // Without the refusal the frame was read into no alarm and reported as read; the alarm
    // it continues was left out, so the upload goes on without it.
    Receive(*message, "AO", "CH\n0\n5\nX\n\x01" + kGroupEnd, 1);
    EXPECT_FALSE(GetAlarmContainer()->CheckCompile(*message));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    EXPECT_EQ(GetAlarmContainer()->GetCount(), 0);
}

} // namespace
} // namespace td::test
