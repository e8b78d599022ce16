/*
 * Holds two independent process-wide flags, both on at the start, which the header's scope classes
 * set and restore.
 */
#include "core/SizeTracking.h"

namespace td {

namespace {

bool g_sizeTracking = true;
bool g_symbolSizing = true;

} // namespace

void SetSizeTracking(bool on)
{
    g_sizeTracking = on;
}

bool IsSizeTracking()
{
    return g_sizeTracking;
}

void SetSymbolSizing(bool on)
{
    g_symbolSizing = on;
}

bool IsSymbolSizing()
{
    return g_symbolSizing;
}

} // namespace td
