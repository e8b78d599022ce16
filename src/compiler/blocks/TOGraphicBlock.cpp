#include "compiler/blocks/TOGraphicBlock.h"

#include "objects/blocks/DGraphicBlock.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;

} // namespace

bool TOGraphicBlock::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    // The graphic block offers the block root's bits 0, 3, 4 and 9 only.
    return (bit == 0 || bit == 3 || bit == 4 || bit == 9) && TOBlock::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOGraphicBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() && !terminal.IsSpecialSystemBlockNo(number))
        return kTooLarge;
    return number < terminal.GetFirstBlockNo() ? kTooSmall : 0;
}

int32_t TOGraphicBlock::CheckAll(DGraphicBlock& block, DDataField** failing)
{
    return TOBlock::CheckAll(block, failing);
}

void TOGraphicBlock::SetDefaults(DGraphicBlock& block)
{
    resetHeader(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

} // namespace td
