#pragma once
// The configuration sheet of the PiC Ethernet driver. Toolkit-free: the sheet itself lives in
// the Qt part of the library.

#include "LdConfigure.h"

namespace td {

// Shows the sheet ("&Settings", "Advanced" unless hidden, "About") on the record and stores
// its values on OK only. 1 after OK and Cancel; 0 with -4 without a Qt application.
short PicEthernetConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports);

} // namespace td
