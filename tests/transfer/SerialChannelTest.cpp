// The serial channel on a real pseudo-terminal pair: opening, line settings, exclusive
// use, and the polling reads with their time-outs.

#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "TerminalSimulator.h"
#include "TransferWaits.h"
#include "transfer/SIO.h"
#include "transfer/SerialIO.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using namespace td;
using test::TerminalSimulator;
using test::kEventually;
using test::msSince;

namespace {

using Clock = std::chrono::steady_clock;

// A port that counts its idle calls and can abort a wait.
class CountingPort : public SerialIO {
public:
    int32_t Idle() override
    {
        ++idleCalls;
        return abortAfter > 0 && idleCalls >= abortAfter ? -1 : 0;
    }
    int idleCalls = 0;
    int abortAfter = 0;
};

class SerialChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        setDevice(0, terminal.DevicePath());
    }
    static void setDevice(int32_t port, const std::string& path)
    {
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM" + std::to_string(port + 1), path);
    }

    test::TempDir m_dir;
    TerminalSimulator terminal;
};

TEST_F(SerialChannel, EachPortNumberHasItsDeviceFromTheSettings)
{
    setDevice(8, "/dev/ttyUSB3");
    EXPECT_EQ(SerialIO::DevicePathForPort("COM1"), terminal.DevicePath());
    EXPECT_EQ(SerialIO::DevicePathForPort("COM9"), "/dev/ttyUSB3");
    EXPECT_EQ(SerialIO::DevicePathForPort("COM3"), "/dev/ttyS2");
}

// The port list offers the serial devices of the machine: the terminals of the tty class
// that belong to hardware, without the standard serial ports that have no UART behind them
// and without those whose device node is missing, in the order of their names and numbers.
TEST(SerialDevices, TheMachinesSerialDevicesAreThoseWithHardware)
{
    test::TempDir dir;
    const std::filesystem::path classFolder = dir.Path() / "class";
    const std::filesystem::path deviceFolder = dir.Path() / "dev";
    std::filesystem::create_directories(deviceFolder);
    const struct {
        const char* name;
        bool hardware;
        const char* type;   // the standard ports' UART type, null for none
        bool node;
    } ttys[] = {
        {"ttyS0", true, "4", true},     {"ttyS1", true, "0", true},     {"ttyS10", true, "4", true},
        {"ttyS2", true, "4\n", true},   {"ttyUSB0", true, nullptr, true}, {"ttyACM0", true, nullptr, true},
        {"tty0", false, nullptr, true}, {"ptmx", false, nullptr, true}, {"ttyUSB1", true, nullptr, false},
    };
    for (const auto& tty : ttys) {
        std::filesystem::create_directories(classFolder / tty.name);
        if (tty.hardware)
            std::filesystem::create_directories(classFolder / tty.name / "device");
        if (tty.type)
            std::ofstream(classFolder / tty.name / "type") << tty.type;
        if (tty.node)
            std::ofstream(deviceFolder / tty.name) << "";
    }
    auto path = [&](const char* name) { return (deviceFolder / name).string(); };
    EXPECT_EQ(SerialIO::SystemSerialDevices(classFolder, deviceFolder),
              (std::vector<std::string> {path("ttyACM0"), path("ttyS0"), path("ttyS2"), path("ttyS10"),
                                         path("ttyUSB0")}));
    EXPECT_TRUE(SerialIO::SystemSerialDevices(dir.Path() / "none", deviceFolder).empty());
    EXPECT_EQ(SerialIO::PortAndDevice(path("ttyUSB0")), path("ttyUSB0"));
}

TEST_F(SerialChannel, TheLineTakesBaudParityDataAndStopBits)
{
    // A pseudo-terminal always keeps 8 data bits and parity generation off; it does keep
    // the speed, the stop bits and which parity was asked for.
    const struct {
        uint32_t baud;
        int32_t parity;
        int32_t dataBits;
        int32_t stopBits;
        speed_t speed;
        int32_t parityCode;
        tcflag_t parityKind;
        bool twoStopBits;
    } cases[] = {
        {57600, 'N', 8, 1, B57600, SerialIO::ParityNone, 0, false},
        // termios knows no one and a half stop bits: the nearest is two.
        {19200, 'e', 7, 15, B19200, SerialIO::ParityEven, 0, true},
        {9600, 1, 8, 2, B9600, SerialIO::ParityOdd, PARODD, true},
        {1200, 'S', 8, 1, B1200, SerialIO::ParitySpace, CMSPAR, false},
        {2400, 'm', 8, 1, B2400, SerialIO::ParityMark, PARODD | CMSPAR, false},
        {38400, 'x', 8, 3, B38400, SerialIO::ParityNone, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        SIO channel;
        ASSERT_TRUE(channel.Open("COM1", c.baud, c.parity, c.dataBits, c.stopBits)) << channel.GetErrorText();
        const termios line = terminal.LineSettings();
        EXPECT_EQ(cfgetospeed(&line), c.speed);
        EXPECT_EQ(line.c_cflag & (PARODD | CMSPAR), c.parityKind);
        EXPECT_EQ((line.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
        EXPECT_EQ(channel.GetPortName(), "COM1");
        EXPECT_EQ(channel.GetBaudrate(), c.baud);
        EXPECT_EQ(channel.GetParity(), c.parityCode);
        EXPECT_EQ(channel.GetDataBits(), c.dataBits);
        EXPECT_EQ(channel.GetStopBits(), c.stopBits);
    }
}

TEST_F(SerialChannel, LineSettingsThePortRefusesCloseIt)
{
    const std::pair<uint32_t, int32_t> refused[] = {{12345, 8}, {9600, 9}};
    for (const auto& [baud, dataBits] : refused) {
        SerialIO port;
        EXPECT_NE(port.Open("COM1", baud, 'N', dataBits, 1), 0);
        EXPECT_FALSE(port.IsOpen());
        EXPECT_NE(port.GetLastErrorText().find("line settings"), std::string::npos);
    }
}

TEST_F(SerialChannel, AMissingOrUnusableDeviceFailsWithAClearMessage)
{
    std::ofstream(m_dir / "plain-file") << "not a port";
    const struct {
        std::string device;
        const char* says;
    } cases[] = {
        {(m_dir / "no-such-tty").string(), "does not exist"},
        {(m_dir / "plain-file").string(), "is not a serial port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        setDevice(1, c.device);
        ZEV90_TransferMessage message;
        EXPECT_FALSE(message.OpenSerial(1, 57600, 'N', 8, 1));
        EXPECT_EQ(message.status, TransferStatus::PortFailed);
        EXPECT_EQ(message.GetChannel(), nullptr);
        EXPECT_NE(message.GetChannelErrorText().find("COM2"), std::string::npos);
        EXPECT_NE(message.GetChannelErrorText().find(c.says), std::string::npos) << message.GetChannelErrorText();

        // Sending without a channel fails like a broken line, without a crash.
        message.status = 0;
        message.SetMaxRetries(1);
        message.Reset(MessageType::Block);
        EXPECT_FALSE(message.Send(0, false));
        EXPECT_EQ(message.GetLastResult(), TransferMessage::kWriteFailed);
        EXPECT_EQ(message.status, TransferStatus::Error);
        EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kCancelled);
    }
}

TEST_F(SerialChannel, APortInUseReportsBusyUntilItIsFreed)
{
    ZEV90_TransferMessage first;
    ASSERT_TRUE(first.OpenSerial(0, 57600, 'N', 8, 1));
    ZEV90_TransferMessage second;
    EXPECT_FALSE(second.OpenSerial(0, 57600, 'N', 8, 1));
    EXPECT_EQ(second.status, TransferStatus::PortFailed);
    EXPECT_NE(second.GetChannelErrorText().find("in use"), std::string::npos) << second.GetChannelErrorText();

    first.CloseChannel();
    second.status = 0;
    EXPECT_TRUE(second.OpenSerial(0, 57600, 'N', 8, 1)) << second.GetChannelErrorText();
}

TEST_F(SerialChannel, OpeningDiscardsInputThatWasWaiting)
{
    terminal.SendRaw("stale");
    ASSERT_TRUE(terminal.WaitForInputAtPort(5, kEventually));
    SIO channel;
    ASSERT_TRUE(channel.Open("COM1", 57600, 'N', 8, 1));
    EXPECT_EQ(channel.GetInQueueCount(), 0);
    EXPECT_EQ(channel.ReadByte(), -1);
}

TEST_F(SerialChannel, ReadUntilDropsZeroBytesAndStopsAfterTheEndByte)
{
    CountingPort port;
    ASSERT_EQ(port.Open("COM1", 57600, 'N', 8, 1), 0);
    terminal.SendRaw(std::string("\x00\x06" "01A7\x03" "tail", 11));
    ASSERT_TRUE(terminal.WaitForInputAtPort(11, kEventually));
    uint8_t buffer[32] = {};
    EXPECT_EQ(port.ReadUntil(buffer, sizeof buffer, 0x03, 1000), 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "\x06" "01A7\x03");
    // The rest stays for the next read; a full buffer ends a read too.
    EXPECT_EQ(port.ReadUntil(buffer, 2, 0x03, 1000), 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 2), "ta");
}

TEST_F(SerialChannel, ReadUntilWithoutInputWaitsTheFirstByteTimeOutCallingIdle)
{
    CountingPort port;
    ASSERT_EQ(port.Open("COM1", 57600, 'N', 8, 1), 0);
    uint8_t buffer[8];
    const auto start = Clock::now();
    EXPECT_EQ(port.ReadUntil(buffer, sizeof buffer, 0x03, 1000), 0);
    EXPECT_GE(msSince(start), 1000);
    // Once every few milliseconds when the machine is idle; a loaded one wakes the wait
    // less often, so only a rate far below that is checked.
    EXPECT_GT(port.idleCalls, 10);
}

TEST_F(SerialChannel, ANegativeIdleAbortsTheWait)
{
    CountingPort port;
    ASSERT_EQ(port.Open("COM1", 57600, 'N', 8, 1), 0);
    port.abortAfter = 3;
    uint8_t buffer[8];
    // Either wait left to its time-out alone would take four times the bound.
    const auto start = Clock::now();
    EXPECT_LT(port.ReadUntil(buffer, sizeof buffer, 0x03, 20000), 0);
    EXPECT_LT(port.Read(buffer, sizeof buffer, 20000), 0);
    EXPECT_LT(msSince(start), 5000);
}

TEST_F(SerialChannel, AGapAfterTheFirstByteEndsTheReadWithTheBytesSoFar)
{
    CountingPort port;
    ASSERT_EQ(port.Open("COM1", 57600, 'N', 8, 1), 0);
    terminal.SendRaw("\x02" "AB");
    // The short first-byte time-out must not pass before the bytes are there.
    ASSERT_TRUE(terminal.WaitForInputAtPort(3, kEventually));
    uint8_t buffer[8];
    const auto start = Clock::now();
    EXPECT_EQ(port.ReadUntil(buffer, sizeof buffer, 0x03, 100), 3);
    const auto waited = msSince(start);
    EXPECT_GE(waited, int64_t(SerialIO::kInterByteTimeoutMs));
    EXPECT_LT(waited, int64_t(SerialIO::kInterByteTimeoutMs) + 5000);
}

TEST_F(SerialChannel, ReadTakesUpToNBytes)
{
    SIO channel;
    ASSERT_TRUE(channel.Open("COM1", 57600, 'N', 8, 1));
    terminal.SendRaw(std::string("\x00xyz", 4));
    ASSERT_TRUE(terminal.WaitForInputAtPort(4, kEventually));
    uint8_t buffer[3];
    EXPECT_EQ(channel.Read(buffer, 3, 500), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), std::string("\x00xy", 3));
    EXPECT_EQ(channel.ReadByte(), 'z');
}

TEST_F(SerialChannel, WrittenBytesReachTheOtherEnd)
{
    SIO channel;
    ASSERT_TRUE(channel.Open("COM1", 57600, 'N', 8, 1));
    EXPECT_TRUE(channel.WriteText("\x06" "01"));
    EXPECT_TRUE(channel.WriteByte('6'));
    EXPECT_TRUE(channel.WriteText("7\x03"));
    ASSERT_TRUE(terminal.WaitForFrames(1, kEventually));
    EXPECT_EQ(terminal.Frames()[0].type, "ACK");
    EXPECT_TRUE(terminal.Frames()[0].checksumOK);
    EXPECT_EQ(channel.GetOutQueueCount(), 0);
    // A pseudo-terminal has no break state to show; the calls must still be harmless.
    channel.SetBreak();
    channel.ClearBreak();
    EXPECT_TRUE(channel.PurgeOutput());
    EXPECT_TRUE(channel.PurgeInput());
}

TEST_F(SerialChannel, PurgingTheOutputKeepsWhatWasAlreadyWritten)
{
    // A transfer starts by purging the output, which must not take back the acknowledgement
    // that ended the transfer before (written just before, not yet read by the terminal).
    SIO channel;
    ASSERT_TRUE(channel.Open("COM1", 57600, 'N', 8, 1));
    const std::string ack = TerminalSimulator::ControlFrame(TerminalSimulator::kAck);
    constexpr size_t kRounds = 20;
    for (size_t round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(channel.WriteText(ack.c_str()));
        EXPECT_TRUE(channel.PurgeOutput());
        EXPECT_TRUE(channel.PurgeInput());
    }
    ASSERT_TRUE(terminal.WaitForFrames(kRounds, kEventually)) << terminal.Frames().size() << " frames arrived";
    for (const auto& frame : terminal.Frames()) {
        EXPECT_EQ(frame.raw, ack);
        EXPECT_TRUE(frame.checksumOK);
    }
}

} // namespace
