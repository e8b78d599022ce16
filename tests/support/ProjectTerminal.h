#pragma once
// The terminal simulator as the terminal of a project's model: it answers the version and
// driver queries as that terminal would, and a pump that lets a terminal which answers
// the end of a download (modem transfer) send its closing frame after the EOT.

#include "driverhost/CPLCDriver.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferPump.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace td::test {

// The terminal reports the project's own version and holds the project's drivers: its
// driver 1 and, in the second slot, what the project has as driver 2 (none: id 0).
inline void AnswerLikeTheProjectsTerminal(TerminalSimulator& terminal, DProject& project)
{
    const std::string version = project.GetTerminal()->GetVersionText();
    const size_t blank = version.find(' ');
    terminal.AnswerVersionQuery(version.substr(blank + 1), version.substr(0, blank));
    std::vector<TerminalSimulator::DriverRecord> records;
    for (int32_t controller : {1, 2}) {
        std::string name;
        int32_t driverVersion = 0, driverId = 0;
        if (CPLCDriver* driver = project.GetPlcDriver(controller))
            driver->GetDriverInfo(name, driverVersion, driverId);
        records.push_back({uint32_t(driverId), name, (driverVersion >> 16) & 0xFF, (driverVersion >> 8) & 0xFF,
                           driverVersion & 0xFF});
    }
    terminal.AnswerDriverQuery(records);
}

// The dialog's pump during a download: runs a hook on every call and, for terminals that
// answer the end of a download (modem transfer), lets the terminal send its closing frame
// once the EOT came.
class DownloadPump : public TransferPump {
public:
    explicit DownloadPump(TerminalSimulator& terminal) : m_terminal(terminal) {}

    int32_t DispatchEvents(int32_t) override
    {
        if (onPump)
            onPump();
        if (m_answersEnd) {
            const long ends = endsSoFar();
            if (ends > m_answered) {
                m_answered = ends;
                m_terminal.QueueUpload(m_terminal.DataFrame("PM", ""));
            }
        }
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}

    std::function<void()> onPump;
    // For terminals that answer the end of a download: the EOTs from now on are answered.
    void SetAnswersEnd(bool on)
    {
        m_answersEnd = on;
        m_answered = endsSoFar();
    }
    bool AnswersEnd() const { return m_answersEnd; }

private:
    long endsSoFar() const
    {
        const auto frames = m_terminal.Frames();
        return long(std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.type == "EOT"; }));
    }

    TerminalSimulator& m_terminal;
    bool m_answersEnd = false;
    long m_answered = 0;
};

} // namespace td::test
