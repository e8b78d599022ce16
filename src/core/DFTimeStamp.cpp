#include "core/DFTimeStamp.h"

#include "platform/Numbers.h"

#include <ctime>

namespace td {

DFTimeStamp::DFTimeStamp() : DString(Today()) {}

void DFTimeStamp::Stamp()
{
    m_text = Today();
}

std::string DFTimeStamp::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return FormatC("%04d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

} // namespace td
