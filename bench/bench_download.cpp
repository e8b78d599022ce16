// The download of a realistic project of about 10,000 objects (RealisticProject.h) to the
// terminal simulator over a pseudo-terminal pair at full speed: nothing waits for a baud
// rate, so the wall time is what the program (and the simulator) spend. Its yardstick is a
// stop-and-wait ping-pong of the same frames over a fresh pseudo-terminal pair, timed in
// the same run ("over_ping_pong"). Also reported: the bytes and frames that went down the
// line, the time per frame, and the time the same bytes take on a line of 115,200 baud
// (10 bits a byte).

#include "FileYardstick.h"
#include "RealisticProject.h"

#include "project/TransferOptions.h"
#include "terminal/Terminal.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

using namespace td;
using namespace td::bench;

namespace {

constexpr double kLineBitsPerSecond = 115200.0;

// Terminals of this model answer the end of a download with a frame of their own; the
// pump lets the simulator send it once the program wrote the end frame and waits.
class EndAnsweringPump : public TransferPump {
public:
    EndAnsweringPump(test::TerminalSimulator& terminal, const TransferMessage*& message)
        : m_terminal(terminal), m_message(message)
    {
    }

    int32_t DispatchEvents(int32_t) override
    {
        if (m_armed && m_message && m_message->GetTransmitFrame().GetType() == MessageType::Eot) {
            m_armed = false;
            m_terminal.QueueUpload(m_terminal.DataFrame("PM", ""));
        }
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}
    void Arm() { m_armed = true; }

private:
    test::TerminalSimulator& m_terminal;
    const TransferMessage*& m_message;
    bool m_armed = false;
};

struct DownloadTarget {
    DownloadTarget()
    {
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", terminal.DevicePath());
        project = MakeRealisticProject(ProjectShape(10000));
        // The terminal reports the project's own model and version.
        const std::string version = project->GetTerminal()->GetVersionText();
        terminal.AnswerVersionQuery(version.substr(version.find(' ') + 1), version.substr(0, version.find(' ')));
        message = project->GetTerminal()->CreateTransferMessage();
        if (!message || !message->OpenSerial(0, 115200, 'N', 8, 1))
            std::abort();
        message->SetReplyTimeout(5000);
        message->SetPump(&pump);
        pumped = message.get();
    }

    Surroundings surroundings {"download"};
    test::TerminalSimulator terminal;
    const TransferMessage* pumped = nullptr;
    EndAnsweringPump pump {terminal, pumped};
    std::unique_ptr<DProject> project;
    std::unique_ptr<TransferMessage> message;
};

// Seconds of a stop-and-wait exchange over a fresh pseudo-terminal pair in raw mode: for
// each size, one side writes that many bytes and the other, once it has them all, answers
// with reply bytes, which the first reads before it goes on. The same frames as a
// download, with nothing done between them: what the line itself costs.
double PingPongSeconds(const std::vector<size_t>& sizes, size_t reply)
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
    auto readExactly = [](int fd, std::vector<char>& buffer, size_t count) {
        buffer.resize(std::max(buffer.size(), count));
        for (size_t got = 0; got < count;) {
            const ssize_t n = ::read(fd, buffer.data() + got, count - got);
            if (n <= 0)
                std::abort();
            got += size_t(n);
        }
    };
    auto writeAll = [](int fd, const std::vector<char>& buffer, size_t count) {
        for (size_t put = 0; put < count;) {
            const ssize_t n = ::write(fd, buffer.data() + put, count - put);
            if (n <= 0)
                std::abort();
            put += size_t(n);
        }
    };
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

DownloadTarget& downloadTarget()
{
    // Left at the exit: the driver plug-in's own data is gone by the time static objects
    // are destroyed.
    static auto* target = new DownloadTarget;
    return *target;
}

void BM_DownloadOverPseudoTerminal(benchmark::State& state)
{
    DownloadTarget& target = downloadTarget();
    TransferOptions options;
    options.complete = true;
    const bool answersEnd = target.project->GetTerminal()->SupportsModemTransfer();

    double seconds = 0;
    std::vector<size_t> sizes;
    for (auto _ : state) {
        const size_t before = target.terminal.Frames().size();
        if (answersEnd)
            target.pump.Arm();
        const Clock::time_point begin = Clock::now();
        if (!target.project->Download(*target.message, options)) {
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
    const double wall = seconds / double(state.iterations());
    const double bytes = double(std::accumulate(sizes.begin(), sizes.end(), size_t(0)));
    const double lineSeconds = bytes * 10.0 / kLineBitsPerSecond;
    const double pingPong = PingPongSeconds(sizes, test::TerminalSimulator::ControlFrame('\x06').size());
    state.counters["bytes"] = bytes;
    state.counters["frames"] = double(sizes.size());
    state.counters["ms_per_frame"] = sizes.empty() ? 0 : 1e3 * wall / double(sizes.size());
    state.counters["ping_pong_ms"] = 1e3 * pingPong;
    state.counters["over_ping_pong"] = pingPong > 0 ? wall / pingPong : 0;
    state.counters["line_115200_s"] = lineSeconds;
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}
BENCHMARK(BM_DownloadOverPseudoTerminal)->Apply(ThreeRepetitions)->Iterations(1);

} // namespace
