#pragma once
// A date field: the text "YYYYMMDD" of the UTC date. A new time stamp holds the date of
// its construction; Stamp sets today's date.

#include "core/DDataField.h"

#include <ctime>

namespace td {

class DFTimeStamp : public DString {
public:
    DFTimeStamp();
    void Stamp();
    // Today's UTC date as "YYYYMMDD".
    static std::string Today();
    // The UTC date of a moment, whatever the local time zone says.
    static std::string DateOf(std::time_t when);
};

} // namespace td
