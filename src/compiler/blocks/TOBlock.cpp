#include "compiler/blocks/TOBlock.h"

#include "terminal/Terminal.h"

namespace td {

namespace {

// The last bit of the status word's low byte; features above it sit one bit lower.
constexpr int32_t kLastStatusBit = 7;

} // namespace

bool TOBlock::hasTouchKeys()
{
    return GetTerminal()->GetTOGrTouchKey() != nullptr;
}

bool TOBlock::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    Terminal& terminal = *GetTerminal();
    switch (bit) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return true;
    case 3:
        return !hasTouchKeys();
    case 4:
        return !hasTouchKeys() && blockNo != terminal.GetSystemBlockNo7() &&
               blockNo != terminal.GetSystemBlockNo3() && blockNo != terminal.GetSystemBlockNo1();
    case 9:
        return terminal.GetTOSetupMultiLanguage() != nullptr &&
               (!terminal.IsSystemBlockNo(blockNo) || blockNo == terminal.GetSystemBlockNo2());
    default:
        return false;
    }
}

uint32_t TOBlock::GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit)
{
    uint32_t mask = index >= 1 && index <= 32 ? 1u << (index - 1) : 0;
    bit = index;
    if (index == 7) {
        if (IsStatusWordBitSupported(7, blockNo))
            bit = 7;
        else if (IsStatusWordBitSupported(8, blockNo))
            bit = 8;
    }
    if (bit > kLastStatusBit)
        mask >>= 1;
    return mask;
}

} // namespace td
