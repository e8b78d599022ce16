#pragma once
// Whether the alarms of the current project can be synchronised with the outside tag
// server: the Transfer command asks before it offers the synchronisation, and the alarm
// list shows its tag-server controls only while it holds.

namespace td {

// True when the program was started with "-syncalarms" and the IO naming of the current
// project's default controller is connected to a tag server that offers its alarm
// interface. Asks nothing of the project without the switch.
bool IsAlarmSyncAvailable();

} // namespace td
