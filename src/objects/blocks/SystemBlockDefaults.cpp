/*
 * Keeps one flag, on at program start, that its two functions share.
 */
#include "objects/blocks/SystemBlockDefaults.h"

namespace td {

namespace {

bool defaultsOn = true;

} // namespace

void SetSystemBlockDefaults(bool on)
{
    defaultsOn = on;
}

bool AreSystemBlockDefaultsOn()
{
    return defaultsOn;
}

} // namespace td
