/*
 * Checks a numeric output field, sets its defaults and moves it between the object and the fields
 * of a transfer message. The fields from the signal to the gain are handled by one shared pair,
 * writeFields and readFields, and the versions differ in what they put around it: the 90 version
 * adds the row and column in front, and Q700 also calls a tail step behind. The Write and Read of
 * a version must pass the same flags value and use the same tail, since fields are recognised only
 * by their order. The Q700 size and the Q700 read both start from SetDefaults.
 */
#include "compiler/blocks/TOTxAnaNumeric.h"

#include "objects/text/DTxAnaNumeric.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The range covers a signed 16-bit word. SetDefaults is the one place that applies these three
// values.
constexpr uint32_t kDefaultPositions = 5;
constexpr double kDefaultMinValue = -32768.0;
constexpr double kDefaultMaxValue = 32767.0;

} // namespace

int32_t TOTxAnaNumeric::CheckGain(DDataField& gain)
{
    // Zero is refused before the general check, with the code for a value that is too small.
    // Negative gains are not stopped here and go on to CheckRealField.
    auto* real = dynamic_cast<DDouble*>(&gain);
    if (real && real->GetValue() == 0.0)
        return kSetupTooSmall;
    return CheckRealField(gain);
}

int32_t TOTxAnaNumeric::CheckDecimals(DDataField& decimals)
{
    auto* number = dynamic_cast<DUnsigned*>(&decimals);
    const int64_t columns = GetDisplayColumns();
    // Both sides are compared as 64-bit numbers, so a large unsigned value cannot turn negative
    // and slip through. Zero decimals pass, and so does a field that is not an unsigned number.
    return number && number->GetValue() > columns ? kSetupTooLarge : 0;
}

int32_t TOTxAnaNumeric::CheckPositions(DDataField& positions)
{
    auto* number = dynamic_cast<DUnsigned*>(&positions);
    // The number has to fit on one row: with 20 columns the limits are 1 and 20. A field of
    // another type passes unchecked.
    return number ? TOSetupObject::CheckLimits(number->GetValue(), 1, GetDisplayColumns()) : 0;
}

int32_t TOTxAnaNumeric::CheckAll(DTxAnaNumeric& numeric, DDataField** failing)
{
    DDataField* failed = nullptr;
    // The order of the rows is the order in which the fields are checked. The security level takes
    // part only where the version supports it.
    int32_t code = TOSetupObject::CheckFields(
        {{&numeric.io, true, [&] { return CheckIO(numeric.io); }},
         {&numeric.man, true, [&] { return CheckMan(numeric.man); }},
         {&numeric.positions, true, [&] { return CheckPositions(numeric.positions); }},
         {&numeric.decimals, true, [&] { return CheckDecimals(numeric.decimals); }},
         {&numeric.minValue, true, [&] { return CheckMinValue(numeric.minValue); }},
         {&numeric.maxValue, true, [&] { return CheckMaxValue(numeric.maxValue); }},
         {&numeric.offset, true, [&] { return CheckOffset(numeric.offset); }},
         {&numeric.gain, true, [&] { return CheckGain(numeric.gain); }},
         {&numeric.securityLevel, IsSecurityLevelSupported(numeric.securityLevel),
          [&] { return CheckField(numeric.securityLevel); }}},
        &failed, true);
    // The rules that compare two fields run only after the single checks have passed, so decimals
    // is already held to the display's columns.
    if (code == 0) {
        if (numeric.maxValue.GetValue() < numeric.minValue.GetValue()) {
            code = kTxMinNotBelowMax;
            failed = &numeric.minValue;
        }
        // Too few positions for the decimals weigh more than the order of the limits.
        const uint32_t decimals = numeric.decimals.GetValue();
        // The number needs two positions more than its decimals: the default of 5 positions takes
        // 3 decimals, while 4 would need 6 and fail. Without decimals the rule is off, so a single
        // position is enough.
        if (decimals != 0 && numeric.positions.GetValue() < decimals + 2) {
            code = kSetupTooLarge;
            failed = &numeric.decimals;
        }
    }
    // The caller's pointer is set on every path, to null on success, so a result from an earlier
    // check cannot linger in it.
    if (failing)
        *failing = code ? failed : nullptr;
    return code;
}

void TOTxAnaNumeric::SetDefaults(DTxAnaNumeric& numeric)
{
    ClearIO(numeric.io);
    // These values are also the baseline of the Q700 size and the start of a Q700 read. Changing
    // one changes which fields count there and what an absent field comes back as.
    numeric.positions.SetValue(kDefaultPositions);
    numeric.minValue.SetValue(kDefaultMinValue);
    numeric.maxValue.SetValue(kDefaultMaxValue);
    numeric.offset.SetValue(0.0);
    numeric.gain.SetValue(1.0);
    numeric.decimals.SetValue(0);
    numeric.man.SetValue(false);
    numeric.securityLevel.SetValue(0);
    numeric.zeroFill.SetValue(false);
}

void TOTxAnaNumeric::writeFields(TxFieldWriter& fields, DTxAnaNumeric& numeric, bool flags)
{
    fields.IOText(numeric.io)
        .IOType(numeric.io)
        .Short(static_cast<int32_t>(numeric.positions.GetValue()))
        .Short(static_cast<int32_t>(numeric.decimals.GetValue()));
    // The man setting has two forms on the wire. The oldest and the 90 record use YesNo, Q700 uses
    // Flag, and the reader has to be told the same choice.
    if (flags)
        fields.Flag(numeric.man.GetValue());
    else
        fields.YesNo(numeric.man.GetValue());
    fields.Real(numeric.minValue.GetValue())
        .Real(numeric.maxValue.GetValue())
        .Real(numeric.offset.GetValue())
        .Real(numeric.gain.GetValue());
}

void TOTxAnaNumeric::readFields(TxFieldReader& fields, DTxAnaNumeric& numeric, bool flags)
{
    // The calls mirror writeFields one for one; moving one here alone would put each later value
    // into the wrong field.
    fields.IOText(numeric.io);
    fields.IOType(numeric.io);
    fields.Number(numeric.positions);
    fields.Number(numeric.decimals);
    if (flags)
        fields.Flag(numeric.man);
    else
        fields.YesNo(numeric.man);
    fields.Real(numeric.minValue);
    fields.Real(numeric.maxValue);
    fields.Real(numeric.offset);
    fields.Real(numeric.gain);
}

int32_t TOTxAnaNumeric::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    return WriteRecord<DTxAnaNumeric>(message, object, [&](TxFieldWriter& fields, DTxAnaNumeric& numeric) {
        writeFields(fields, numeric, false);
    });
}

int32_t TOTxAnaNumeric::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    // The record has no place in it, so both are set to 0 before the reading starts, whether or
    // not it then succeeds.
    row = 0;
    column = 0;
    return ReadRecord<DTxAnaNumeric>(message, object, [&](TxFieldReader& fields, DTxAnaNumeric& numeric) {
        readFields(fields, numeric, false);
        fields.Skip();
    });
}

int32_t TOTxAnaNumeric_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxAnaNumeric>(message, object, [&](TxFieldWriter& fields, DTxAnaNumeric& numeric) {
        // Position hands back the same writer, so the place goes out ahead of the shared fields.
        writeFields(fields.Position(row, column), numeric, false);
    });
}

int32_t TOTxAnaNumeric_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxAnaNumeric>(message, object, [&](TxFieldReader& fields, DTxAnaNumeric& numeric) {
        fields.Position(row, column);
        readFields(fields, numeric, false);
        fields.Skip();
    });
}

int32_t TOTxAnaNumeric_Q700::GetCompiledSize(DBase& object)
{
    // A terminal that does not compute object sizes gets 0, whatever the object holds.
    if (!GetTerminal()->ComputesObjectSizes())
        return 0;
    return AttributeSize<DTxAnaNumeric>(object, [&](TxObjectSize& size, DTxAnaNumeric& numeric) {
        // Only what differs from the defaults adds to the size. With 8 positions and 2 decimals
        // and the rest untouched, the attributes add 2 and 2, so 4; a changed minimum would add 5
        // more.
        DTxAnaNumeric defaults;
        SetDefaults(defaults);
        size.IO(numeric.io, defaults.io);
        size.Add(numeric.minValue.GetValue() != defaults.minValue.GetValue(), 5);
        size.Add(numeric.maxValue.GetValue() != defaults.maxValue.GetValue(), 5);
        size.Add(numeric.offset.GetValue() != defaults.offset.GetValue(), 5);
        size.Add(numeric.gain.GetValue() != defaults.gain.GetValue(), 5);
        size.Add(numeric.positions.GetValue() != defaults.positions.GetValue(), 2);
        size.Add(numeric.decimals.GetValue() != defaults.decimals.GetValue(), 2);
        size.Add(numeric.man.GetValue() != defaults.man.GetValue(), 2);
        // A security level the version does not support adds nothing, even when the object holds
        // one. Zero fill below follows the same rule.
        size.Add(IsSecurityLevelSupported(numeric.securityLevel) &&
                     numeric.securityLevel.GetValue() != defaults.securityLevel.GetValue(),
                 2);
        size.Add(IsZeroFillSupported(numeric.zeroFill) && numeric.zeroFill.GetValue() != defaults.zeroFill.GetValue(),
                 2);
    });
}

int32_t TOTxAnaNumeric_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxAnaNumeric>(message, object, [&](TxFieldWriter& fields, DTxAnaNumeric& numeric) {
        writeFields(fields.Position(row, column), numeric, true);
        // Whatever follows the gain comes from the tail step, which Q300 and Q700_600 define for
        // themselves; the shared fields stay the same for them.
        writeTail(fields, numeric);
    });
}

int32_t TOTxAnaNumeric_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxAnaNumeric>(message, object, [&](TxFieldReader& fields, DTxAnaNumeric& numeric) {
        // Setting the defaults first clears what the object held before, and it has to precede the
        // reading so that received values win.
        SetDefaults(numeric);
        fields.Position(row, column);
        readFields(fields, numeric, true);
        readTail(fields, numeric);
    });
}
void TOTxAnaNumeric_Q300::writeTail(TxFieldWriter& fields, DTxAnaNumeric& numeric)
{
    fields.Word(numeric.securityLevel.GetValue());
    // Zero fill goes last and only where it is supported. readTail asks the same question, which
    // keeps both sides agreed on the number of fields.
    if (IsZeroFillSupported(numeric.zeroFill))
        fields.Flag(numeric.zeroFill.GetValue());
}

void TOTxAnaNumeric_Q300::readTail(TxFieldReader& fields, DTxAnaNumeric& numeric)
{
    // The security level comes before zero fill, as writeTail sends it; swapped, each would take
    // the other's value.
    fields.Number(numeric.securityLevel);
    if (IsZeroFillSupported(numeric.zeroFill))
        fields.Flag(numeric.zeroFill);
}

void TOTxAnaNumeric_Q700_600::writeTail(TxFieldWriter& fields, DTxAnaNumeric& numeric)
{
    // This tail carries no security level, so zero fill follows the gain directly, and without
    // support for it nothing is added.
    if (IsZeroFillSupported(numeric.zeroFill))
        fields.Flag(numeric.zeroFill.GetValue());
}

void TOTxAnaNumeric_Q700_600::readTail(TxFieldReader& fields, DTxAnaNumeric& numeric)
{
    // Without support no field is consumed and zero fill keeps the default that Read has set.
    if (IsZeroFillSupported(numeric.zeroFill))
        fields.Flag(numeric.zeroFill);
}

} // namespace td
