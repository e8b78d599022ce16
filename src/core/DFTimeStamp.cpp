/*
 * Keeps a date as eight digits of text, taken in UTC so that the local time zone never shifts the
 * day.
 */
#include "core/DFTimeStamp.h"

#include "platform/Numbers.h"

namespace td {

DFTimeStamp::DFTimeStamp() : DString(Today()) {}

void DFTimeStamp::Stamp()
{
    m_text = Today();
}

std::string DFTimeStamp::Today()
{
    return DateOf(std::time(nullptr));
}

std::string DFTimeStamp::DateOf(std::time_t when)
{
    std::tm utc{};
    gmtime_r(&when, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 125, 0 and 9 give 20250109.
    return FormatC("%04d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

} // namespace td
