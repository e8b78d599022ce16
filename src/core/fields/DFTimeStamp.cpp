#include "core/fields/DFTimeStamp.h"

#include "platform/Numbers.h"

namespace td {

DFTimeStamp::DFTimeStamp() : DString(Today()) {}

void DFTimeStamp::Stamp()
{
    m_text = Today();
}

std::string DFTimeStamp::Today()
{
    // Every object carries two time stamps; reading a large project makes them by the
    // hundred thousand, so the day's text is kept until the UTC day changes.
    constexpr std::time_t kSecondsPerDay = 86400;
    static std::time_t cachedDay = -1;
    static std::string cachedText;
    const std::time_t day = std::time(nullptr) / kSecondsPerDay;
    if (day != cachedDay) {
        cachedText = DateOf(day * kSecondsPerDay);
        cachedDay = day;
    }
    return cachedText;
}

std::string DFTimeStamp::DateOf(std::time_t when)
{
    std::tm utc{};
    gmtime_r(&when, &utc);
    return FormatC("%04d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

} // namespace td
