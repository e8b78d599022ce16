#pragma once
// Stand-in for the IO naming's Tagbridge connections until the tag-server link is built:
// it records every call with the project that was current, for tests to read, and
// answers with the connection state a test gives a controller of a project (none: no
// connection).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace td {

class DProject;

const std::vector<std::pair<const DProject*, int32_t>>& GetStandInTagbridgePolls();
void ClearStandInTagbridgePolls();

// The calls other than polls and questions: "BeforeSave", "DocumentClosed",
// "EndConnection" (which also takes the connection away) and "SyncAlarms" (controller: 1
// when the user asked), in order.
struct StandInTagbridgeCall {
    std::string call;
    const DProject* project;
    int32_t controller;
    bool operator==(const StandInTagbridgeCall&) const = default;
};
const std::vector<StandInTagbridgeCall>& GetStandInTagbridgeCalls();
// Gives a controller of a project a connection (online or not, offering alarms or not);
// connected false takes it away.
void SetStandInTagbridgeConnection(const DProject* project, int32_t controller, bool connected, bool online,
                                   bool offersAlarms = false);
// Forgets the calls and every connection.
void ClearStandInTagbridgeCalls();

} // namespace td
