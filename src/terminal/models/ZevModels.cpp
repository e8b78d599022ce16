#include "terminal/models/ZevModels.h"

namespace td {

// The small Q50 firmware knows only the basic bit and word types.
bool ZEVQ50_100::IsIOKindSupported(uint32_t dataTypeBit)
{
    switch (dataTypeBit) {
    case 0x1:
    case 0x2:
    case 0x4:
    case 0x8:
    case 0x10:
    case 0x40:
        return true;
    default:
        return false;
    }
}

} // namespace td
