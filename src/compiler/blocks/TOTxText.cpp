/*
 * Checks, defaults, sizes and transfers string text objects for a chain of terminal versions. The
 * write and read methods hand a lambda to the shared record helpers, and the lambda lists the
 * fields in record order. The two oldest layouts share one field list, the later one adding only
 * the place in front, while the newest layout has its own order. Versions vary the rest through
 * virtual hooks for the position limit and the security level, so a change to a hook reaches
 * checks, sizes and records together.
 */
#include "compiler/blocks/TOTxText.h"

#include "objects/text/DTxText.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr uint32_t kDefaultPositions = 8;

} // namespace

// A display of 40 columns and 4 rows allows 160 positions; later versions override this with 30 or
// with the columns alone.
int32_t TOTxText::maxPositions()
{
    return GetDisplayColumns() * GetDisplayRows();
}

int32_t TOTxText::CheckPositions(DDataField& positions)
{
    auto* number = dynamic_cast<DUnsigned*>(&positions);
    return number ? TOSetupObject::CheckLimits(number->GetValue(), 1, maxPositions()) : 0;
}

int32_t TOTxText::CheckAll(DTxText& text, DDataField** failing)
{
    // Cleared first so that no field left from an earlier check is taken for a failing one.
    if (failing)
        *failing = nullptr;
    return TOSetupObject::CheckFields({{&text.io, true, [&] { return CheckIO(text.io); }},
                                       {&text.positions, true, [&] { return CheckPositions(text.positions); }},
                                       {&text.man, true, [&] { return CheckField(text.man); }},
                                       {&text.securityLevel, IsSecurityLevelSupported(text.securityLevel),
                                        [&] { return CheckField(text.securityLevel); }}},
                                      failing);
}

void TOTxText::SetDefaults(DTxText& text)
{
    ClearIO(text.io);
    text.positions.SetValue(kDefaultPositions);
    text.man.SetValue(false);
    text.securityLevel.SetValue(0);
}

// The IO is split: its text opens the list and its type closes it, with Positions and Man between.
// readFields has to keep the same order.
void TOTxText::writeFields(TxFieldWriter& fields, DTxText& text)
{
    fields.IOText(text.io)
        .Short(static_cast<int32_t>(text.positions.GetValue()))
        .YesNo(text.man.GetValue())
        .IOType(text.io);
}

void TOTxText::readFields(TxFieldReader& fields, DTxText& text)
{
    fields.IOText(text.io);
    fields.Number(text.positions);
    fields.YesNo(text.man);
    fields.IOType(text.io);
}

int32_t TOTxText::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    return WriteRecord<DTxText>(message, object, [&](TxFieldWriter& fields, DTxText& text) { writeFields(fields, text); });
}

int32_t TOTxText::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    // The oldest record has no place, so the caller gets 0 and 0 rather than stale values.
    row = 0;
    column = 0;
    return ReadRecord<DTxText>(message, object, [&](TxFieldReader& fields, DTxText& text) { readFields(fields, text); });
}

int32_t TOTxText_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxText>(message, object, [&](TxFieldWriter& fields, DTxText& text) {
        // Position adds row and column first and returns the writer, which then takes the oldest
        // record's fields.
        writeFields(fields.Position(row, column), text);
    });
}

int32_t TOTxText_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxText>(message, object, [&](TxFieldReader& fields, DTxText& text) {
        fields.Position(row, column);
        readFields(fields, text);
    });
}

int32_t TOTxText_Q700::GetCompiledSize(DBase& object)
{
    return AttributeSize<DTxText>(object, [&](TxObjectSize& size, DTxText& text) {
        // The comparison object is filled by the virtual SetDefaults, so a version with other
        // defaults is measured against its own. Positions 12 instead of 8 together with Man set
        // add 2 + 2 = 4 to the IO's share.
        DTxText defaults;
        SetDefaults(defaults);
        size.IO(text.io, defaults.io);
        size.Add(text.positions.GetValue() != defaults.positions.GetValue(), 2);
        size.Add(text.man.GetValue() != defaults.man.GetValue(), 2);
        size.Add(IsSecurityLevelSupported(text.securityLevel) &&
                     text.securityLevel.GetValue() != defaults.securityLevel.GetValue(),
                 2);
    });
}

int32_t TOTxText_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxText>(message, object, [&](TxFieldWriter& fields, DTxText& text) {
        fields.Position(row, column)
            .IOText(text.io)
            .IOType(text.io)
            .Short(static_cast<int32_t>(text.positions.GetValue()))
            .Flag(text.man.GetValue());
        // The reader asks the same hook, which keeps the field counts of both directions equal.
        if (sendsSecurityLevel())
            fields.Word(text.securityLevel.GetValue());
    });
}

int32_t TOTxText_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxText>(message, object, [&](TxFieldReader& fields, DTxText& text) {
        // Must come before the fields: whatever the record leaves empty or does not carry, such as
        // the security level, then holds its default instead of the object's previous value.
        SetDefaults(text);
        fields.Position(row, column);
        fields.IOText(text.io);
        fields.IOType(text.io);
        fields.Number(text.positions);
        fields.Flag(text.man);
        if (sendsSecurityLevel())
            fields.Number(text.securityLevel);
    });
}

} // namespace td
