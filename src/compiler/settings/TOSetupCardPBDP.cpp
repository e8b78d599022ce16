/*
 * Checks a fieldbus card's I/O area size and carries the card's two settings in a three-field
 * record. Put and Get pass the writer or reader to ForwardRecord, and both must agree on the field
 * order, including the constant first field.
 */
#include "compiler/settings/TOSetupCardPBDP.h"

#include "setup/DSetupCardPBDP.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOSetupCardPBDP::Put(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardPBDP::WriteCardRecord, message, object);
}

int32_t TOSetupCardPBDP::Get(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardPBDP::ReadCardRecord, message, object);
}

int32_t TOSetupCardPBDP::CheckAll(DSetupCardPBDP& card, DDataField** field)
{
    return CheckFields({{&card.ioAreaSize, true, [&] { return CheckIOAreaSize(card.ioAreaSize); }}}, field);
}

int32_t TOSetupCardPBDP::CheckIOAreaSize(DUnsigned& size)
{
    // Both ends are included: 1 and 200 pass, 0 and 201 give kSetupEntryNotValid.
    return size.GetValue() >= 1 && size.GetValue() <= 200 ? 0 : kSetupEntryNotValid;
}

void TOSetupCardPBDP::SetDefaults(DSetupCardPBDP& card)
{
    card.ioAreaSize.SetValue(32);
    card.eightBitDevsPerByte.SetValue(true);
}

int32_t TOSetupCardPBDP::WriteCardRecord(TransferMessage& message, DSetupCardPBDP& card)
{
    return message.AddWord(0) && message.AddWord(card.ioAreaSize.GetValue()) &&
                   message.AddShort(card.eightBitDevsPerByte.GetValue() ? 1 : 0)
               ? 1
               : 0;
}

int32_t TOSetupCardPBDP::ReadCardRecord(TransferMessage& message, DSetupCardPBDP& card)
{
    uint32_t number = 0;
    // Steps over the constant first field; its value is overwritten by the next read. Without this
    // call the area size would be taken from the wrong field.
    message.ReadUnsigned(number);
    if (message.ReadUnsigned(number) && !message.WasFieldEmpty())
        card.ioAreaSize.SetValue(number);
    int32_t flag = 0;
    if (message.ReadInt(flag) && !message.WasFieldEmpty())
        card.eightBitDevsPerByte.SetValue(flag != 0);
    return 1;
}

} // namespace td
