/*
 * Keeps the last selected code page and a running count of pattern resets in file-wide state,
 * which lasts until ForgetLegacyTables clears both together.
 */
#include "standins/TerminalFontStandIn.h"

namespace td {

namespace {

std::optional<int32_t> g_legacyTables;
int32_t g_patternResets = 0;

} // namespace

void SelectLegacyTables(int32_t codePage)
{
    g_legacyTables = codePage;
}

void ResetRasterPattern()
{
    ++g_patternResets;
}

std::optional<int32_t> GetSelectedLegacyTables()
{
    return g_legacyTables;
}

int32_t GetRasterPatternResets()
{
    return g_patternResets;
}

void ForgetLegacyTables()
{
    g_legacyTables.reset();
    g_patternResets = 0;
}

} // namespace td
