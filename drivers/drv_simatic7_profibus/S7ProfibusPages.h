#pragma once
// The configuration sheet of the S7 Profibus DP driver. Toolkit-free: the sheet itself lives
// in the Qt part of the library.

#include "LdConfigure.h"

namespace td {

// Shows the sheet ("Data format", "About") on the record and stores the data-block access
// on OK only. Making the sheet resets the access the library remembers to 0; OK makes the
// stored one remembered. 1 after OK and Cancel; 0 with -4 without a Qt application.
short S7ProfibusConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports);

} // namespace td
