#pragma once
// Stand-in for the legacy renderer's character tables and raster pattern until that
// renderer is built: it records every legacy table selection and raster-pattern reset.
// Delete this file and TerminalFontStandIn.cpp when the legacy renderer defines
// SelectLegacyTables and ResetRasterPattern.

#include "terminal/TerminalFontSeam.h"

#include <optional>

namespace td {

// The code page of the last legacy table selection, none before the first or after
// ForgetLegacyTables.
std::optional<int32_t> GetSelectedLegacyTables();
// How many times the raster pattern was reset.
int32_t GetRasterPatternResets();
// Forgets the legacy table selection and the resets.
void ForgetLegacyTables();

} // namespace td
