#pragma once
// The terminal simulator as the terminal of a project's model: it answers the version and
// driver queries as that terminal would, and the dialog's pump, which runs a test's hook.

#include "driverhost/CPLCDriver.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferPump.h"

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

// The dialog's pump during a download: runs a test's hook on every call.
class DownloadPump : public TransferPump {
public:
    int32_t DispatchEvents(int32_t) override
    {
        if (onPump)
            onPump();
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}

    std::function<void()> onPump;
};

} // namespace td::test
