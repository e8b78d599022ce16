// The transfer dialog's commands without the dialog: Send, Receive and Verify of a populated
// project through the terminal simulator over a real pseudo-terminal pair and over
// loopback TCP/IP with login, with the questions answered from a script; the line values,
// the break pulses and the status line as tables.

#include "GraphicTextsPlant.h"
#include "ProjectFixture.h"

#include "driverhost/VerifyList.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrObject.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "project/TransferSession.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/SetupAccessors.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/RefusedLoopbackPort.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "transfer/DKDPort.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The pulse count depends on both the wanted rate and the terminal's default rate, so the same
// 19200 gives 4 pulses from 2400 but 2 from 9600. The result does not fall below 1, and 115200
// takes a single pulse although 57600 before it takes the highest count.
TEST(TransferSessionValues, BreakPulsesFollowTheRateAndTheTerminalsDefault)
{
    EXPECT_EQ(TransferSession::GetBreakPulseCount(19200, 2400), 4);
    EXPECT_EQ(TransferSession::GetBreakPulseCount(19200, 9600), 2);
    EXPECT_EQ(TransferSession::GetBreakPulseCount(4800, 9600), 1);
    EXPECT_EQ(TransferSession::GetBreakPulseCount(115200, 9600), 1);
    // The pulses column holds for a terminal default of 19200. The loop derives the counts for a
    // default of 9600 from it: two fewer, with a floor of 1. So 57600 gives 6 and 4, 9600 gives 3
    // and 1, and 1200 gives 1 for both, because 1 - 2 is raised to 1.
    const struct {
        uint32_t baud;
        int32_t pulses;
    } rates[] = {{1200, 1}, {2400, 1}, {4800, 2}, {9600, 3}, {19200, 4}, {38400, 5}, {57600, 6}, {115200, 1}};
    for (const auto& rate : rates) {
        EXPECT_EQ(TransferSession::GetBreakPulseCount(rate.baud, 19200), rate.pulses) << rate.baud;
        EXPECT_EQ(TransferSession::GetBreakPulseCount(rate.baud, 9600), std::max(1, rate.pulses - 2)) << rate.baud;
    }
}

TEST(TransferSessionValues, PortParityAndKilobytes)
{
    // The setting counts ports from 1 and the index from 0, so 2 becomes 1 and 9 becomes 8. Values
    // outside 1 to 9, here 0, 10 and -1, fall back to the first port instead of giving a negative
    // or too large index.
    const std::pair<int32_t, int32_t> ports[] = {{0, 0}, {1, 0}, {2, 1}, {9, 8}, {10, 0}, {-1, 0}};
    for (const auto& [value, port] : ports)
        EXPECT_EQ(DKDPort::SerialPortIndex(value), port) << value;
    // Just 2 and 3 select a parity, odd and even. The values around them, including the
    // out-of-range 4, mean none. The line tests further down use these same numbers in the port's
    // parity field.
    const std::pair<int32_t, char> parities[] = {{0, 'N'}, {1, 'N'}, {2, 'O'}, {3, 'E'}, {4, 'N'}};
    for (const auto& [value, parity] : parities)
        EXPECT_EQ(TransferSession::ParityCharacter(value), parity) << value;
    // Sizes are rounded up to whole kilobytes, so a single byte past 1024 counts as 2 and 5000
    // bytes (4.88 KB) as 5. Zero bytes stay 0 and are not raised to 1.
    const std::pair<uint32_t, uint32_t> sizes[] = {{0, 0}, {1023, 1}, {1024, 1}, {1025, 2}, {5000, 5}};
    for (const auto& [bytes, kb] : sizes)
        EXPECT_EQ(TransferSession::KiloBytes(bytes), kb) << bytes;
}

TEST(TransferSessionValues, StatusLineNamesTheItemInWork)
{
    // Each case gets the same item number 12 and percentage 40, so the number in the expected line
    // shows which of the two the status uses: 12 for blocks, 40 for the driver load and the
    // Unicode characters. The ready line shows neither of them, nor the item's name. In the octet
    // escapes the letter M ends the hex number; a letter from A to F after it would be read as
    // part of the number.
    const struct {
        int32_t status;
        const char* item;
        const char* line;
    } cases[] = {
        {7, "", "Block 12"},
        {7, "PUMP", "Block 12"},
        {34, "", "Sorting block 12"},
        {15, "", "Symbols "},
        // OEM 0x94 is the ANSI 0xF6 (o with diaeresis).
        {15, "P\x94MP", "Symbols P\xF6MP"},
        {20, "", "Driver load 40 %"},
        {30, "", "Unicode characters 40"},
        {38, "", "Transmission error"},
        {38, "Block 3", "Transmission error Block 3"},
        {36, "Block 3", "Ready"},
    };
    // A fresh message for each case keeps the item, number and percentage of one row from leaking
    // into the next.
    for (const auto& c : cases) {
        Q300_TransferMessage message;
        message.status = c.status;
        message.currentItem = c.item;
        message.SetCurrentItemNumber(12);
        message.SetPercent(40);
        EXPECT_EQ(TransferSession::StatusLine(message), c.line) << c.status << " " << c.item;
    }
}

// The list under the status named the lists with the step's texts ("Timechannels",
// "Leds") and told keys and LEDs with numbers like -5 or -1 without them. Each object is
// told with the list its window shows and the number it came with.
TEST(TransferSessionValues, EachObjectLeftOutIsToldWithItsListAndNumber)
{
    // The status decides which list is named, and with status 7 the block number becomes part of
    // it: block 3 gives "Block 3". A number of 0 is left out of the text, as for the macro and the
    // setting, while negative numbers and numbers above 65535 are printed as they came.
    const struct {
        int32_t status;
        int32_t block;
        const char* kind;
        int32_t number;
        const char* line;
    } cases[] = {
        {9, 0, "Time channel", 1, "Time channel (Time channels, number 1)"},
        {12, 0, "LED", -5, "LED (LEDs, number -5)"},
        {12, 0, "LED", -1, "LED (LEDs, number -1)"},
        {10, 0, "Function key", 70000, "Function key (Function keys, number 70000)"},
        {8, 0, "Alarm", 2, "Alarm (Alarms, number 2)"},
        {27, 0, "Macro", 0, "Macro (Macros)"},
        {7, 3, "Analog Fill", 8, "Analog Fill (Block 3, number 8)"},
        {6, 0, "Setting", 0, "Setting (Setup)"},
    };
    // One message collects the objects of all rows. The status and item number must be set before
    // each LeaveOut, because every entry is told with the list that was in work when it was left
    // out, even though the status has moved on by the time the lines are built.
    Q300_TransferMessage message;
    for (const auto& c : cases) {
        message.status = c.status;
        message.SetCurrentItemNumber(c.block);
        message.LeaveOut(c.kind, c.number);
    }
    // Ready turns into a line with the count of left-out objects once there are entries; without
    // them it reads plain "Ready", as in the table of the test before.
    message.status = TransferStatus::Ready;
    EXPECT_EQ(TransferSession::StatusLine(message), "Ready: 8 objects could not be read and were left out");
    const std::vector<std::string> lines = TransferSession::LeftOutLines(message);
    // This has to stop the test on a mismatch, since the loop below uses the index of a line to
    // read the table.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ(lines[n], cases[n].line);
}

// What the dialog would show of a command.
class RecordingView : public TransferSessionView {
public:
    // All callbacks write into one list in the order they arrive, so a test can compare a whole
    // command with one vector and sees missing, extra and swapped calls alike.
    void CommandStarted(const std::string& name) override { events.push_back("start " + name); }
    void CommandEnded(bool sound) override { events.push_back(sound ? "end" : "end quietly"); }
    void ShowStatusText(const std::string& text) override { events.push_back(text); }
    // Without a login function the call counts as the user pressing Cancel. With one, that
    // function fills in the password and its result decides between OK and Cancel. The unnamed
    // flag is ignored.
    bool AskLogin(const std::string& caption, bool, std::string& password) override
    {
        events.push_back("login " + caption);
        if (!login)
            return false;
        return login(password);
    }
    void RefreshViews() override { events.push_back("refresh"); }
    // This leaves no entry in the list, so a forced complete transfer does not show up in the
    // compared events.
    void ForceCompleteProject(TransferValues& values) override { values.choices.complete = true; }

    std::vector<std::string> events;
    // Stands for the user at the login dialog. It may also change the project's address and user
    // name, as the dialog's fields would.
    std::function<bool(std::string&)> login;
};

// Runs a session against the simulator on COM1. A test calls startSession, scripts the answers,
// gives a command, then looks at three records: the frames the terminal received, the questions
// asked through the prompt and the events of the view. It finishes with endSession. These records
// outlive a session, so a test that runs two commands clears the ones it wants to count.
class TransferSessionTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        line.UseAsCom1();
        Install("Intern", true);
        Install("drv_sample_plc");
        // From here until TearDown the questions of the code under test are answered by the
        // script, so no command waits for a real user.
        prompt.emplace(scripted);
        // The defaults go in first, so that the timeout and the retry count set after them stay in
        // force.
        m_main.GetTransferPort().SetDefaults();
        m_main.GetTransferPort().GetTimeoutField().SetValue(kAnswerTimeoutMs);
        m_main.GetTransferPort().GetRetryField().SetValue(1);
        // The manual speed setting is not part of the session, and some tests leave it switched
        // on. Resetting it here makes each test independent of the one that ran before.
        SetTransferSpeedManual(false);
    }
    // A test that ended early or did not call endSession still has its session here. It goes
    // first, while the transfer port it was given and the scripted prompt are still in place.
    void TearDown() override
    {
        session.reset();
        prompt.reset();
        ProjectTest::TearDown();
    }

    // Teaches the simulator the answers of the project's terminal before the session starts, then
    // attaches the pump to the session's message. Calling it again replaces the former session.
    // With projectMode false the session transfers the language libraries instead of the project.
    // The start is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    TransferSession& startSession(DProject& project, bool projectMode = true)
    {
        AnswerLikeTheProjectsTerminal(terminal, project);
        session.emplace(m_main.GetTransferPort(), project, projectMode, view);
        EXPECT_TRUE(session->Start());
        session->Message().SetPump(&pump);
        return *session;
    }

    // The terminal keeps the project, sent complete.
    void sendToTheTerminal(DProject& project)
    {
        startSession(project);
        // Answers the question whether to send. A failed ASSERT below leaves just this helper, not
        // the calling test, which then carries on with an open session.
        scripted.Script(UserPrompt::Answer::Yes);
        ASSERT_TRUE(session->Send(complete()));
        ASSERT_EQ(session->Message().status, TransferStatus::Ready);
        endSession();
    }

    // The session's message is done with its line: the terminal has read the last answer.
    void endSession()
    {
        // The order matters: the channel is closed first, then the terminal is given time to
        // finish, and only then is the session destroyed. Tests whose terminal stays silent or
        // drops the connection close the session themselves, without this wait.
        session->Message().CloseChannel();
        EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
        session.reset();
    }

    // The values for a complete transfer. autoSwitch asks for the switch to transfer mode before
    // it and back to run mode after it; it is off unless a test wants it.
    static TransferValues complete(bool autoSwitch = false)
    {
        TransferValues values;
        values.choices.complete = true;
        values.choices.autoSwitch = autoSwitch;
        return values;
    }

    // Gives the types in order of arrival, so tests can check positions as well as presence. The
    // result is a copy and does not follow frames that arrive later.
    std::vector<std::string> frameTypes() const
    {
        std::vector<std::string> types;
        for (const auto& frame : terminal.Frames())
            types.push_back(frame.type);
        return types;
    }
    bool sent(const std::string& type) const
    {
        const auto types = frameTypes();
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // Joins caption and text into one string for each question, so that one comparison covers how
    // many boxes were shown, their order and their wording.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& question : scripted.Asked())
            texts.push_back(question.caption + ": " + question.text);
        return texts;
    }

    // The order of these members matters, since they are destroyed in reverse. The line is built
    // on the terminal and the prompt scope on the script, so each must come after what it refers
    // to, and the session comes last because it works with the others.
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    DownloadPump pump;
    RecordingView view;
    ScriptedUserPrompt scripted;
    std::optional<UserPromptScope> prompt;
    std::optional<TransferSession> session;
};

TEST_F(TransferSessionTest, SendWithoutAutomaticSwitchingSendsNoModeMessages)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::Yes);
    // The result says that the command was carried through, not that it succeeded. Sends that end
    // in an error or are aborted also return true, so the tests check the message's status
    // separately.
    ASSERT_TRUE(transfer.Send(complete()));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready) << TransferSession::StatusLine(transfer.Message());
    EXPECT_FALSE(sent("TF"));
    EXPECT_FALSE(sent("RU"));
    // The model offers the switching: the line speed is set all the same.
    EXPECT_EQ(frameTypes().front(), "BS");
    EXPECT_TRUE(sent("TX"));
    // The list must not be empty before its first entry is read.
    ASSERT_FALSE(scripted.Asked().empty());
    EXPECT_EQ(scripted.Asked()[0].text, "Send project to terminal?");
    EXPECT_EQ(scripted.Asked()[0].caption, "Send");
    // Neither a refresh nor a status text is among the events: a send does not change what the
    // project's views show. The plain "end" is the one with sound.
    EXPECT_EQ(view.events, (std::vector<std::string> {"start Sending", "end"}));
    EXPECT_FALSE(transfer.IsCommandRunning());
    endSession();
}

TEST_F(TransferSessionTest, SendWithAutomaticSwitchingWrapsTheDownloadInTransferAndRunMode)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete(true)));
    // The final status is the download's, not the run-mode switch's.
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready);
    const auto types = frameTypes();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.at(0), "TF");
    EXPECT_EQ(types.at(1), "BS");
    // One return to run mode is expected, directly after the end-of-transmission frame. If either
    // frame were absent, the search would give the end of the list and the positions would no
    // longer differ by one.
    EXPECT_EQ(std::count(types.begin(), types.end(), "RU"), 1);
    EXPECT_EQ(std::find(types.begin(), types.end(), "RU") - types.begin(),
              std::find(types.begin(), types.end(), "EOT") - types.begin() + 1);
    // The choices of a send are remembered beyond the command, here the automatic switching.
    EXPECT_TRUE(RememberedTransferChoices().autoSwitch);
    endSession();
}

TEST_F(TransferSessionTest, WithTheSpeedSetManuallyNoSpeedMessageGoesOut)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    // Set after the session has started, which shows that the setting is read when the command
    // runs. Switching is still asked for, so TF stays the first frame and just the speed message
    // drops out.
    SetTransferSpeedManual(true);
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete(true)));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready);
    EXPECT_EQ(frameTypes().front(), "TF");
    EXPECT_FALSE(sent("BS"));
    endSession();
}

TEST_F(TransferSessionTest, NoToTheQuestionSendsNothing)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::No);
    // A refusal is one of the cases that return false. It comes before the command is announced,
    // so the view sees no start and the terminal no frame.
    EXPECT_FALSE(transfer.Send(complete()));
    EXPECT_TRUE(view.events.empty());
    EXPECT_TRUE(terminal.Frames().empty());
    endSession();
}

TEST_F(TransferSessionTest, SendLeavesNoUnusedLibraryTextOnTheTerminal)
{
    PopulatedProject original("TAVIRO70_420");
    // A positive result is the number of the new text. No object refers to it, so the clean-up
    // before the send has to drop it.
    ASSERT_GT(original.Project().AddLibraryText("NOBODY USES THIS", false), 0);
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete()));
    ASSERT_EQ(transfer.Message().status, TransferStatus::Ready);
    // Library texts must have been sent at all; otherwise the search below would pass simply
    // because there was nothing to find.
    EXPECT_TRUE(sent("TL"));
    for (const auto& frame : terminal.ProjectFrames())
        EXPECT_EQ(frame.data.find("NOBODY USES THIS"), std::string::npos) << frame.type;
    endSession();
}

// The clean-up before a send and a verify keeps the library texts of the graphic objects
// (also inside a group) in every language, and the terminal receives them.
TEST_F(TransferSessionTest, SendAndVerifyKeepTheGraphicObjectsLibraryTexts)
{
    std::unique_ptr<DProject> plant = OpenGraphicTextsPlant(m_temp.Path());
    ASSERT_NE(plant, nullptr);
    CurrentProjectScope current(plant.get());
    const PlantTexts texts = FindPlantTexts(*plant);
    ASSERT_TRUE(texts.IsComplete());
    // The returned numbers are the language tables used below: 0 is English and 1 is Deutsch.
    ASSERT_EQ(plant->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(plant->AddLanguage(nullptr, "Deutsch"), 1);
    const uint32_t hello = texts.hello->text.GetValue().GetLibraryIndex();
    ASSERT_NE(hello, 0u);
    // Only this text gets a wording of its own in the second language. The others keep their first
    // wording there, which is why "Tank" and "Open" are expected in table 1 too.
    ASSERT_TRUE(plant->SetLibraryText(int32_t(hello), "HALLO", 1));
    // A text that was removed reads as "<missing>", so a failure shows the difference between a
    // lost text and a changed one.
    auto wording = [&](uint32_t number, int32_t table) {
        std::string text;
        std::u16string wide;
        bool isUnicode = false;
        return plant->GetLibraryText(int32_t(number), text, wide, isUnicode, table) ? text : "<missing>";
    };
    // The number of the first text was taken before the commands, so this also checks that it
    // still leads to the same text. The other two numbers are read from their objects on each
    // call.
    auto expectKept = [&](const std::string& step) {
        EXPECT_EQ(wording(hello, 0), "HELLO") << step;
        EXPECT_EQ(wording(hello, 1), "HALLO") << step;
        const uint32_t tank = texts.grouped->text.GetValue().GetLibraryIndex();
        EXPECT_EQ(wording(tank, 0), "Tank") << step;
        EXPECT_EQ(wording(tank, 1), "Tank") << step;
        const uint32_t open = texts.digital->textOn.GetValue().GetLibraryIndex();
        EXPECT_EQ(wording(open, 1), "Open") << step;
    };

    TransferSession& transfer = startSession(*plant);
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete()));
    ASSERT_EQ(transfer.Message().status, TransferStatus::Ready) << TransferSession::StatusLine(transfer.Message());
    expectKept("send");
    const auto frames = terminal.ProjectFrames();
    // It is not enough that the project keeps the text: the second language's wording has to be in
    // a frame that reached the terminal.
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const TerminalSimulator::Frame& frame) {
        return frame.type == "TL" && frame.data.find("HALLO") != std::string::npos;
    }));
    endSession();

    startSession(*plant);
    scripted.ClearAsked();
    ASSERT_TRUE(session->Verify(complete()));
    EXPECT_EQ(session->Message().status, TransferStatus::Ready) << TransferSession::StatusLine(session->Message());
    expectKept("verify");
    endSession();
}

TEST_F(TransferSessionTest, ABlockRangeSendsOnlyItsBlocksAndNeedsBothNumbers)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    TransferValues range;
    range.choices.complete = false;
    range.choices.blocks = 2;
    range.firstBlock = std::to_string(PopulatedProject::kTextBlockNo);
    // Without the second number nothing happens.
    scripted.Script(UserPrompt::Answer::Yes);
    EXPECT_FALSE(transfer.Send(range));
    EXPECT_TRUE(terminal.Frames().empty());

    // Both ends belong to the range, so equal numbers mean one block, and exactly one TX frame is
    // expected.
    range.lastBlock = range.firstBlock;
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(range));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready) << TransferSession::StatusLine(transfer.Message());
    const auto types = frameTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), "TX"), 1);
    EXPECT_FALSE(sent("PM"));
    endSession();
}

TEST_F(TransferSessionTest, StopDuringABlockEndsAborted)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    // The pump runs while the session waits for the terminal, which lets the test press Stop in
    // the middle of a transfer. Status 7 is the one shown as "Block" with a number.
    pump.onPump = [&] {
        if (transfer.Message().status == 7)
            transfer.Stop();
    };
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete()));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Aborted);
    EXPECT_EQ(TransferSession::StatusLine(transfer.Message()), "Transmission aborted");
    // The function refers to the session, which endSession destroys, while the pump lives on. It
    // is taken away before that.
    pump.onPump = nullptr;
    endSession();
}

TEST_F(TransferSessionTest, ARecordThatDoesNotFitEndsTheSendNamingIt)
{
    PopulatedProject original("TAVIRO70_420");
    DSetupNetConn* connection = GetSetupNetConnections()->FindConnection(1);
    ASSERT_NE(connection, nullptr);
    // A name of 5000 characters makes the record too long to be sent. The send then ends with an
    // error, and the status line adds the record's name to the general text.
    connection->connectionName.SetText(std::string(5000, 'n'));
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(transfer.Send(complete()));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Error);
    EXPECT_EQ(TransferSession::StatusLine(transfer.Message()), "Transmission error Network connection 1");
    endSession();
}

TEST_F(TransferSessionTest, AnInvalidProjectIsNotSentWhenTheUserSaysNo)
{
    PopulatedProject original("TAVIRO70_420");
    // Two blocks with one number make the project invalid.
    auto& blocks = *static_cast<DBlockContainer*>(original.Project().GetPart(DProject::Part::Blocks));
    // CreateNew gives an empty block of the same type and CopyFrom fills it, number included.
    // release hands the twin over to the container, so the test must not delete it.
    std::unique_ptr<DBase> twin = blocks.FindBlock(PopulatedProject::kGraphicBlockNo)->CreateNew();
    twin->CopyFrom(*blocks.FindBlock(PopulatedProject::kGraphicBlockNo));
    blocks.AddTail(twin.release());
    TransferSession& transfer = startSession(original.Project());
    TransferValues values = complete();
    values.choices.testOnSend = true;
    // The answers are used in order: Yes to sending the project, then No to sending it although
    // the test found it invalid.
    scripted.Script(UserPrompt::Answer::Yes);
    scripted.Script(UserPrompt::Answer::No);
    // Unlike a No to the first question, this one comes after the command has begun, so the result
    // is true although no frame goes out.
    ASSERT_TRUE(transfer.Send(values));
    EXPECT_TRUE(terminal.Frames().empty());
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "Testing Project"), view.events.end());
    EXPECT_EQ(scripted.Asked().back().text, "The project is not valid. Do you still want to send it?");
    EXPECT_EQ(scripted.Asked().back().caption, "Project is not valid");
    endSession();
}

TEST_F(TransferSessionTest, VerifyOfTheUnchangedProjectFindsNoDifferenceAndAChangeShows)
{
    PopulatedProject original("TAVIRO70_420");
    sendToTheTerminal(original.Project());

    startSession(original.Project());
    // The question of the send is still in the list. Without clearing it, the count of one box
    // below would not hold.
    scripted.ClearAsked();
    ASSERT_TRUE(session->Verify(complete()));
    // Ready means that the comparison ran to its end. Whether differences were found is told by
    // the box, and the second verify below also ends Ready.
    EXPECT_EQ(session->Message().status, TransferStatus::Ready);
    ASSERT_EQ(scripted.Asked().size(), 1u);
    EXPECT_EQ(scripted.Asked()[0].text, "No differences found");
    endSession();

    auto& blocks = *static_cast<DBlockContainer*>(original.Project().GetPart(DProject::Part::Blocks));
    auto* object = dynamic_cast<DGrObject*>(blocks.FindBlock(PopulatedProject::kGraphicBlockNo)->GetFirst());
    ASSERT_NE(object, nullptr);
    // The object moves in the open project alone; the terminal still holds the old position from
    // the send above, so the next verify has one difference to find.
    object->SetX(object->GetX() + 5);
    startSession(original.Project());
    scripted.ClearAsked();
    ASSERT_TRUE(session->Verify(complete()));
    EXPECT_EQ(session->Message().status, TransferStatus::Ready);
    // Without a verify errors dialog the differences still read as differences.
    ASSERT_EQ(scripted.Asked().size(), 1u);
    EXPECT_EQ(scripted.Asked()[0].text, "Difference found");
    endSession();
}

TEST_F(TransferSessionTest, ReceiveFillsTheOpenProjectAndRefreshesItsViews)
{
    PopulatedProject original("TAVIRO70_420");
    sendToTheTerminal(original.Project());

    PopulatedProject target("TAVIRO70_420", false);
    startSession(target.Project());
    // The send above wrote its own start and end into the same view, and these would stand in
    // front of the events compared below.
    view.events.clear();
    scripted.Script(UserPrompt::Answer::Yes);
    ASSERT_TRUE(session->Receive(complete()));
    EXPECT_EQ(session->Message().status, TransferStatus::Ready) << TransferSession::StatusLine(session->Message());
    EXPECT_EQ(scripted.Asked().back().text, "Receive project from terminal?");
    // The views are refreshed before the command is reported as ended, so the user sees the
    // received project when the end is signalled.
    EXPECT_EQ(view.events, (std::vector<std::string> {"start Receive", "refresh", "end"}));
    auto& blocks = *static_cast<DBlockContainer*>(target.Project().GetPart(DProject::Part::Blocks));
    EXPECT_NE(blocks.FindBlock(PopulatedProject::kTextBlockNo), nullptr);
    endSession();
}

TEST_F(TransferSessionTest, LanguageModeReceivesTheLibrariesWithoutAQuestion)
{
    PopulatedProject original("TAVIRO70_420");
    sendToTheTerminal(original.Project());

    // With false the same command takes the language libraries. No answer is scripted, because
    // this mode must not ask anything.
    startSession(original.Project(), false);
    view.events.clear();
    scripted.ClearAsked();
    ASSERT_TRUE(session->Receive(complete()));
    // The library receive ends as the terminal's transmission does.
    EXPECT_EQ(session->Message().status, TransferStatus::TransmissionReady)
        << TransferSession::StatusLine(session->Message());
    // ML is requested and KD is not, which tells the library receive from a receive of the whole
    // project.
    EXPECT_TRUE(sent("ML"));
    EXPECT_FALSE(sent("KD"));
    EXPECT_TRUE(scripted.Asked().empty());
    // The title stays "Language Transfer".
    EXPECT_EQ(view.events, (std::vector<std::string> {"start ", "refresh", "end"}));
    endSession();
}

TEST_F(TransferSessionTest, APortThatCannotBeOpenedFailsTheChannel)
{
    // Points COM2 to a device that does not exist in the temporary directory. Port value 2 then
    // selects it, while COM1 stays with the simulator.
    SettingsStore::Instance().WriteProfileString("Serial devices", "COM2", (m_temp / "no-such-tty").string());
    m_main.GetTransferPort().GetPortField().SetValue(2);
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    // Starting the session succeeded with the same port setting; the failure appears when the
    // channel is opened.
    EXPECT_FALSE(transfer.OpenChannel());
    EXPECT_EQ(transfer.Message().status, TransferStatus::PortFailed);
    EXPECT_EQ(TransferSession::StatusLine(transfer.Message()), "Failed to open port");
}

TEST_F(TransferSessionTest, WithoutManualSpeedTheLineGetsNoParityAndOneStopBit)
{
    DKDPort& port = m_main.GetTransferPort();
    // Parity 3 is even. Together with two stop bits it differs from what a line without manual
    // speed gets, so both a kept and a replaced value can be seen.
    port.GetParityField().SetValue(3);
    port.GetStopbitField().SetValue(2);
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    // A pseudo-terminal keeps no parity, but it keeps the stop bits.
    SetTransferSpeedManual(true);
    ASSERT_TRUE(transfer.OpenChannel());
    EXPECT_EQ(port.GetParityField().GetValue(), 3);
    // CSTOPB set means two stop bits on the line, and clear means one. It is read from the
    // terminal's side, so it shows what reached the device and not just the field.
    EXPECT_TRUE(terminal.LineSettings().c_cflag & CSTOPB);
    SetTransferSpeedManual(false);
    // Opening again on the same session replaces the line settings. Without manual speed the
    // port's own fields are rewritten too: parity 3 becomes 1 (none) and two stop bits become one.
    ASSERT_TRUE(transfer.OpenChannel());
    EXPECT_EQ(port.GetParityField().GetValue(), 1);
    EXPECT_EQ(port.GetStopbitField().GetValue(), 1u);
    EXPECT_FALSE(terminal.LineSettings().c_cflag & CSTOPB);
}

// New settings reopened the line with no parity and one stop bit while the speed was not set
// manually; the line is reopened as the settings give it.
TEST_F(TransferSessionTest, ChangedSettingsReopenTheLineAsConfigured)
{
    DKDPort& port = m_main.GetTransferPort();
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    ASSERT_TRUE(transfer.OpenChannel());
    // Checks the starting point: neither flag is set before the change, so finding them afterwards
    // is the work of ApplyChangedSettings.
    ASSERT_FALSE(terminal.LineSettings().c_cflag & (PARODD | CSTOPB));
    port.GetParityField().SetValue(2);
    port.GetStopbitField().SetValue(2);
    // Manual speed is still off here, and in that state OpenChannel would put the fields back to
    // no parity and one stop bit. This call must keep them, so parity 2 reaches the line as odd.
    ASSERT_TRUE(transfer.ApplyChangedSettings());
    // A pseudo-terminal keeps which parity was asked for and the stop bits.
    EXPECT_TRUE(terminal.LineSettings().c_cflag & PARODD);
    EXPECT_TRUE(terminal.LineSettings().c_cflag & CSTOPB);
    EXPECT_EQ(port.GetParityField().GetValue(), 2);
    EXPECT_EQ(port.GetStopbitField().GetValue(), 2u);
}

// A receive from a terminal that holds no project emptied the open one and said "Ready".
TEST_F(TransferSessionTest, ATerminalWithoutAProjectLeavesTheOpenOneAsItWas)
{
    PopulatedProject original("TAVIRO70_420");
    auto& blocks = *static_cast<DBlockContainer*>(original.Project().GetPart(DProject::Part::Blocks));
    // Taken before the receive, so that a lost block shows even if the text block survives.
    const int32_t blockCount = blocks.GetCount();
    ASSERT_NE(blocks.FindBlock(PopulatedProject::kTextBlockNo), nullptr);
    TransferSession& transfer = startSession(original.Project());
    scripted.Script(UserPrompt::Answer::Yes);
    // The simulator has been sent nothing yet, so it has no project to give. The command still
    // returns true, and the failure is in the status.
    ASSERT_TRUE(transfer.Receive(complete()));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Error);
    EXPECT_EQ(TransferSession::StatusLine(transfer.Message()), "Transmission error: the terminal holds no project");
    EXPECT_EQ(blocks.GetCount(), blockCount);
    EXPECT_NE(blocks.FindBlock(PopulatedProject::kTextBlockNo), nullptr);

    // A verify against it lists no differences: it says what the terminal holds.
    scripted.ClearAsked();
    ASSERT_TRUE(transfer.Verify(complete()));
    EXPECT_EQ(messages(), std::vector<std::string> {"Verify Error: Transmission error: the terminal holds no project"});
    endSession();
}

// With no terminal answering, a verify went on to set the speed after the switch to transfer
// mode had failed, and so waited twice as long as a send before saying so.
TEST_F(TransferSessionTest, AVerifyWhoseSwitchGetsNoAnswerStopsThereWithOneBox)
{
    PopulatedProject original("TAVIRO70_420");
    // The terminal must be one that sets the line speed; otherwise the absence of BS below would
    // prove nothing.
    ASSERT_TRUE(original.Project().GetTerminal()->SupportsSpeedNegotiation());
    TransferSession& transfer = startSession(original.Project());
    // Comes after startSession, which sets up the terminal's replies. With the default silent, the
    // first frame already gets no answer, and the short timeout keeps the wait small.
    terminal.SetDefaultReply(TerminalSimulator::Reply::Silent);
    session->Message().SetReplyTimeout(50);
    ASSERT_TRUE(transfer.Verify(complete(true)));
    EXPECT_TRUE(sent("TF"));
    EXPECT_FALSE(sent("BS"));
    ASSERT_EQ(scripted.Asked().size(), 1u) << testing::PrintToString(messages());
    EXPECT_EQ(scripted.Asked()[0].caption, "Verify Error");
    // A failed command ends without the sound.
    EXPECT_EQ(view.events.back(), "end quietly");
    // Done here by hand because endSession would also wait for the terminal to finish an upload,
    // and this one does not answer.
    session->Message().CloseChannel();
    session.reset();
}

// The same session over loopback TCP/IP. The simulator demands a login, and each test decides
// through view.login what the user enters or whether the dialog is cancelled.
class TransferSessionTCP : public TransferSessionTest {
protected:
    void SetUp() override
    {
        TransferSessionTest::SetUp();
        terminal.SetLogin("operator", "pump-room");
        // Must follow the base class's SetUp, which puts the port back to its defaults.
        m_main.GetTransferPort().SetProtocol(DKDPort::ProtocolTCPIP);
    }
    // The login dialog as the user fills it in.
    void typeLogin(DProject& project, const std::string& password)
    {
        // The function keeps a reference to the project, so the project must live as long as
        // commands may ask for a login. The password is copied. The ports are read from the
        // simulator when the dialog is asked for, and the user name matches the one set in SetUp,
        // so the password alone decides whether the login succeeds.
        view.login = [this, &project, password](std::string& typed) {
            project.tcpipAddress.SetText("127.0.0.1");
            project.tcpipTransferPort.SetValue(terminal.DataPort());
            project.tcpipMacCtrlPort.SetValue(terminal.ControlPort());
            project.userId.SetText("operator");
            typed = password;
            return true;
        };
    }
};

TEST_F(TransferSessionTCP, SendAndVerifyLogInAndAskNoLineQuestion)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    ASSERT_TRUE(transfer.UsesTCP());
    typeLogin(original.Project(), "pump-room");
    ASSERT_TRUE(transfer.Send(complete(true)));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready) << TransferSession::StatusLine(transfer.Message());
    // The message after the check is evaluated on failure alone, so at(0) is not reached while the
    // list is empty.
    EXPECT_TRUE(scripted.Asked().empty()) << messages().at(0);
    // Over TCP/IP the automatic switching appears as accepted commands, and no TF frame is sent
    // for it.
    EXPECT_FALSE(terminal.AcceptedCommands().empty());
    EXPECT_TRUE(sent("TX"));
    EXPECT_FALSE(sent("TF"));
    ASSERT_TRUE(transfer.Verify(complete(true)));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Ready);
    ASSERT_EQ(scripted.Asked().size(), 1u);
    EXPECT_NE(scripted.Asked()[0].text.find("No differences found"), std::string::npos);
    endSession();
}

TEST_F(TransferSessionTCP, AWrongPasswordShowsTheErrorAndCancelStartsNothing)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    typeLogin(original.Project(), "guess");
    // Switching the terminal is what logs in.
    ASSERT_TRUE(transfer.Send(complete(true)));
    // A rejected login gives one warning box and ends the send before any block goes out.
    ASSERT_EQ(scripted.Asked().size(), 1u);
    EXPECT_EQ(scripted.Asked()[0].caption, "Error");
    EXPECT_EQ(scripted.Asked()[0].icon, UserPrompt::Icon::Warning);
    EXPECT_FALSE(sent("TX"));
    // The password is not in what the user is shown.
    EXPECT_EQ(scripted.Asked()[0].text.find("guess"), std::string::npos);

    // Taking the function away makes the next login dialog count as cancelled.
    view.login = nullptr;
    scripted.ClearAsked();
    // The failed login above has already used connections, so the count is compared with this
    // value and not with zero.
    const size_t connections = terminal.ControlConnections();
    ASSERT_TRUE(transfer.Send(complete(true)));
    EXPECT_TRUE(scripted.Asked().empty());
    EXPECT_EQ(static_cast<size_t>(terminal.ControlConnections()), connections);
    endSession();
}

// A verify whose connection failed said nothing of which terminal and port had been tried,
// and showed no "Verify Error" box. The error names them; a verify then shows its box with
// the status it ended with, never the status of the command before.
TEST_F(TransferSessionTCP, AVerifyThatCannotConnectNamesTheAddressAndPortAndEndsWithItsBox)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    // A loopback port that refuses connections fails at once, so the test needs neither a long
    // timeout nor an outside address. Both the transfer and the control port are set to it.
    const uint32_t port = RefusedLoopbackPort();
    ASSERT_NE(port, 0u);
    view.login = [&original, port](std::string& typed) {
        original.Project().tcpipAddress.SetText("127.0.0.1");
        original.Project().tcpipTransferPort.SetValue(port);
        original.Project().tcpipMacCtrlPort.SetValue(port);
        original.Project().userId.SetText("operator");
        typed = "pump-room";
        return true;
    };
    // Both commands meet the same failure. The verify shows the connection error and then its own
    // box, two in all; the send shows the error alone.
    for (bool verify : {true, false}) {
        scripted.ClearAsked();
        ASSERT_TRUE(verify ? transfer.Verify(complete(true)) : transfer.Send(complete(true)));
        ASSERT_EQ(scripted.Asked().size(), verify ? 2u : 1u) << verify;
        EXPECT_EQ(scripted.Asked()[0].caption, "Error");
        EXPECT_NE(scripted.Asked()[0].text.find("127.0.0.1"), std::string::npos) << scripted.Asked()[0].text;
        EXPECT_NE(scripted.Asked()[0].text.find("port " + std::to_string(port)), std::string::npos)
            << scripted.Asked()[0].text;
        if (verify) {
            EXPECT_EQ(scripted.Asked()[1].caption, "Verify Error");
            EXPECT_EQ(scripted.Asked()[1].text, "Failed to open port");
        }
    }
    endSession();
}

// A verify whose login the user cancelled showed no box; the status field kept "Ready" of
// the command before, as if the cancelled one had gone through.
TEST_F(TransferSessionTCP, ACancelledLoginEndsAbortedAndAVerifySaysSo)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    typeLogin(original.Project(), "pump-room");
    // A successful send comes first so that the status is Ready. A cancelled command that left the
    // status alone would then be noticed.
    ASSERT_TRUE(transfer.Send(complete(true)));
    ASSERT_EQ(transfer.Message().status, TransferStatus::Ready);
    view.login = nullptr;
    for (bool verify : {true, false}) {
        scripted.ClearAsked();
        ASSERT_TRUE(verify ? transfer.Verify(complete(true)) : transfer.Send(complete(true)));
        EXPECT_EQ(transfer.Message().status, TransferStatus::Aborted);
        // Both commands end aborted, but the send does so without a box: the user who cancelled is
        // told again only by the verify.
        EXPECT_EQ(messages(), verify ? std::vector<std::string> {"Verify Error: Transmission aborted"}
                                     : std::vector<std::string> {});
    }
    endSession();
}

// Over TCP/IP a terminal that went away in the middle of a send left a bare "Transmission
// error", where the serial line says that no terminal answered and on which port.
TEST_F(TransferSessionTCP, ATerminalLostDuringTheSendIsNamedWithItsConnection)
{
    PopulatedProject original("TAVIRO70_420");
    TransferSession& transfer = startSession(original.Project());
    typeLogin(original.Project(), "pump-room");
    // The connection is dropped when a TX frame arrives, so the login and the frames before it
    // have gone through and the loss happens in the middle of the send.
    terminal.SetReplyForType("TX", TerminalSimulator::Reply::Drop);
    ASSERT_TRUE(transfer.Send(complete(true)));
    EXPECT_EQ(transfer.Message().status, TransferStatus::Error);
    // The line names the address and the data port, the connection that was lost, and not the
    // control port used for the login.
    EXPECT_EQ(TransferSession::StatusLine(transfer.Message()),
              "Transmission error: Connection lost (the TCP/IP connection to 127.0.0.1 port " +
                  std::to_string(terminal.DataPort()) + ")");
    // The terminal has dropped the connection, so the session is closed without waiting for an
    // upload to finish.
    session->Message().CloseChannel();
    session.reset();
}

} // namespace
} // namespace td::test
