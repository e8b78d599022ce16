// Downloads of realistic projects (RealisticProject.h) to the terminal simulator, each
// beside a yardstick timed in the same run:
// - over a pseudo-terminal pair at full speed (about 10,000 objects): nothing waits for a
//   baud rate, so the wall time is what the program and the simulator spend. Yardstick: a
//   stop-and-wait ping-pong of the same frames over a fresh pseudo-terminal pair
//   ("over_ping_pong");
// - over TCP/IP on the loopback (about 10,000 objects), against the same ping-pong over a
//   fresh loopback connection;
// - over a serial line paced at 115,200 baud 8N1 by a relay (about 1,000 objects), against
//   the time the bytes of both directions need on that line ("over_line").
// Also reported: the bytes and frames that went down the line and the time per frame.

#include "FileYardstick.h"
#include "PacingRelay.h"
#include "RealisticProject.h"

#include "project/TransferOptions.h"
#include "terminal/Terminal.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <map>
#include <numeric>
#include <pty.h>
#include <string>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <vector>

using namespace td;
using namespace td::bench;

namespace {

constexpr double kLineBaud = 115200.0;

// Terminals of this model answer the end of a download with a frame of their own; the
// pump lets the simulator send it once the program wrote the end frame and waits.
class EndAnsweringPump : public TransferPump {
public:
    EndAnsweringPump(test::TerminalSimulator& terminal, const TransferMessage*& message)
        : m_terminal(terminal), m_message(message)
    {
    }

    // The end frame counts once this download has built a frame of its own: the one the
    // message still holds from the download before would have the answer sent too early.
    int32_t DispatchEvents(int32_t) override
    {
        if (!m_armed || !m_message)
            return 0;
        if (m_message->GetTransmitFrame().GetType() != MessageType::Eot) {
            m_started = true;
        } else if (m_started) {
            m_armed = false;
            m_terminal.QueueUpload(m_terminal.DataFrame("PM", ""));
        }
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}
    void Arm()
    {
        m_armed = true;
        m_started = false;
    }

private:
    test::TerminalSimulator& m_terminal;
    const TransferMessage*& m_message;
    bool m_armed = false;
    bool m_started = false;
};

Surroundings& surroundings()
{
    // Left at the exit, like the targets below.
    static auto* folder = new Surroundings {"download"};
    return *folder;
}

// The projects, made once each: shared by the targets of a size.
DProject& realisticProject(int size)
{
    static auto* projects = new std::map<int, std::unique_ptr<DProject>>;
    surroundings();
    std::unique_ptr<DProject>& project = (*projects)[size];
    if (!project)
        project = MakeRealisticProject(ProjectShape(size));
    return *project;
}

enum class Channel { PseudoTerminal, Tcp, PacedSerial };

// A simulated terminal reporting the project's model and a transfer message open to it.
struct DownloadTarget {
    DownloadTarget(int size, Channel channel)
        : project(realisticProject(size))
    {
        // The terminal reports the project's own model and version.
        const std::string version = project.GetTerminal()->GetVersionText();
        terminal.AnswerVersionQuery(version.substr(version.find(' ') + 1), version.substr(0, version.find(' ')));
        message = project.GetTerminal()->CreateTransferMessage();
        if (!message)
            std::abort();
        if (channel == Channel::PacedSerial)
            relay = std::make_unique<PacingRelay>(terminal.DevicePath(), kLineBaud);
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1",
                                                     relay ? relay->DevicePath() : terminal.DevicePath());
        const bool opened = channel == Channel::Tcp
                                ? message->OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), false, "", "") == 0
                                : message->OpenSerial(0, 115200, 'N', 8, 1);
        if (!opened)
            std::abort();
        message->SetReplyTimeout(5000);
        message->SetPump(&pump);
        pumped = message.get();
    }

    test::TerminalSimulator terminal;
    const TransferMessage* pumped = nullptr;
    EndAnsweringPump pump {terminal, pumped};
    DProject& project;
    std::unique_ptr<PacingRelay> relay;
    std::unique_ptr<TransferMessage> message;
};

DownloadTarget& downloadTarget(int size, Channel channel)
{
    // Left at the exit: the driver plug-in's own data is gone by the time static objects
    // are destroyed.
    static auto* targets = new std::map<std::pair<int, Channel>, std::unique_ptr<DownloadTarget>>;
    std::unique_ptr<DownloadTarget>& target = (*targets)[{size, channel}];
    if (!target)
        target = std::make_unique<DownloadTarget>(size, channel);
    return *target;
}

// Runs the benchmark's downloads; sizes gets the frames of the last one, the result is
// the mean wall time of one.
double TimeDownloads(benchmark::State& state, DownloadTarget& target, std::vector<size_t>& sizes)
{
    TransferOptions options;
    options.complete = true;
    const bool answersEnd = target.project.GetTerminal()->SupportsModemTransfer();
    double seconds = 0;
    for (auto _ : state) {
        const size_t before = target.terminal.Frames().size();
        if (answersEnd)
            target.pump.Arm();
        const Clock::time_point begin = Clock::now();
        if (!target.project.Download(*target.message, options)) {
            const std::string why = "the download failed: status " + std::to_string(target.message->status) + " " +
                                    target.message->currentItem + " after " +
                                    std::to_string(target.terminal.Frames().size()) + " frames";
            state.SkipWithError(why.c_str());
        }
        seconds += SecondsSince(begin);
        const auto after = target.terminal.Frames();
        sizes.clear();
        for (size_t i = before; i < after.size(); ++i)
            sizes.push_back(after[i].raw.size());
    }
    return seconds / double(state.iterations());
}

void readExactly(int fd, std::vector<char>& buffer, size_t count)
{
    buffer.resize(std::max(buffer.size(), count));
    for (size_t got = 0; got < count;) {
        const ssize_t n = ::read(fd, buffer.data() + got, count - got);
        if (n <= 0)
            std::abort();
        got += size_t(n);
    }
}

void writeAll(int fd, const std::vector<char>& buffer, size_t count)
{
    for (size_t put = 0; put < count;) {
        const ssize_t n = ::write(fd, buffer.data() + put, count - put);
        if (n <= 0)
            std::abort();
        put += size_t(n);
    }
}

// Seconds of a stop-and-wait exchange between the two ends of a fresh channel: for each
// size, the program's end writes that many bytes and the terminal's end, once it has them
// all, answers with reply bytes, which the program's end reads before it goes on. The
// same frames as a download, with nothing done between them: what the channel itself
// costs. Both ends are closed afterwards.
double PingPongSeconds(int program, int terminal, const std::vector<size_t>& sizes, size_t reply)
{
    const size_t largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
    std::thread answering([&] {
        std::vector<char> in, out(reply, '\x06');
        for (size_t size : sizes) {
            readExactly(terminal, in, size);
            writeAll(terminal, out, reply);
        }
    });
    std::vector<char> out(largest, 'F'), in;
    const Clock::time_point start = Clock::now();
    for (size_t size : sizes) {
        writeAll(program, out, size);
        readExactly(program, in, reply);
    }
    const double seconds = SecondsSince(start);
    answering.join();
    ::close(program);
    ::close(terminal);
    return seconds;
}

// A pseudo-terminal pair in raw mode.
std::pair<int, int> pseudoTerminalPair()
{
    int program = -1, terminal = -1;
    if (openpty(&program, &terminal, nullptr, nullptr, nullptr) != 0)
        std::abort();
    for (int fd : {program, terminal}) {
        termios mode {};
        tcgetattr(fd, &mode);
        cfmakeraw(&mode);
        tcsetattr(fd, TCSANOW, &mode);
    }
    return {program, terminal};
}

// A connected loopback TCP pair, both ends sending at once (no small-segment delay).
std::pair<int, int> loopbackTcpPair()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    const int program = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (program < 0 || ::connect(program, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        std::abort();
    const int terminal = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (terminal < 0)
        std::abort();
    ::close(listener);
    const int on = 1;
    for (int fd : {program, terminal})
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return {program, terminal};
}

void reportFrames(benchmark::State& state, const std::vector<size_t>& sizes, double wall)
{
    const double bytes = double(std::accumulate(sizes.begin(), sizes.end(), size_t(0)));
    state.counters["bytes"] = bytes;
    state.counters["frames"] = double(sizes.size());
    state.counters["ms_per_frame"] = sizes.empty() ? 0 : 1e3 * wall / double(sizes.size());
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}

const size_t kReplyBytes = test::TerminalSimulator::ControlFrame('\x06').size();

// The download of the 10k project over the channel, beside the ping-pong of its frames
// over a fresh pair of the same kind.
void DownloadAgainstPingPong(benchmark::State& state, Channel channel, std::pair<int, int> (*freshPair)())
{
    std::vector<size_t> sizes;
    const double wall = TimeDownloads(state, downloadTarget(10000, channel), sizes);
    const auto [program, terminal] = freshPair();
    const double pingPong = PingPongSeconds(program, terminal, sizes, kReplyBytes);
    reportFrames(state, sizes, wall);
    state.counters["ping_pong_ms"] = 1e3 * pingPong;
    state.counters["over_ping_pong"] = pingPong > 0 ? wall / pingPong : 0;
}

void BM_DownloadOverPseudoTerminal(benchmark::State& state)
{
    DownloadAgainstPingPong(state, Channel::PseudoTerminal, pseudoTerminalPair);
}
BENCHMARK(BM_DownloadOverPseudoTerminal)->Apply(ThreeRepetitions)->Iterations(1);

void BM_DownloadOverTcp(benchmark::State& state)
{
    DownloadAgainstPingPong(state, Channel::Tcp, loopbackTcpPair);
}
BENCHMARK(BM_DownloadOverTcp)->Apply(ThreeRepetitions)->Iterations(1);

// Seconds of the ping-pong of the frames through a fresh relay of the same speed between
// two pseudo-terminal pairs, as the paced download runs: what the paced line costs with
// nothing done at either end.
double PacedPingPongSeconds(const std::vector<size_t>& sizes)
{
    const auto [terminal, farDevice] = pseudoTerminalPair();
    char farPath[256] = {};
    if (ptsname_r(terminal, farPath, sizeof farPath) != 0)
        std::abort();
    const PacingRelay relay(farPath, kLineBaud);
    const int program = ::open(relay.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (program < 0)
        std::abort();
    termios mode {};
    tcgetattr(program, &mode);
    cfmakeraw(&mode);
    tcsetattr(program, TCSANOW, &mode);
    const double seconds = PingPongSeconds(program, terminal, sizes, kReplyBytes);
    ::close(farDevice);
    return seconds;
}

void BM_DownloadPacedSerial(benchmark::State& state)
{
    DownloadTarget& target = downloadTarget(1000, Channel::PacedSerial);
    const uint64_t before = target.relay->BytesDown() + target.relay->BytesUp();
    std::vector<size_t> sizes;
    const double wall = TimeDownloads(state, target, sizes);
    // Every byte of the download has passed the relay once the download returned.
    const uint64_t carried = target.relay->BytesDown() + target.relay->BytesUp() - before;
    const double line = target.relay->LineSeconds(carried) / double(state.iterations());
    const double pingPong = PacedPingPongSeconds(sizes);
    reportFrames(state, sizes, wall);
    state.counters["line_s"] = line;
    state.counters["over_line"] = line > 0 ? wall / line : 0;
    state.counters["ping_pong_s"] = pingPong;
    state.counters["over_ping_pong"] = pingPong > 0 ? wall / pingPong : 0;
}
BENCHMARK(BM_DownloadPacedSerial)->Apply(ThreeRepetitions)->Iterations(1);

} // namespace
