/*
 * Describes the serial PiC record by its size, the callback setting its defaults and its default
 * port settings.
 */
#include "PicSerialConfig.h"

namespace td {

namespace {

void picSerialDefaults(LdConfigBlock& block)
{
    block.SetU16(kPicSerialPanelOffset, static_cast<std::uint16_t>(kPicSerialDefaultPanel));
}

} // namespace

const LdConfigDescription kPicSerialConfig = {{}, kPicSerialBlockSize, picSerialDefaults, LdCanonicalDefaultPort};

} // namespace td
