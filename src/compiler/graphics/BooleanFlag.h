#pragma once
// A yes/no field as the 0 or 1 a record carries.

#include "core/DDataField.h"

#include <cstdint>

namespace td {

inline int32_t FlagOf(const DBoolean& field)
{
    return field.GetValue() ? 1 : 0;
}

} // namespace td
