// The driver exchanges of a download and an upload against the terminal simulator: real
// transfer frames over a pseudo-terminal pair, with the project's drivers being real
// plug-ins.

#include "ProjectFixture.h"

#include "driverhost/DDriverConfig.h"
#include "support/SimulatorLine.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <chrono>
#include <thread>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;
using DriverRecord = TerminalSimulator::DriverRecord;
using Answer = UserPrompt::Answer;
using namespace std::chrono_literals;

// Runs the project's driver check, image load, settings and configuration exchanges against a
// simulated terminal. A test opens a message on the simulated line, sets up the terminal's reply
// and, where a question is expected, the user's answer, and then calls the project. It judges the
// outcome by the return value, the frames the simulator recorded, the questions asked and the
// state of message, project and drivers. Image loads to the larger terminal also need a second
// thread, because the final check has to be answered while the sending call is still running.
constexpr uint32_t kSampleId = 0x0A01;
// The frames carry these ids in decimal: 0x0A01 appears as 2561 and 0x0A02 as 2562.
constexpr uint32_t kSecondId = 0x0A02;

// The terminal takes a driver image in blocks once it has acknowledged the announcement.
// This message switches the simulator to blocks as soon as the "DL" announcement was
// acknowledged, before the first block goes out.
template <class Message>
class ImageMessage : public Message {
public:
    // Only a reference to the terminal is kept, so the simulator has to outlive the message. The
    // raw length is merely passed on with the mode; tests using binary blocks leave it at 0.
    ImageMessage(TerminalSimulator& terminal, TerminalSimulator::BlockMode mode, int rawLength = 0)
        : m_terminal(terminal), m_mode(mode), m_rawLength(rawLength)
    {
    }

    int32_t SendAndWait() override
    {
        const int32_t result = Message::SendAndWait();
        // After the base call the transmit frame still shows what was just sent, which is how the
        // announcement is told from other frames. The "this->" is needed because the base class is
        // a template parameter, whose members are not found by plain name.
        if (this->GetTransmitFrame().GetType() == MessageType::DriverLoad)
            m_terminal.SetBlockMode(m_mode, m_rawLength);
        return result;
    }

private:
    TerminalSimulator& m_terminal;
    TerminalSimulator::BlockMode m_mode;
    int m_rawLength;
};

class DriverExchange : public ProjectTest {
protected:
    // Both plug-ins are installed for each test, so a test can bind the second driver to
    // controller 2 without further preparation.
    void SetUp() override
    {
        ProjectTest::SetUp();
        line.UseAsCom1();
        Install("drv_sample_plc");
        Install("drv_second_plc");
    }

    static bool Open(TransferMessage& message, uint32_t replyTimeoutMs = 500)
    {
        return SimulatorLine::OpenOn(message, replyTimeoutMs);
    }

    // Returns copies in order of arrival, so frames recorded later do not change a list already
    // taken. It is empty if no frame of the type came.
    std::vector<TerminalSimulator::Frame> FramesOf(const std::string& type) const
    {
        std::vector<TerminalSimulator::Frame> frames;
        for (const auto& frame : terminal.Frames()) {
            if (frame.type == type)
                frames.push_back(frame);
        }
        return frames;
    }

    // Sends the terminal's check of the whole image once the end block has come.
    std::thread AnswerEndBlockWith(uint16_t crc)
    {
        // SendDriverImage blocks its caller until the check arrives, so the answer must come from
        // another thread, which the caller has to join. The loop polls up to 10000 times with a
        // pause of at least 1 ms, then ends without answering, so a transfer that never reaches
        // its end block cannot hang the join.
        return std::thread([this, crc] {
            for (int i = 0; i < 10000; ++i) {
                for (const auto& frame : terminal.Frames()) {
                    if (frame.type == "BIN" && frame.blockAddress == 0xFFFFFF) {
                        // The high byte goes first: 0x1234 is sent as 0x12, 0x34. The braces build
                        // a string of exactly two characters, so a zero byte is kept.
                        terminal.SendRaw(std::string {char(crc >> 8), char(crc & 0xFF)});
                        return;
                    }
                }
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    // Must stay declared before the line, which is built on it: members are constructed in this
    // order and destroyed in reverse.
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

// --- driver check ------------------------------------------------------------------------------

TEST_F(DriverExchange, CheckAsksTheTerminalForAllItsDrivers)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    terminal.AnswerDriverQuery({});

    // The last two arguments are the download mode (0 never, 1 always, 2 automatic) and the
    // controller number. True means that the driver is to be downloaded.
    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(1), 1, 1));
    const auto frames = FramesOf("DD");
    ASSERT_EQ(frames.size(), 1u);
    // The query does not name the project's driver, whose id would read 2561; this one number asks
    // for them all.
    EXPECT_EQ(frames[0].data, "65535\n");
    EXPECT_EQ(message.status, 19);
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_TRUE(message.infoText.empty());
}

TEST_F(DriverExchange, TerminalWithoutDriverIsFilledAlwaysAndAutomaticallyButAskedInNeverMode)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    terminal.AnswerDriverQuery({});

    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(1), 2, 1));
    EXPECT_TRUE(m_prompt.Asked().empty());

    // In mode 0 the user's answer becomes the result: No gives false, Yes gives true. The call in
    // mode 2 above needed no answer.
    m_prompt.Script(Answer::No);
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));
    m_prompt.Script(Answer::Yes);
    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));
    ASSERT_EQ(m_prompt.Asked().size(), 2u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Terminal has no driver loaded.\nDownload driver?");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Driver for controller 1");
    EXPECT_EQ(m_prompt.Asked()[0].buttons, UserPrompt::Buttons::YesNoCancel);
}

TEST_F(DriverExchange, AutomaticModeLoadsOnlyAnotherOrAnOlderDriverAfterConfirmation)
{
    struct Case {
        const char* name;
        DriverRecord record;
        bool confirmed;
    };
    // The project's driver is version 2.01.3. With the same id, 2.1.3 and 2.2.0 in the terminal
    // are left alone, while 2.1.2 is older and leads to a question; id 77 is another driver and
    // does so too.
    const std::vector<Case> cases = {
        {"same driver", DriverRecord {kSampleId, "DEMO DRIVER", 2, 1, 3}, false},
        {"newer in terminal", DriverRecord {kSampleId, "DEMO DRIVER", 2, 2, 0}, false},
        {"older in terminal", DriverRecord {kSampleId, "DEMO DRIVER", 2, 1, 2}, true},
        {"other driver", DriverRecord {77, "OTHER", 1, 0, 0}, true},
    };
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompt.ClearAsked();
        terminal.AnswerDriverQuery({c.record});
        // An answer is scripted only where a question is due, and the count below catches a
        // question too many or too few.
        if (c.confirmed)
            m_prompt.Script(Answer::Yes);
        EXPECT_EQ(project.CheckDriver(message, project.GetPlcDriver(1), 2, 1), c.confirmed);
        EXPECT_EQ(m_prompt.Asked().size(), c.confirmed ? 1u : 0u);
    }
}

TEST_F(DriverExchange, ConfirmationNamesOldAndNewDriverAndCancelStopsTheDownload)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    terminal.AnswerDriverQuery({DriverRecord {77, "OTHER", 1, 0, 0}});

    m_prompt.Script(Answer::Cancel);
    // Mode 1 downloads into an empty terminal unasked, but overwriting another driver still needs
    // a confirmation.
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 1, 1));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    // The minor number is padded to two digits and the third part appears only when it is not
    // zero: 1, 0, 0 reads 1.00 and 2, 1, 3 reads 2.01.3.
    EXPECT_EQ(m_prompt.Asked()[0].text,
              "Confirm overwrite of driver in terminal.\nOld driver: OTHER 1.00\nNew driver: DEMO DRIVER 2.01.3");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
    // Cancel gives false as No does, but also marks the message as cancelled, which lets a caller
    // tell the end of the whole transfer from one skipped driver.
    EXPECT_TRUE(message.IsCancelled());
}

TEST_F(DriverExchange, NeverModeAsksAboutAnotherDriverAndAYesNeedsNoConfirmation)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));

    terminal.AnswerDriverQuery({DriverRecord {77, "OTHER", 1, 2, 5}});
    m_prompt.Script(Answer::Yes);
    // One scripted Yes is enough: the mismatch question replaces the overwrite confirmation, as
    // the total of two questions below also shows.
    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));
    // A record with this name counts as no driver at all, so the question is the one for an empty
    // terminal and does not quote the name.
    terminal.AnswerDriverQuery({DriverRecord {77, "INVALID DRIVER", 0, 0, 0}});
    m_prompt.Script(Answer::No);
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));
    // The same id in an older version brings neither question nor download in this mode; automatic
    // mode would ask.
    terminal.AnswerDriverQuery({DriverRecord {kSampleId, "DEMO DRIVER", 1, 0, 0}});
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));

    ASSERT_EQ(m_prompt.Asked().size(), 2u);
    EXPECT_EQ(m_prompt.Asked()[0].text,
              "Terminal's driver OTHER 1.02.5 doesn't match the driver selected in project.\nDownload driver?");
    EXPECT_EQ(m_prompt.Asked()[1].text, "Terminal has no driver loaded.\nDownload driver?");
}

TEST_F(DriverExchange, ControllerTwoIsCheckedAgainstTheTerminalsSecondRecord)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    ASSERT_NE(project.GetPlcDriver(2), nullptr);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    // The first record would match driver 2; the second, the one that counts, does not.
    terminal.AnswerDriverQuery({DriverRecord {kSecondId, "DEMO DRIVER", 1, 4, 0}, DriverRecord {77, "OTHER", 1, 0, 0}});
    m_prompt.Script(Answer::Yes);
    // Judged by the first record there would be no question. The true result and the single
    // question therefore both show that the second record was used.
    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(2), 2, 2));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Driver for controller 2");
    EXPECT_NE(m_prompt.Asked()[0].text.find("Old driver: OTHER 1.00"), std::string::npos);
}

TEST_F(DriverExchange, ControllerTwoOfATerminalWithOneRecordHasNoDriver)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    // The only record carries driver 2's id, yet it stands in controller 1's place and must not
    // count for controller 2.
    terminal.AnswerDriverQuery({DriverRecord {kSecondId, "DEMO DRIVER", 1, 4, 0}});

    // The second record, never sent, used to decide the check of controller 2.
    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(2), 2, 2));
    EXPECT_TRUE(m_prompt.Asked().empty());
    m_prompt.Script(Answer::No);
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(2), 0, 2));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Terminal has no driver loaded.\nDownload driver?");
}

TEST_F(DriverExchange, SilentTerminalGivesTheModesStartValueWithoutQuestions)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message, 100));
    // No retries and a 100 ms timeout keep the three unanswered queries short.
    message.SetMaxRetries(0);
    terminal.SetDefaultReply(Reply::Silent);

    EXPECT_TRUE(project.CheckDriver(message, project.GetPlcDriver(1), 1, 1));
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 0, 1));
    // Silence is not the same as an empty terminal: automatic mode gives true when the terminal
    // reports no driver, but false when it reports nothing.
    EXPECT_FALSE(project.CheckDriver(message, project.GetPlcDriver(1), 2, 1));
    EXPECT_TRUE(m_prompt.Asked().empty());
}

// --- driver image ------------------------------------------------------------------------------

TEST_F(DriverExchange, ImageGoesInBlocksAtTheirAddressesFollowedByTheCheck)
{
    DProject project(kTaviro30_410, &kSample);
    CPLCDriver* driver = project.GetPlcDriver(1);
    const int32_t size = driver->GetDriverBinarySizeForTerminal("DRIVER 1");
    // A block holds at most 248 bytes, so a larger image makes sure that more than one block is
    // sent and the addresses have to advance.
    ASSERT_GT(size, 248);
    std::string image(static_cast<size_t>(size), '\0');
    ASSERT_TRUE(driver->GetDriverBinaryForTerminal("DRIVER 1", image.data(), 0, size));

    ImageMessage<Q300_TransferMessage> message(terminal, TerminalSimulator::BlockMode::Binary);
    ASSERT_TRUE(Open(message));
    // Started before the send, which does not return until the end block has been answered. The
    // value covers the whole image, not single blocks.
    std::thread check = AnswerEndBlockWith(TerminalSimulator::Crc16(image));
    const bool sent = project.SendDriverImage(message, driver, 1);
    // Joined before the next ASSERT: leaving the test with a thread still joinable would terminate
    // the program.
    check.join();
    EXPECT_TRUE(sent);

    const auto frames = terminal.Frames();
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0].type, "DS");
    // The literal is split because a hex escape takes in all hex digits that follow it: "\x051"
    // would be read as one character.
    EXPECT_EQ(frames[0].data, std::string("1\n\x05") + "1\n0\n\x01\x07");
    EXPECT_EQ(frames[1].type, "DL");
    EXPECT_EQ(frames[1].data, "2561\nDEMO DRIVER\n2.01.3\n" + std::to_string(size) + "\n0\n70000\n");
    std::string received;
    // The announcement gives the start address as the hex text 70000; the first block has to begin
    // there and each further one where the last ended.
    uint32_t address = 0x70000;
    size_t n = 2;
    for (; n < frames.size() && frames[n].blockAddress != 0xFFFFFF; ++n) {
        EXPECT_EQ(frames[n].type, "BIN");
        EXPECT_EQ(frames[n].blockAddress, address);
        EXPECT_LE(frames[n].data.size(), 248u);
        address += static_cast<uint32_t>(frames[n].data.size());
        received += frames[n].data;
    }
    EXPECT_EQ(received, image);
    // Rounds up to whole blocks: 248 bytes need (248 + 247) / 248 = 1 block, 249 bytes need 2.
    // Smaller blocks than necessary would raise the count.
    EXPECT_EQ(n - 2, (image.size() + 247) / 248);
    // The loop also stops when the frames run out, so this proves that an end block came before it
    // is looked at.
    ASSERT_LT(n, frames.size());
    EXPECT_TRUE(frames[n].data.empty());
    EXPECT_TRUE(message.infoText.empty());
}

// Records the percent the dialog would show at each of the transfer's pauses.
class PercentRecordingMessage : public ImageMessage<Q300_TransferMessage> {
public:
    using ImageMessage::ImageMessage;
    // The percent is taken before the base call, so a pause that ends in a cancel is recorded as
    // well.
    int32_t PumpOrCancel() override
    {
        percents.push_back(GetPercent());
        return ImageMessage::PumpOrCancel();
    }
    std::vector<int32_t> percents;
};

TEST_F(DriverExchange, BothImagesInOneRunShowTheirPercentUpToOneHundredEach)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    ASSERT_NE(project.GetPlcDriver(2), nullptr);
    // The string is never sized by a negative number: such a size gives an empty image, which the
    // length checks below then report.
    auto imageOf = [](CPLCDriver* driver, const char* slot) {
        const int32_t size = driver->GetDriverBinarySizeForTerminal(slot);
        std::string image(static_cast<size_t>(std::max(size, 0)), '\0');
        driver->GetDriverBinaryForTerminal(slot, image.data(), 0, size);
        return image;
    };
    const std::string first = imageOf(project.GetPlcDriver(1), "DRIVER 1");
    const std::string second = imageOf(project.GetPlcDriver(2), "DRIVER 2");
    ASSERT_GT(first.size(), 248u);
    ASSERT_GT(second.size(), 248u);

    PercentRecordingMessage message(terminal, TerminalSimulator::BlockMode::Binary);
    ASSERT_TRUE(Open(message));
    // A single check covers both images, joined in controller order; a sum over only one of them
    // would not match.
    std::thread check = AnswerEndBlockWith(TerminalSimulator::Crc16(first + second));
    // Controller 0 stands for both drivers, sent in one run.
    const bool sent = project.SendDriverImage(message, project.GetPlcDriver(1), 0);
    check.join();
    EXPECT_TRUE(sent);
    // One count ran over both images and was divided by the second's size: the dialog
    // showed "Driver load" far past 100 %.
    ASSERT_FALSE(message.percents.empty());
    for (int32_t percent : message.percents)
        EXPECT_LE(percent, 100);
    EXPECT_EQ(message.GetPercent(), 100);
}

TEST_F(DriverExchange, WrongCheckFromTheTerminalFailsTheTransfer)
{
    DProject project(kTaviro30_410, &kSample);
    ImageMessage<Q300_TransferMessage> message(terminal, TerminalSimulator::BlockMode::Binary);
    ASSERT_TRUE(Open(message));
    // The blocks themselves go through as usual; only the two bytes answering the end block are
    // wrong, so the failure comes from comparing the check.
    std::thread check = AnswerEndBlockWith(0x1234);
    const bool sent = project.SendDriverImage(message, project.GetPlcDriver(1), 1);
    check.join();
    EXPECT_FALSE(sent);
    EXPECT_EQ(message.status, TransferStatus::Error);
}

TEST_F(DriverExchange, SmallTerminalTakesTheImageAsTextLinesWithSums)
{
    DProject project(kTaviro5, &kSample);
    // Raw mode with length 5 makes the simulator record the text in pieces of five characters, so
    // each ten-character line shows up as two frames.
    ImageMessage<Q50_TransferMessage> message(terminal, TerminalSimulator::BlockMode::Raw, 5);
    ASSERT_TRUE(Open(message));
    // No answering thread is needed here: the sums travel to the terminal in the trailer instead
    // of a check coming back.
    EXPECT_TRUE(project.SendDriverImage(message, project.GetPlcDriver(1), 1));

    auto sum = [](const std::string& text) {
        uint8_t total = 0;
        for (char c : text)
            total = static_cast<uint8_t>(total + static_cast<uint8_t>(c));
        return total;
    };
    // Each sum covers one line and starts from zero, modulo 256. The first adds up to 537, leaving
    // 25 or 0x19, written as B and J; the second to 554, leaving 42 or 0x2A, written as C and K.
    // The trailer is thus QBJCK.
    const uint8_t previous = sum("B0001L1234");
    const uint8_t running = sum("B0002L5678");
    const std::string trailer = {'Q', char('A' + (previous >> 4)), char('A' + (previous & 0xF)),
                                 char('A' + (running >> 4)), char('A' + (running & 0xF))};
    const auto frames = terminal.Frames();
    // The announcement and five pieces; unlike the larger terminal, this one gets no DS frame
    // first.
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].type, "DL");
    EXPECT_EQ(frames[0].data, "2561\nDEMO DRIVER\n2.01.3\n28\n0\n70000\n");
    const std::vector<std::string> lines = {"B0001", "L1234", "B0002", "L5678", trailer};
    for (size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(frames[n + 1].type, "RAW");
        EXPECT_EQ(frames[n + 1].data, lines[n]);
        EXPECT_TRUE(frames[n + 1].checksumOK);
    }
}

// --- settings and configuration strings --------------------------------------------------------

TEST_F(DriverExchange, RefusedDriverSettingsLeaveTheStatusAlone)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    // The refusal comes at once; the acknowledged exchange after it needs the usual time to
    // answer on a busy machine.
    ASSERT_TRUE(Open(message));
    message.SetMaxRetries(0);
    terminal.SetDefaultReply(Reply::Refuse);
    // A value set beforehand, so that a refusal which writes the status would be noticed.
    message.status = 20;
    EXPECT_FALSE(project.SendDriverSettings(message, 2));
    EXPECT_EQ(message.status, 20);
    terminal.SetDefaultReply(Reply::Acknowledge);
    EXPECT_TRUE(project.SendDriverSettings(message, 0));
    // The last DS frame is taken, since the refused attempt used the same frame type.
    EXPECT_EQ(FramesOf("DS").back().data, std::string("1\n\x05") + "0\n0\n\x01\x07");
}

TEST_F(DriverExchange, ConfigurationStringTravelsInPiecesOverAsManyMessagesAsItNeeds)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    CPLCDriver* driver = project.GetPlcDriver(2);
    ASSERT_NE(driver, nullptr);
    driver->StartConfigurationStrings();
    driver->SetConfigurationString("Label", std::string(150, 'x'));
    driver->EndConfigurationStrings();
    // The expected text comes from the driver itself, so the test fixes how it is split and
    // framed, not how the driver words it.
    std::string text;
    ASSERT_TRUE(driver->GetConfigurationTransactionString(text));

    Q50_TransferMessage message;  // small frames: the text needs several
    ASSERT_TRUE(Open(message));
    EXPECT_TRUE(project.SendDriverConfig(message, 2));

    const auto frames = FramesOf("DC");
    ASSERT_GE(frames.size(), 3u);
    std::string data;
    for (size_t n = 0; n < frames.size(); ++n) {
        EXPECT_EQ(frames[n].sequence, static_cast<int32_t>(n));
        EXPECT_TRUE(frames[n].checksumOK);
        data += frames[n].data;
    }
    // The header stands once before the whole text and the closing \x07 once after it, not in each
    // frame. The leading 1 is controller 2 counted from zero, and 2562 is the second driver's id.
    EXPECT_EQ(data, "1\n2562\n\x05" + text + "\x07");
}

TEST_F(DriverExchange, SentConfigurationIsWhatTheProjectKeepsOfItsController)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    // Makes the project's configuration objects, which the test then fills with strings that
    // differ from the driver's.
    ASSERT_TRUE(project.CreateParts(0));
    DDriverConfig* config = project.GetDriverConfig(2);
    ASSERT_NE(config, nullptr);
    // Strings the driver does not hold (a driver changed since the project was opened).
    config->AddString("Retired", "1");
    config->AddString("Label", "old");
    CPLCDriver* driver = project.GetPlcDriver(2);
    driver->StartConfigurationStrings();
    driver->SetConfigurationString("Label", "sent");
    driver->EndConfigurationStrings();

    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    ASSERT_TRUE(project.SendDriverConfig(message, 2));
    // The project kept its old strings, so a verify of the unchanged project found the
    // terminal's configuration different from what it had been sent.
    const std::vector<CConfigString> sent {{"Label", "sent"}};
    // Sending replaces the project's copy as a whole: "Retired" is gone and "Label" has the
    // driver's value, with nothing merged.
    EXPECT_EQ(config->GetStrings(), sent);
    EXPECT_NE(FramesOf("DC").back().data.find("Label=sent"), std::string::npos);
    // The other controller's copy must stay untouched.
    EXPECT_EQ(project.GetDriverConfig(1)->GetCount(), 0);
}

TEST_F(DriverExchange, ReceivedConfigurationLandsInTheDriverOfItsController)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    ASSERT_TRUE(project.CreateParts(0));
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));

    struct Case {
        int32_t controller;
        std::vector<std::string> pieces;  // the text, split over the frames of one message
    };
    // Controller 2's strings, sent as 1, used to be read as controller 1 and land in driver 1.
    const std::vector<Case> cases = {
        {2, {"Label=from termi", "nal two\n"}},
        {1, {"Label=one\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        for (size_t n = 0; n < c.pieces.size(); ++n) {
            // Only the first frame has the header, with the controller counted from zero:
            // controller 2 is sent as 1. Both cases carry id 2561 although controller 2 runs the
            // second driver, so the controller number decides where the strings go.
            std::string data = n == 0 ? std::to_string(c.controller - 1) + "\n2561\n\x05" : "";
            data += c.pieces[n];
            if (n + 1 == c.pieces.size())
                data += "\x07";
            ASSERT_NO_FATAL_FAILURE(line.Receive(message, "DC", data, static_cast<int>(n)));
            // A piece without the closing \x07 is accepted too; the strings are looked at only
            // after the last one.
            EXPECT_TRUE(project.ReceiveDriverConfig(message));
        }
        std::string key, value;
        ASSERT_TRUE(project.GetPlcDriver(c.controller)->GetConfigurationString(0, key, value));
        EXPECT_EQ(value, c.controller == 2 ? "from terminal two" : "one");
        ASSERT_NE(project.GetDriverConfig(c.controller), nullptr);
        // The project's own copy has to follow the driver, or the two would disagree after an
        // upload.
        EXPECT_EQ(project.GetDriverConfig(c.controller)->GetStrings().at(0).value, value);
    }
    std::string key, value;
    project.GetPlcDriver(1)->GetConfigurationString(0, key, value);
    EXPECT_EQ(value, "one");
}

TEST_F(DriverExchange, ReceivedConfigurationForAnUnknownControllerOrMissingDriverIsRefused)
{
    DProject project(kTaviro30_410, &kSample);
    Q300_TransferMessage message;
    ASSERT_TRUE(Open(message));
    // Controller 6 does not exist; controller 8 and controller 2 have no driver here. Such
    // numbers used to reach a driver slot that was not there.
    for (const char* number : {"5", "7", "1", "-3"}) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(line.Receive(message, "DC", std::string(number) + "\n2561\n\x05Label=x\n\x07"));
        EXPECT_FALSE(project.ReceiveDriverConfig(message));
    }
    std::string key, value;
    project.GetPlcDriver(1)->GetConfigurationString(0, key, value);
    // Still the driver's initial value: a refused message must not fall back to controller 1's
    // driver.
    EXPECT_EQ(value, "none");
}

} // namespace
} // namespace td::test
