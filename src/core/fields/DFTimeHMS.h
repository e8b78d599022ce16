#pragma once
// A time of hours, minutes and seconds held as its text ("00:04:00"); the owner's
// converter checks and normalises it.

#include "core/DDataField.h"

namespace td {

class DFTimeHMS : public DString {
public:
    using DString::DString;
};

} // namespace td
