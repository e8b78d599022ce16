/*
 * Packs a tree item's kind and up to three bytes into one number and splits such a number again.
 */
#include "ui/settings/PeripheralItemData.h"

namespace td {

uint32_t EncodePeripheralItem(int32_t kind, int32_t index, int32_t a, int32_t b)
{
    switch (kind) {
    case kPeripheralFunction:
        return (256u + uint32_t(index & 0xFF)) << 16;
    case kPeripheralPlace:
        // Place 4 with a = 2 and b = 5 grows from 0x204 over 0x20402 to 0x02040205.
        return ((((512u + uint32_t(index & 0xFF)) << 8) | uint32_t(a & 0xFF)) << 8) | uint32_t(b & 0xFF);
    default:
        return 0;
    }
}

bool DecodePeripheralItem(uint32_t data, PeripheralItem& item)
{
    item.kind = int32_t(data >> 24);
    item.index = int32_t((data >> 16) & 0xFF);
    item.a = int32_t((data >> 8) & 0xFF);
    item.b = int32_t(data & 0xFF);
    return item.kind == kPeripheralFunction;
}

} // namespace td
