#pragma once
// The configuration sheet of the serial PiC driver. Toolkit-free: the sheet itself lives in
// the Qt part of the library.

#include "LdConfigure.h"

namespace td {

// Shows the sheet ("Setup", "About") on the record and stores the panel node id and the node
// entries on OK only. 1 after OK and Cancel; 0 with -4 without a Qt application.
short PicSerialConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports);

} // namespace td
