/*
 * Checks the disk settings field by field, fills in their defaults, and answers the write and read
 * steps with a type test alone, leaving the message untouched.
 */
#include "compiler/settings/TOSetupDisk.h"

#include "setup/DSetupDisk.h"

namespace td {

int32_t TOSetupDisk::CheckAll(DSetupDisk& disk, DDataField** field)
{
    return CheckFields(
        {
            {&disk.size, true, [&] { return CheckSize(disk.size); }},
            {&disk.extension, true, [&] { return CheckExtension(disk.extension); }},
            {&disk.separator, true, [&] { return CheckSeparator(disk.separator); }},
        },
        field);
}

void TOSetupDisk::SetDefaults(DSetupDisk& disk)
{
    disk.size.SetValue(128);
    disk.extension.SetText("SKV");
    disk.separator.SetValue(';');
}

int32_t TOSetupDisk::WriteDisk(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupDisk*>(&object) ? 1 : 0;
}

int32_t TOSetupDisk::ReadDisk(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupDisk*>(&object) ? 1 : 0;
}

// Replaces the base check, which accepts any size; CheckAll reaches this range through the virtual
// call. The default of 128 sits on the lower bound.
int32_t TOSetupDisk_Q300::CheckSize(DUnsigned& size) { return CheckLimits(size.GetValue(), 128, 2048); }

} // namespace td
