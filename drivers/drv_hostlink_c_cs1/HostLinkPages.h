#pragma once
// The configuration sheet of the Host Link driver. Toolkit-free: the sheet itself lives in
// the Qt part of the library.

#include "LdConfigure.h"

namespace td {

// Shows the sheet ("Settings" with the default station 0 to 63, "About") on the record and
// stores the station on OK only. 1 after OK and Cancel; 0 with -4 without a Qt application.
short HostLinkConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports);

} // namespace td
