/*
 * Checks a dotted address in one pass from left to right, reading a digit group and then either
 * the end or a dot.
 */
#include "core/fields/DFTCPIPAddress.h"

namespace td {

bool DFTCPIPAddress::IsValidAddress(std::string_view text) const
{
    constexpr int kGroups = 4;
    constexpr size_t kMaxDigits = 3;
    int groups = 0;
    size_t position = 0;
    while (true) {
        size_t digits = 0;
        int value = 0;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            // Stopping at the fourth digit also keeps value at 999 or below.
            if (++digits > kMaxDigits)
                return false;
            value = value * 10 + (text[position] - '0');
            ++position;
        }
        // An empty text, "1..2" and a trailing dot all end here with no digits.
        if (digits == 0 || value > 255)
            return false;
        ++groups;
        if (position == text.size())
            return groups == kGroups;
        if (text[position] != '.' || groups == kGroups)
            return false;
        ++position;
    }
}

} // namespace td
