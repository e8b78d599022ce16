/*
 * Converts a jump, whose one attribute is a block number, to and from the transfer record. The
 * root record is the number alone and the 90 record puts row and column before it; Q700 inherits
 * that writer but reads more strictly and reports a fixed size. Write and Read give 0 for an
 * object of another class.
 */
#include "compiler/blocks/TOTxJump.h"

#include "objects/text/DTxJump.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOTxJump::CheckAll(DTxJump& jump, DDataField** failing)
{
    const int32_t code = CheckBlockNo(jump.blockNo);
    if (failing)
        *failing = code ? &jump.blockNo : nullptr;
    return code;
}

void TOTxJump::SetDefaults(DTxJump& jump)
{
    jump.blockNo.SetValue(0);
}

int32_t TOTxJump::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    auto* jump = dynamic_cast<DTxJump*>(&object);
    // The && stops at a null jump, so for another class no writer is built and the result is 0.
    return jump && TxFieldWriter(message, *GetTerminal()).Short(static_cast<int32_t>(jump->blockNo.GetValue())).Ok();
}

int32_t TOTxJump::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* jump = dynamic_cast<DTxJump*>(&object);
    if (!jump)
        return 0;
    row = 0;
    column = 0;
    TxFieldReader fields(message, *GetTerminal());
    fields.Number(jump->blockNo);
    return fields.Result();
}

int32_t TOTxJump_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* jump = dynamic_cast<DTxJump*>(&object);
    return jump && TxFieldWriter(message, *GetTerminal())
                       .Position(row, column)
                       .Short(static_cast<int32_t>(jump->blockNo.GetValue()))
                       .Ok();
}

int32_t TOTxJump_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* jump = dynamic_cast<DTxJump*>(&object);
    if (!jump)
        return 0;
    TxFieldReader fields(message, *GetTerminal());
    fields.Position(row, column);
    fields.Number(jump->blockNo);
    return fields.Result();
}

int32_t TOTxJump_Q700::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    if (!terminal.ComputesObjectSizes())
        return 0;
    // The object is not looked at: the size does not depend on the block number or the place.
    return terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 6;
}

int32_t TOTxJump_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* jump = dynamic_cast<DTxJump*>(&object);
    if (!jump)
        return 0;
    SetDefaults(*jump);
    TxFieldReader fields(message, *GetTerminal());
    fields.Position(row, column);
    // The block number is the last of the three fields: when it is there, all were.
    uint32_t blockNo = 0;
    // Read straight from the message, not through fields.Number, because the code needs to know
    // whether the field was there at all.
    const bool complete = message.ReadUnsignedLong(blockNo);
    // A field that is present but empty keeps the 0 from SetDefaults and does not count as
    // missing. A number above the field's maximum breaks the record and is not stored.
    if (complete && !message.WasFieldEmpty()) {
        if (blockNo > jump->blockNo.GetMax())
            fields.Break();
        else
            jump->blockNo.SetValue(blockNo);
    }
    // Both conditions are needed: Result() covers a broken record, complete covers one that ended
    // before the block number.
    return fields.Result() && complete ? 1 : 0;
}

} // namespace td
