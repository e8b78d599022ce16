#pragma once
// The data register row that the client and the server pages of the net services show.

#include "ui/settings/SettingsControls.h"

namespace td {

inline constexpr SignalRow kNetServiceDataRow = {"&Data register:", 1308, 1309, 1310, 1311, 0};

} // namespace td
