/*
 * Describes the configuration block with its single "MultiDB=" byte and keeps, apart from any
 * block, the access value that the driver objects share.
 */
#include "S7ProfibusConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "MultiDB=", kS7MultiDataBlockOffset, 1},
};

void s7Defaults(LdConfigBlock& block)
{
    // The driver's SetDefaultConfiguration overwrites this 0 with the remembered access.
    block.SetU8(kS7MultiDataBlockOffset, 0);
}

// Shared by every driver object of the library.
std::uint8_t rememberedMultiDataBlock = 0;

} // namespace

const LdConfigDescription kS7ProfibusConfig = {kKeys, kS7BlockSize, s7Defaults, nullptr};

std::uint8_t S7RememberedMultiDataBlock()
{
    return rememberedMultiDataBlock;
}

void S7RememberMultiDataBlock(std::uint8_t multiDataBlock)
{
    rememberedMultiDataBlock = multiDataBlock;
}

} // namespace td
