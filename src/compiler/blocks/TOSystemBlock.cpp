#include "compiler/blocks/TOSystemBlock.h"

#include "objects/blocks/DSystemBlock.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kInvalidBlockNo = 1048;

} // namespace

int32_t TOSystemBlock::CheckNo(DUnsigned& blockNo)
{
    return GetTerminal()->IsSystemBlockNo(static_cast<int32_t>(blockNo.GetValue())) ? 0 : kInvalidBlockNo;
}

void TOSystemBlock::SetDefaults(DSystemBlock& block)
{
    resetHeader(block);
}

} // namespace td
