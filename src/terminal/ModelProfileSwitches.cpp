/*
 * Turns two profile strings into yes-or-no answers, and keeps the second in a variable until it is
 * reset.
 */
#include "terminal/ModelProfileSwitches.h"

#include "platform/SettingsStore.h"

#include <cstdint>

namespace td {

namespace {
// -1 until the profile was read.
int32_t g_q200LargeMemory = -1;
} // namespace

bool IsQ100AlarmBlockEnabled()
{
    return SettingsStore::Instance().GetProfileString("General", "Q100 Support Alarm") == "YES";
}

bool IsQ200LargeMemoryEnabled()
{
    // A missing or different value is stored as 0, not -1, so a negative answer is kept too.
    if (g_q200LargeMemory == -1)
        g_q200LargeMemory = SettingsStore::Instance().GetProfileString("General", "Q200M") == "Yes";
    return g_q200LargeMemory != 0;
}

void ResetModelProfileSwitches()
{
    g_q200LargeMemory = -1;
}

} // namespace td
