/*
 * Resets a serial driver's record by zeroing its 16-bit station field.
 */
#include "SerialStationConfig.h"

namespace td {

void SerialStationDefaults(LdConfigBlock& block)
{
    block.SetU16(kSerialStationOffset, 0);
}

} // namespace td
