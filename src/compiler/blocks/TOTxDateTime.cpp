/*
 * Converts a date and time object to and from the transfer record, checks it and, for the Q700
 * record, counts its compiled size. Writers and readers alike walk the flags through wireOrder, so
 * their order in the record is set in one place; the two older records carry "Y"/"N", the Q700
 * record 1/0. Whether a security level follows is asked through a virtual method, so a derived
 * version can extend the record without its own Write or Read. An object of another class makes
 * Write and Read return 0 with the message untouched.
 */
#include "compiler/blocks/TOTxDateTime.h"

#include "objects/text/DTxDateTime.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <initializer_list>

namespace td {

namespace {

constexpr int32_t kOneOptionMustBeSelected = 1017;

// The four flags in their order on the wire: the date before the time.
std::array<DBoolean*, 4> wireOrder(DTxDateTime& dateTime)
{
    // These point into dateTime itself, so a reader that goes through the array fills the object
    // directly; the array must not outlive it.
    return {&dateTime.weekday, &dateTime.date, &dateTime.time, &dateTime.man};
}

// Hands back the writer it was given so that a caller can end the chain with Ok().
TxFieldWriter& writeYesNoFields(TxFieldWriter& fields, DTxDateTime& dateTime)
{
    for (DBoolean* field : wireOrder(dateTime))
        fields.YesNo(field->GetValue());
    return fields;
}

void readYesNoFields(TxFieldReader& fields, DTxDateTime& dateTime)
{
    for (DBoolean* field : wireOrder(dateTime))
        fields.YesNo(*field);
}

} // namespace

// Goes by weekday, time, date and man, not by the order of the record, and stops at the first
// failure, so that field is the one reported when several are bad. A caller that wants just the
// code may pass null for failing.
int32_t TOTxDateTime::CheckAll(DTxDateTime& dateTime, DDataField** failing)
{
    // Cleared before any check so that success, and the final code that belongs to no single
    // field, both leave null behind.
    if (failing)
        *failing = nullptr;
    for (DDataField* field : {static_cast<DDataField*>(&dateTime.weekday), static_cast<DDataField*>(&dateTime.time),
                              static_cast<DDataField*>(&dateTime.date), static_cast<DDataField*>(&dateTime.man)}) {
        if (const int32_t code = CheckField(*field)) {
            if (failing)
                *failing = field;
            return code;
        }
    }
    if (IsSecurityLevelSupported(dateTime.securityLevel)) {
        if (const int32_t code = CheckField(dateTime.securityLevel)) {
            if (failing)
                *failing = &dateTime.securityLevel;
            return code;
        }
    }
    // Man does not count as something shown: man alone still gives 1017, while weekday alone
    // passes.
    const bool shows = dateTime.weekday.GetValue() || dateTime.time.GetValue() || dateTime.date.GetValue();
    return shows ? 0 : kOneOptionMustBeSelected;
}

void TOTxDateTime::SetDefaults(DTxDateTime& dateTime)
{
    dateTime.weekday.SetValue(false);
    dateTime.time.SetValue(true);
    dateTime.date.SetValue(false);
    dateTime.man.SetValue(false);
    dateTime.securityLevel.SetValue(0);
}

int32_t TOTxDateTime::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    return writeYesNoFields(fields, *dateTime).Ok();
}

int32_t TOTxDateTime::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    // This record carries no place, so the caller gets 0 and 0 instead of whatever the variables
    // held.
    row = 0;
    column = 0;
    TxFieldReader fields(message, *GetTerminal());
    readYesNoFields(fields, *dateTime);
    // Has to follow the flags it depends on. It runs before the result is taken, so the width is
    // brought up to date even when the reading failed.
    dateTime->UpdateWidth();
    return fields.Result();
}

int32_t TOTxDateTime_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    return writeYesNoFields(fields.Position(row, column), *dateTime).Ok();
}

int32_t TOTxDateTime_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    TxFieldReader fields(message, *GetTerminal());
    // The place opens the record and must be taken off first, or the row would be read as the
    // weekday flag.
    fields.Position(row, column);
    readYesNoFields(fields, *dateTime);
    dateTime->UpdateWidth();
    return fields.Result();
}

int32_t TOTxDateTime_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    if (!terminal.ComputesObjectSizes())
        return 0;
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return TxObjectSize(terminal, 0, 0).Total();
    // The yardstick is a newly constructed object, not the outcome of SetDefaults. Each attribute
    // that differs from it adds 2, so an object with two changed flags counts 4 on top of what the
    // place and the object itself take.
    const DTxDateTime fresh;
    TxObjectSize size(terminal, dateTime->GetRow(), dateTime->GetColumn());
    size.Add(dateTime->weekday.GetValue() != fresh.weekday.GetValue(), 2);
    size.Add(dateTime->time.GetValue() != fresh.time.GetValue(), 2);
    size.Add(dateTime->date.GetValue() != fresh.date.GetValue(), 2);
    size.Add(dateTime->man.GetValue() != fresh.man.GetValue(), 2);
    size.Add(IsSecurityLevelSupported(dateTime->securityLevel) && dateTime->securityLevel.GetValue() != fresh.securityLevel.GetValue(), 2);
    return size.Total();
}

int32_t TOTxDateTime_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    fields.Position(row, column);
    for (DBoolean* field : wireOrder(*dateTime))
        fields.Flag(field->GetValue());
    // Write and Read must ask the same question here; otherwise the reader would expect a field
    // that was not sent, or leave one behind.
    if (IsSecurityLevelSupported(dateTime->securityLevel))
        fields.Word(dateTime->securityLevel.GetValue());
    return fields.Ok();
}

int32_t TOTxDateTime_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* dateTime = dynamic_cast<DTxDateTime*>(&object);
    if (!dateTime)
        return 0;
    // Comes before the reading so that a field the record does not fill ends up with a known
    // value; where no security level is sent, it becomes 0 instead of keeping the object's earlier
    // one.
    SetDefaults(*dateTime);
    TxFieldReader fields(message, *GetTerminal());
    fields.Position(row, column);
    for (DBoolean* field : wireOrder(*dateTime))
        fields.Flag(*field);
    if (IsSecurityLevelSupported(dateTime->securityLevel))
        fields.Number(dateTime->securityLevel);
    dateTime->UpdateWidth();
    return fields.Result();
}

} // namespace td
