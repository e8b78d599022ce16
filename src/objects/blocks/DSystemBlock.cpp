/*
 * Builds and checks system blocks, whose defaults and check come from the system block converter
 * of the current terminal. Both constructors apply these defaults on top of those of the base
 * block.
 */
#include "objects/blocks/DSystemBlock.h"

#include "compiler/blocks/TOSystemBlock.h"
#include "core/ReportCheckResult.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"

namespace td {

namespace {

struct SystemBlockName {
    int32_t blockNo;
    uint32_t nameId;
};

constexpr SystemBlockName kNames[] = {
    {990, 17108}, {991, 17109}, {993, 14410}, {997, 14411}, {998, 14412}, {999, 17106},
};

} // namespace

DSystemBlock::DSystemBlock()
{
    applySystemDefaults();
}

DSystemBlock::DSystemBlock(int32_t blockNo) : DBlock(blockNo)
{
    applySystemDefaults();
    // The number is set again after the defaults, so that it holds whatever number the converter
    // may have put in.
    SetNo(blockNo);
    for (const SystemBlockName& entry : kNames) {
        if (entry.blockNo == blockNo)
            name.SetText(AnsiToOem(LoadResString(entry.nameId)));
    }
}

// ---- checks and converter questions ------------------------------------------------------

void DSystemBlock::applySystemDefaults()
{
    if (auto* converter = GetFamilyConverter<TOSystemBlock>(kTypeId))
        converter->SetDefaults(*this);
}

bool DSystemBlock::Check(DBase*)
{
    auto* converter = GetFamilyConverter<TOSystemBlock>(kTypeId);
    // A missing converter counts as a failed check and is reported like one.
    return ReportCheckResult(*this, converter && CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

} // namespace td
