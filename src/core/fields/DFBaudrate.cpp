/*
 * Offers a fixed list of baud rates as choices and moves an unaccepted rate to an accepted one
 * where possible.
 */
#include "core/fields/DFBaudrate.h"

#include <iterator>

namespace td {

namespace {

constexpr uint32_t kRates[] = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr const char* kRateTexts[] = {"600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};

// The rates a setting prefers, best first, and the last resort.
constexpr uint32_t kPreferredRates[] = {57600, 38400, 19200};
constexpr uint32_t kFallbackRate = 9600;

} // namespace

const char* DFBaudrate::GetChoiceText(int n) const
{
    if (n < 0 || n >= int(std::size(kRates)))
        return nullptr;
    // An unaccepted rate keeps its position with an empty text; null means n is outside the list.
    return IsInRange(kRates[n]) ? kRateTexts[n] : "";
}

int DFBaudrate::GetChoiceCount() const
{
    return int(std::size(kRates));
}

bool DFBaudrate::EnsureSupported()
{
    if (IsInRange(GetValue()))
        return false;
    uint32_t chosen = kFallbackRate;
    for (const uint32_t rate : kPreferredRates) {
        if (IsInRange(rate)) {
            chosen = rate;
            break;
        }
    }
    // If only rates up to 19200 are accepted, 115200 becomes 19200. The fallback is set without
    // asking IsInRange.
    SetValue(chosen);
    return true;
}

} // namespace td
