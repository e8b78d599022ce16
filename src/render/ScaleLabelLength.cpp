/*
 * Estimates a scale's widest label by formatting a few candidate values and taking the longest.
 */
#include "render/ScaleLabelLength.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace td {

namespace {

int32_t labelLength(float value)
{
    return static_cast<int32_t>(FormatC("%g", static_cast<double>(value)).size());
}

} // namespace

int32_t MaxScaleLabelLength(float min, float max, float step)
{
    const int32_t minLength = labelLength(min);
    int32_t stepLength = labelLength(step);
    // Leaves room for a minus sign: minimum -5 and step 2.5 give 2 and 3 characters, so the step
    // counts as 4.
    if (min < 0 && stepLength >= minLength)
        ++stepLength;
    return std::max({labelLength(max), minLength, stepLength, labelLength(max - step), labelLength(min + step)});
}

} // namespace td
