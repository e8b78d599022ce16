/*
 * Tests a name for emptiness, then length, then characters, and returns the number of the first
 * rule broken.
 */
#include "project/NewFilename.h"

#include <algorithm>

namespace td {

namespace {

bool isAllowed(unsigned char c)
{
    constexpr std::string_view kOthers = "!#-_\xC4\xC5\xD6\xE4\xE5\xF6";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kOthers.find(char(c)) != std::string_view::npos;
}

} // namespace

uint32_t CheckNewFilename(std::string_view ansiName)
{
    if (ansiName.empty())
        return 717;
    // Bytes are counted, one to a Latin-1 character: "Motor_01" has 8 and passes.
    if (ansiName.size() > 8)
        return 718;
    if (!std::ranges::all_of(ansiName, [](char c) { return isAllowed(static_cast<unsigned char>(c)); }))
        return 719;
    return 0;
}

} // namespace td
