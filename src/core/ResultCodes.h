#pragma once
// Result codes of the component interfaces (the IO naming module and the outside tag
// server): negative values are failures and 1 means "done, but false".

#include <cstdint>

namespace td {

inline bool IsHResultOk(int32_t result)
{
    return result >= 0 && result != 1;
}

} // namespace td
