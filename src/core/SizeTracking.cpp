#include "core/SizeTracking.h"

namespace td {

namespace {

bool g_sizeTracking = true;

} // namespace

void SetSizeTracking(bool on)
{
    g_sizeTracking = on;
}

bool IsSizeTracking()
{
    return g_sizeTracking;
}

} // namespace td
