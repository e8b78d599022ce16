/*
 * Checks and empties the index registers of a settings object, walking from register 0 up to one
 * clamped count, while the write and read calls just report whether the object holds index
 * settings.
 */
#include "compiler/settings/TOSetupIndex.h"

#include "setup/DSetupIndex.h"

#include <algorithm>
#include <string>

namespace td {

namespace {

// The registers of the object the model has.
int32_t registersOf(TOSetupIndex& rules)
{
    // The clamp keeps a model's count from running past the registers array; a negative count
    // gives no loop at all.
    return std::clamp(rules.GetRegisterCount(), 0, DSetupIndex::kRegisters);
}

} // namespace

int32_t TOSetupIndex::WriteIndex(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupIndex*>(&object) ? 1 : 0;
}

int32_t TOSetupIndex::ReadIndex(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupIndex*>(&object) ? 1 : 0;
}

bool TOSetupIndex::IsRegisterSupported(DIOValue&, int32_t index)
{
    // The cast wraps: 65536 counts as register 0, while -1 becomes 65535 and is refused.
    return int32_t(uint16_t(index)) < GetRegisterCount();
}

int32_t TOSetupIndex::CheckAll(DSetupIndex& index, DDataField** field)
{
    for (int32_t n = 0; n < registersOf(*this); ++n) {
        if (const int32_t code = CheckRegister(index.registers[size_t(n)])) {
            if (field)
                *field = &index.registers[size_t(n)];
            return code;
        }
    }
    return 0;
}

void TOSetupIndex::SetDefaults(DSetupIndex& index)
{
    for (int32_t n = 0; n < registersOf(*this); ++n)
        index.registers[size_t(n)].SetText(std::string());
}

} // namespace td
