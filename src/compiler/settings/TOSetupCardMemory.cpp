/*
 * Checks a memory card's settings, gives their defaults and moves them to and from a record of
 * four numbers. Put and Get go through ForwardRecord, which is handed the writer or the reader as
 * a member pointer. Both work by position, so a change to the field order in one needs the same
 * change in the other. Small code functions translate between the settings and the record's
 * numbers.
 */
#include "compiler/settings/TOSetupCardMemory.h"

#include "setup/DSetupCardMemory.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The same code goes out for 4 MB and 8 MB cards, so the size cannot be told from it; the byte
// count in the next field decides.
constexpr int32_t kDeviceCode = 0x3D3D;
constexpr uint32_t kEightMegabytes = 8388608;

} // namespace

int32_t TOSetupCardMemory::Put(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardMemory::WriteCardRecord, message, object);
}

int32_t TOSetupCardMemory::Get(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardMemory::ReadCardRecord, message, object);
}

int32_t TOSetupCardMemory::CheckAll(DSetupCardMemory& card, DDataField** field)
{
    // The lambdas call the virtual checks, so a derived version can change one limit and keep this
    // order.
    return CheckFields(
        {
            {&card.use, true, [&] { return CheckUse(card.use); }},
            {&card.manufacturer, true, [&] { return CheckManufacturer(card.manufacturer); }},
            {&card.size, true, [&] { return CheckSize(card.size); }},
        },
        field);
}

int32_t TOSetupCardMemory::CheckSize(DEnumerated& size)
{
    return CheckChoice(size, DSetupCardMemory::Size4MB, DSetupCardMemory::Size8MB);
}

int32_t TOSetupCardMemory::CheckManufacturer(DEnumerated& maker)
{
    // Both bounds are the same enumerator, which leaves one accepted value.
    return CheckChoice(maker, DSetupCardMemory::MakerAMD, DSetupCardMemory::MakerAMD);
}

int32_t TOSetupCardMemory::CheckUse(DEnumerated& use)
{
    return CheckChoice(use, DSetupCardMemory::UseMemExp, DSetupCardMemory::UseBackup);
}

void TOSetupCardMemory::SetDefaults(DSetupCardMemory& card)
{
    card.use.SetValue(DSetupCardMemory::UseBackup);
    card.manufacturer.SetValue(DSetupCardMemory::MakerAMD);
    card.size.SetValue(DSetupCardMemory::Size4MB);
}

int32_t TOSetupCardMemory::WriteCardRecord(TransferMessage& message, DSetupCardMemory& card)
{
    // The chain stops at the first field that does not fit; later ones are not tried.
    return message.AddShort(UseToCode(card.use)) && message.AddShort(ManufacturerToCode(card.manufacturer)) &&
                   message.AddShort(DeviceCode(card.manufacturer, card.size)) &&
                   message.AddUnsigned(card.GetSizeBytes())
               ? 1
               : 0;
}

int32_t TOSetupCardMemory::ReadCardRecord(TransferMessage& message, DSetupCardMemory& card)
{
    int32_t code = 0;
    // The read comes first in the condition, so an empty field is still consumed and the next read
    // stays in step.
    if (message.ReadInt(code) && !message.WasFieldEmpty())
        UseFromCode(code, card.use);
    if (message.ReadInt(code) && !message.WasFieldEmpty())
        ManufacturerFromCode(code, card.manufacturer);
    int32_t device = 0;
    const bool deviceRead = message.ReadInt(device) && !message.WasFieldEmpty();
    uint32_t bytes = 0;
    const bool bytesRead = message.ReadUnsigned(bytes) && !message.WasFieldEmpty();
    // Either field is enough to set maker and size; with both empty the two settings stay as they
    // were.
    if (deviceRead || bytesRead)
        SizeFromDeviceCode(device, bytes, card.manufacturer, card.size);
    return 1;
}

int32_t TOSetupCardMemory::UseToCode(DEnumerated& use)
{
    // A value outside the list goes out as 2 and so comes back as backup.
    return use.GetValue() == DSetupCardMemory::UseMemExp ? 1 : 2;
}

void TOSetupCardMemory::ManufacturerFromCode(int32_t, DEnumerated& maker)
{
    maker.SetValue(DSetupCardMemory::MakerAMD);
}

void TOSetupCardMemory::UseFromCode(int32_t code, DEnumerated& use)
{
    use.SetValue(code == 1 ? DSetupCardMemory::UseMemExp : DSetupCardMemory::UseBackup);
}

int32_t TOSetupCardMemory::DeviceCode(DEnumerated&, DEnumerated&)
{
    return kDeviceCode;
}

void TOSetupCardMemory::SizeFromDeviceCode(int32_t, uint32_t bytes, DEnumerated& maker, DEnumerated& size)
{
    maker.SetValue(DSetupCardMemory::MakerAMD);
    // 8388608 is 8 * 1024 * 1024; a count of 4194304, like any other number, gives 4 MB.
    size.SetValue(bytes == kEightMegabytes ? DSetupCardMemory::Size8MB : DSetupCardMemory::Size4MB);
}

} // namespace td
