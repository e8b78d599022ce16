#pragma once
// Stand-in for the synchronisation of the project's alarms with the tag server until the
// alarm views build it: it records every call with the project that was current, for
// tests to read.

#include <cstdint>
#include <vector>

namespace td {

class DProject;

struct StandInAlarmSync {
    const DProject* project;
    bool asked;
    bool operator==(const StandInAlarmSync&) const = default;
};
const std::vector<StandInAlarmSync>& GetStandInAlarmSyncs();
void ClearStandInAlarmSyncs();

} // namespace td
