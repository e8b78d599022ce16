#pragma once
// Profile switches of section "General" that change the answers of some models. Values
// are compared exactly, letter case included.

namespace td {

// "Q100 Support Alarm" is exactly "YES": the Q100 line has an alarm block. Read at
// every call.
bool IsQ100AlarmBlockEnabled();
// "Q200M" is exactly "Yes": the Q200 family has the larger project memory. Read once per
// run and kept.
bool IsQ200LargeMemoryEnabled();
// Forgets the kept "Q200M" answer, so that the next call reads the profile again (tests).
void ResetModelProfileSwitches();

} // namespace td
