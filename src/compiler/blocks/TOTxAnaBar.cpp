/*
 * Checks a character bar, fills in its defaults and moves it between the object and the fields of
 * a transfer message. One shared writer and reader handle the oldest record, and the 90 version
 * puts the row and column in front of it; the Q700 version sends the direction ahead of the
 * positions and so spells out its own order. Each Read fills the bar with the read defaults and
 * then lays the received fields over them, and the Q700 size is counted against those same
 * defaults. A change of field order must be made in the matching Write and Read together.
 */
#include "compiler/blocks/TOTxAnaBar.h"

#include "objects/text/DTxAnaBar.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <utility>

namespace td {

namespace {

// The scaling fields in their order on the wire.
std::array<DDouble*, 4> scaling(DTxAnaBar& bar)
{
    // The pointers reach into the given bar and hold only while it lives. Writer, reader and size
    // walk this one list, so a reorder here moves the fields in both directions at once.
    return {&bar.minValue, &bar.maxValue, &bar.offset, &bar.gain};
}

TxFieldWriter& writeScaling(TxFieldWriter& fields, DTxAnaBar& bar)
{
    for (DDouble* field : scaling(bar))
        fields.Real(field->GetValue());
    // Handing the writer back lets the oldest record append its direction to the same chain.
    return fields;
}

void readScaling(TxFieldReader& fields, DTxAnaBar& bar)
{
    for (DDouble* field : scaling(bar))
        fields.Real(*field);
}

void readDirection(TxFieldReader& fields, DTxAnaBar& bar)
{
    uint32_t code = 0;
    // The code passes through a local because the wire holds 1 or 0 while the field holds kLeft or
    // kRight. A failed read or an empty field leaves the direction alone, so the kRight from the
    // read defaults stays.
    if (fields.Message().ReadUnsignedLong(code) && !fields.Message().WasFieldEmpty())
        TOTxAnaBar::SetDirectionFromCode(static_cast<int32_t>(code), bar.direction);
}

// The fields of the oldest record, after the place where the record has one.
int32_t writeOldestFields(TxFieldWriter& fields, DTxAnaBar& bar)
{
    fields.IOText(bar.io).IOType(bar.io).Short(static_cast<int32_t>(bar.positions.GetValue()));
    return writeScaling(fields, bar).Short(TOTxAnaBar::GetDirectionCode(bar.direction.GetValue())).Ok();
}

void readOldestFields(TxFieldReader& fields, DTxAnaBar& bar)
{
    fields.IOText(bar.io);
    fields.IOType(bar.io);
    fields.Number(bar.positions);
    readScaling(fields, bar);
    readDirection(fields, bar);
}

} // namespace

uint32_t TOTxAnaBar::GetDefaultPositions()
{
    return static_cast<uint32_t>(GetDisplayColumns());
}

int32_t TOTxAnaBar::CheckAll(DTxAnaBar& bar, DDataField** failing)
{
    // The checks of all supported fields run while this table is built; the loop below then takes
    // the first nonzero code, so the order of the rows decides which field is reported. An
    // unsupported field counts as passed.
    const std::pair<DDataField*, int32_t> checks[] = {
        {&bar.io, IsIOSupported(bar.io) ? CheckWordIO(bar.io) : 0},
        {&bar.positions, IsPositionsSupported(bar.positions) ? CheckPositions(bar.positions) : 0},
        {&bar.minValue, IsMinValueSupported(bar.minValue) ? CheckMinValue(bar.minValue) : 0},
        {&bar.maxValue, IsMaxValueSupported(bar.maxValue) ? CheckMaxValue(bar.maxValue) : 0},
        {&bar.offset, IsOffsetSupported(bar.offset) ? CheckOffset(bar.offset) : 0},
        {&bar.gain, IsGainSupported(bar.gain) ? CheckGain(bar.gain) : 0},
        {&bar.direction, IsDirectionSupported(bar.direction) ? CheckDirection(bar.direction) : 0},
    };
    if (failing)
        *failing = nullptr;
    for (const auto& [field, code] : checks) {
        if (code) {
            if (failing)
                *failing = field;
            return code;
        }
    }
    // Reached only when the fields have passed one by one. A minimum of 100 with a maximum of 50
    // fails here, while 50 with 50 passes.
    if (bar.maxValue.GetValue() < bar.minValue.GetValue()) {
        if (failing)
            *failing = &bar.minValue;
        return kTxMinNotBelowMax;
    }
    return 0;
}

int32_t TOTxAnaBar::CheckDirection(DDataField& direction)
{
    // A field that is not an enumeration counts as 0, which matches neither direction and is
    // refused.
    auto* choice = dynamic_cast<DEnumerated*>(&direction);
    const int32_t value = choice ? choice->GetValue() : 0;
    return value == DTxAnaBar::kLeft || value == DTxAnaBar::kRight ? 0 : kSetupEntryNotValid;
}

int32_t TOTxAnaBar::CheckGain(DDataField& gain)
{
    // Only an exact zero is caught here; 0.001, or a field of another type, goes on to the general
    // real check.
    auto* real = dynamic_cast<DDouble*>(&gain);
    return real && real->GetValue() == 0.0 ? kSetupTooSmall : CheckRealField(gain);
}

int32_t TOTxAnaBar::CheckPositions(DDataField& positions)
{
    auto* number = dynamic_cast<DUnsigned*>(&positions);
    const int64_t value = number ? number->GetValue() : 0;
    if (value == 0)
        return kSetupTooSmall;
    // The limit is the whole text area, not one row: a display of 20 columns and 4 rows accepts 80
    // positions and refuses 81. The product is taken in 64 bits so that it cannot overflow.
    return value > int64_t(GetDisplayColumns()) * GetDisplayRows() ? kSetupTooLarge : 0;
}

void TOTxAnaBar::SetDefaults(DTxAnaBar& bar)
{
    ClearIO(bar.io);
    // The length comes from a virtual call, so Q300 gets its 20 here and, through SetReadDefaults,
    // in its reads and sizes too.
    bar.positions.SetValue(GetDefaultPositions());
    bar.minValue.SetValue(0.0);
    bar.maxValue.SetValue(100.0);
    bar.offset.SetValue(0.0);
    bar.gain.SetValue(1.0);
    bar.direction.SetValue(DTxAnaBar::kRight);
}

void TOTxAnaBar::SetReadDefaults(DTxAnaBar& bar)
{
    SetDefaults(bar);
    bar.maxValue.SetValue(32767.0);
    bar.minValue.SetValue(-32768.0);
}

int32_t TOTxAnaBar::GetDirectionCode(int32_t direction)
{
    return direction == DTxAnaBar::kLeft ? 1 : 0;
}

void TOTxAnaBar::SetDirectionFromCode(int32_t code, DEnumerated& direction)
{
    direction.SetValue(code == 1 ? DTxAnaBar::kLeft : DTxAnaBar::kRight);
}

int32_t TOTxAnaBar::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    return writeOldestFields(fields, *bar);
}

int32_t TOTxAnaBar::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    SetReadDefaults(*bar);
    // The oldest record carries no place, so the caller gets 0 and 0 instead of whatever the
    // variables held.
    row = 0;
    column = 0;
    TxFieldReader fields(message, *GetTerminal());
    readOldestFields(fields, *bar);
    return fields.Result();
}

int32_t TOTxAnaBar_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    return writeOldestFields(fields.Position(row, column), *bar);
}

int32_t TOTxAnaBar_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    // The defaults must go in before the first field is read, or they would overwrite received
    // values.
    SetReadDefaults(*bar);
    TxFieldReader fields(message, *GetTerminal());
    fields.Position(row, column);
    readOldestFields(fields, *bar);
    return fields.Result();
}

int32_t TOTxAnaBar_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return TxObjectSize(terminal, 0, 0).Total();
    // This is the bar a read starts from, so an attribute counts only where it differs. A bar left
    // as SetDefaults made it, 0 to 100, differs in both limits, and its scaling adds 5 twice, 10
    // in all.
    DTxAnaBar fresh;
    SetReadDefaults(fresh);
    TxObjectSize size(terminal, bar->GetRow(), bar->GetColumn());
    size.IO(bar->io, fresh.io);
    size.Add(bar->direction.GetValue() != fresh.direction.GetValue(), 2);
    size.Add(bar->positions.GetValue() != fresh.positions.GetValue(), 2);
    const std::array<DDouble*, 4> mine = scaling(*bar);
    const std::array<DDouble*, 4> defaults = scaling(fresh);
    for (size_t n = 0; n < mine.size(); ++n)
        size.Add(mine[n]->GetValue() != defaults[n]->GetValue(), 5);
    return size.Total();
}

int32_t TOTxAnaBar_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    fields.Position(row, column)
        .IOText(bar->io)
        .IOType(bar->io)
        .Short(GetDirectionCode(bar->direction.GetValue()))
        .Short(static_cast<int32_t>(bar->positions.GetValue()));
    return writeScaling(fields, *bar).Ok();
}

int32_t TOTxAnaBar_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* bar = dynamic_cast<DTxAnaBar*>(&object);
    if (!bar)
        return 0;
    SetReadDefaults(*bar);
    TxFieldReader fields(message, *GetTerminal());
    fields.Position(row, column);
    fields.IOText(bar->io);
    fields.IOType(bar->io);
    // The direction code is taken straight from the message at its current place, so this call
    // must stay between the type and the positions, as in Write.
    readDirection(fields, *bar);
    fields.Number(bar->positions);
    readScaling(fields, *bar);
    return fields.Result();
}

} // namespace td
