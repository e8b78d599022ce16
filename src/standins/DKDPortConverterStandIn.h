#pragma once
// Stand-in for the current terminal's transfer port converter until the compiler builds
// the real ones (DKDPortConverterSeam.h). It answers like the base converter: ports 1 to
// 9, 8 data bits, every other field, and the baud rates it is given. Delete it with
// DKDPortConverterStandIn.cpp when the port converters define the seam.

#include "transfer/DKDPortConverterSeam.h"

#include <cstdint>
#include <vector>

namespace td {

struct StandInKDPortConverter {
    bool present = false;
    std::vector<uint32_t> baudrates {600, 1200, 2400, 4800, 9600, 19200, 38400};
};

void SetStandInKDPortConverter(const StandInKDPortConverter& converter);
// Back to no converter.
void ResetStandInKDPortConverter();

} // namespace td
