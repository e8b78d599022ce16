#pragma once
// Registers the factories of the settings records built so far besides the root and the
// multi-language settings: the system signals, index registers, country, clock and
// terminal option settings, the modem and no-protocol settings, the expansion ports with
// their card setups, the online, transparent-mode and data buffer settings, and the
// project's recipe settings.

namespace td {

void RegisterSetupRecordTypes();

} // namespace td
