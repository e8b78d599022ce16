// The download of a realistic project of about 10,000 objects (RealisticProject.h) to the
// terminal simulator over a pseudo-terminal pair at full speed: nothing waits for a baud
// rate, so the wall time is what the program (and the simulator) spend. Reported: the bytes
// and frames that went down the line, and "line_ratio", the wall time against the time the
// same bytes take on a line of 115,200 baud (10 bits a byte).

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
#include <string>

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

void BM_DownloadLargeProject(benchmark::State& state)
{
    DownloadTarget target;
    TransferOptions options;
    options.complete = true;
    const bool answersEnd = target.project->GetTerminal()->SupportsModemTransfer();

    double seconds = 0;
    size_t bytes = 0, frames = 0;
    for (auto _ : state) {
        const auto before = target.terminal.Frames();
        if (answersEnd)
            target.pump.Arm();
        const Clock::time_point begin = Clock::now();
        if (!target.project->Download(*target.message, options)) {
            const std::string why = "the download failed: status " + std::to_string(target.message->status) + " " +
                                    target.message->currentItem + " after " +
                                    std::to_string(target.terminal.Frames().size()) + " frames, the last " +
                                    target.terminal.Frames().back().type;
            state.SkipWithError(why.c_str());
        }
        seconds += SecondsSince(begin);
        const auto after = target.terminal.Frames();
        for (size_t i = before.size(); i < after.size(); ++i) {
            bytes += after[i].raw.size();
            ++frames;
        }
    }
    const double runs = double(state.iterations());
    const double lineSeconds = double(bytes) * 10.0 / kLineBitsPerSecond;
    state.counters["bytes"] = double(bytes) / runs;
    state.counters["frames"] = double(frames) / runs;
    state.counters["wall_s"] = seconds / runs;
    state.counters["line_s"] = lineSeconds / runs;
    state.counters["line_ratio"] = lineSeconds > 0 ? seconds / lineSeconds : 0;
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_DownloadLargeProject)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
