/*
 * Converts analog numerics between the object model and the transfer record, checks their fields
 * and gives their compiled size. Put and Get test the object's type and hand over to the virtual
 * Write and Read, so a version class can supply its own record behind the same entry points. The
 * fields the versions share go through writeCommonFields and CommonFields, which must keep one
 * field order; Q700 and Q300 then add trailing fields, with or without colours. Reading collects
 * and checks the values first and stores them once the reader accepts the record, so a refused one
 * leaves the object alone.
 */
#include "compiler/graphics/TOGrAnaNumeric.h"

#include "compiler/blocks/TOTxObject.h"
#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kAnaNumericRootSize = 30;
constexpr int32_t kAnaNumericNotApplicable = 1001;

// The cast is unchecked: the caller must already know that the object is an analog numeric. Put
// and Get establish that with dynamic_cast; CheckAll, SetDefaults, Write and Read rely on it.
DGrAnaNumeric& numericOf(DBase& object)
{
    return static_cast<DGrAnaNumeric&>(object);
}

// The fields of the record every generation carries, in record order; each starts as the
// object holds it, so that a reader keeping empty fields leaves them.
struct CommonFields {
    // Integers stay in 64 bits until Apply, so that a value too large for its field can still be
    // seen and refused by the range checks in Read before a cast cuts it down.
    int64_t x;
    int64_t y;
    // The constructor does not load the signal from the object; it starts default-constructed and
    // holds what Read finds.
    TypedIOField io;
    double minValue;
    double maxValue;
    double offset;
    double gain;
    int64_t positions;
    int64_t decimals;
    int64_t man;
    int64_t center;
    int64_t zeroFill;
    int64_t fontIndex;
    int64_t frame;

    CommonFields(Terminal& terminal, DGrAnaNumeric& number)
        : x(number.GetX()), y(number.GetY()), minValue(number.minValue.GetValue()),
          maxValue(number.maxValue.GetValue()), offset(number.offset.GetValue()), gain(number.gain.GetValue()),
          positions(number.positions.GetValue()), decimals(number.decimals.GetValue()),
          man(number.man.GetValue() ? 1 : 0), center(number.adjust.GetValue() == kAdjustCenter ? 1 : 0),
          zeroFill(number.zeroFill.GetValue() ? 1 : 0), fontIndex(FontIndexOf(terminal, number)),
          frame(number.frame.GetValue())
    {
    }

    // The order must match writeCommonFields field by field; swapping two fields here alone would
    // put one value in the other's place.
    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        reader.Real(minValue).Real(maxValue).Real(offset).Real(gain);
        reader.Word(positions).Word(decimals).Short(man).Short(center).Short(zeroFill).Short(fontIndex).Short(frame);
        // Apply narrows the position, the digit counts and the frame with plain casts, so they are
        // checked here, ahead of the caller's Accept. The flags need no range, as Apply compares
        // them instead of casting.
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireUnsigned(positions);
        reader.RequireUnsigned(decimals);
        reader.RequireInteger(fontIndex);
        reader.RequireUnsigned(frame);
    }

    void Apply(Terminal& terminal, DGrAnaNumeric& number) const
    {
        number.SetX(static_cast<int32_t>(x));
        number.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, number.io);
        number.minValue.SetValue(minValue);
        number.maxValue.SetValue(maxValue);
        number.offset.SetValue(offset);
        number.gain.SetValue(gain);
        number.positions.SetValue(static_cast<uint32_t>(positions));
        number.decimals.SetValue(static_cast<uint32_t>(decimals));
        number.man.SetValue(man != 0);
        // Only 1 means centred and every other value gives Right, whereas man and zeroFill count
        // any nonzero value as set: a 2 gives Right here but true for the other two.
        number.adjust.SetValue(center == 1 ? kAdjustCenter : kAdjustRight);
        number.zeroFill.SetValue(zeroFill != 0);
        SetFontOfIndex(terminal, number, fontIndex);
        number.frame.SetValue(static_cast<int32_t>(frame));
    }
};

bool writeCommonFields(TransferMessage& message, Terminal& terminal, DGrAnaNumeric& number)
{
    return message.AddShort(number.GetX()) && message.AddShort(number.GetY())
           && WriteTypedIO(message, terminal, number.io) && message.AddReal(number.minValue.GetValue())
           && message.AddReal(number.maxValue.GetValue()) && message.AddReal(number.offset.GetValue())
           && message.AddReal(number.gain.GetValue()) && message.AddShort(static_cast<int32_t>(number.positions.GetValue()))
           && message.AddShort(static_cast<int32_t>(number.decimals.GetValue()))
           && message.AddShort(number.man.GetValue() ? 1 : 0)
           && message.AddShort(number.adjust.GetValue() == kAdjustCenter ? 1 : 0)
           && message.AddShort(number.zeroFill.GetValue() ? 1 : 0) && message.AddShort(FontIndexOf(terminal, number))
           && message.AddShort(number.frame.GetValue());
}

} // namespace

int32_t TOGrAnaNumeric::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaNumeric*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaNumeric::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaNumeric*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAnaNumeric::GetCompiledSize(DBase&)
{
    // The root's size is a constant: neither the field values nor the object's type is looked at.
    return kAnaNumericRootSize;
}

int32_t TOGrAnaNumeric::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaNumeric& number = numericOf(object);
    int32_t code = 0;
    // Each result goes into code inside the condition, so the code returned is that of the first
    // field to fail; the checks after it do not run.
    if (FailsWith(code = CheckIOField(number.io), number.io, failing)
        || FailsWith(code = CheckOffset(number.offset), number.offset, failing)
        || FailsWith(code = CheckGain(number.gain), number.gain, failing)
        || FailsWith(code = CheckMinValue(number.minValue), number.minValue, failing)
        || FailsWith(code = CheckMaxValue(number.maxValue), number.maxValue, failing)
        || FailsWith(code = CheckFrame(number.frame), number.frame, failing))
        return code;
    // The root answers false for both colours, which keeps its own colour checks out of this path;
    // Q700 answers by whether the terminal has a colour display.
    if (IsTextColorSupported(number.textColor)
        && FailsWith(code = CheckTextColor(number.textColor), number.textColor, failing))
        return code;
    if (IsBgColorSupported(number.bgColor) && FailsWith(code = CheckBgColor(number.bgColor), number.bgColor, failing))
        return code;
    if (number.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), number.securityLevel), number.securityLevel, failing))
        return code;
    // Compared last, once both limits have passed their own checks. Equal limits pass: 5 to 5
    // gives 0, while 6 to 5 gives kMinAboveMax on the minimum.
    const bool inverted = number.minValue.GetValue() > number.maxValue.GetValue();
    return inverted && FailsWith(kMinAboveMax, number.minValue, failing) ? kMinAboveMax : 0;
}

int32_t TOGrAnaNumeric::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAnaNumeric::CheckBgColor(DDataField&)
{
    return kAnaNumericNotApplicable;
}

int32_t TOGrAnaNumeric::CheckTextColor(DDataField&)
{
    return kAnaNumericNotApplicable;
}

int32_t TOGrAnaNumeric::CheckMaxValue(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrAnaNumeric::CheckMinValue(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrAnaNumeric::CheckOffset(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrAnaNumeric::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrAnaNumeric::CheckDecimals(DDataField& decimals)
{
    return CheckDecimalsField(*GetTerminal(), decimals);
}

int32_t TOGrAnaNumeric::CheckPositions(DDataField& positions)
{
    return CheckPositionsField(*GetTerminal(), positions);
}

int32_t TOGrAnaNumeric::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

void TOGrAnaNumeric::SetDefaults(DBase& object)
{
    DGrAnaNumeric& number = numericOf(object);
    // Position, font, colours and security level are not touched here, so the root leaves them as
    // the object has them.
    number.io.SetText("");
    number.positions.SetValue(5);
    number.decimals.SetValue(0);
    number.zeroFill.SetValue(false);
    number.adjust.SetValue(kAdjustRight);
    number.minValue.SetValue(-32768.0);
    number.maxValue.SetValue(32767.0);
    number.offset.SetValue(0.0);
    number.gain.SetValue(1.0);
    number.man.SetValue(false);
    number.frame.SetValue(0);
}

int32_t TOGrAnaNumeric::Write(TransferMessage& message, DBase& object)
{
    return writeCommonFields(message, *GetTerminal(), numericOf(object)) ? 1 : 0;
}

int32_t TOGrAnaNumeric::Read(TransferMessage& message, DBase& object)
{
    DGrAnaNumeric& number = numericOf(object);
    ShapeRecordReader reader(message, false);
    CommonFields fields(*GetTerminal(), number);
    fields.Read(reader);
    // Nothing has been stored in the object up to here, so returning 0 leaves it as it was.
    if (!reader.Accept())
        return 0;
    fields.Apply(*GetTerminal(), number);
    return 1;
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrAnaNumeric_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* number = dynamic_cast<DGrAnaNumeric*>(&object);
    DGrAnaNumeric fresh {FieldDefaultsOnly {}};
    // An object of another type is measured as an untouched numeric, by comparing the fresh one
    // with itself.
    if (!number)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *number, fresh);
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.IO(number->io, fresh.io);
    size.Field(number->minValue, fresh.minValue, 5);
    size.Field(number->maxValue, fresh.maxValue, 5);
    size.Field(number->offset, fresh.offset, 5);
    size.Field(number->gain, fresh.gain, 5);
    size.Field(number->positions, fresh.positions, 2);
    size.Field(number->decimals, fresh.decimals, 2);
    size.Field(number->man, fresh.man, 2);
    size.Field(number->frame, fresh.frame, 2);
    size.Field(number->adjust, fresh.adjust, 2);
    size.Field(number->zeroFill, fresh.zeroFill, 2);
    // A colour the terminal lacks is left out of the sum even where the object holds a value that
    // differs from the default.
    if (IsTextColorSupported(number->textColor))
        size.Field(number->textColor, fresh.textColor, color);
    if (IsBgColorSupported(number->bgColor))
        size.Field(number->bgColor, fresh.bgColor, color);
    if (terminal.GetSecurityLevelField())
        size.Field(number->securityLevel, fresh.securityLevel, 3);
    return size.Total(0);
}

bool TOGrAnaNumeric_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaNumeric_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAnaNumeric_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaNumeric_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrAnaNumeric_Q700::SetDefaults(DBase& object)
{
    // The root's defaults run first because they set the frame to 0; the 1 below has to come after
    // them.
    TOGrAnaNumeric::SetDefaults(object);
    DGrAnaNumeric& number = numericOf(object);
    Terminal& terminal = *GetTerminal();
    number.SetX(0);
    number.SetY(0);
    SetDefaultColors(terminal, number.textColor, number.bgColor);
    number.frame.SetValue(1);
    number.securityLevel.SetValue(0);
    SetDefaultFont(terminal, number);
}

void TOGrAnaNumeric_Q300::SetDefaults(DBase& object)
{
    TOGrAnaNumeric_Q700::SetDefaults(object);
    // The Q700 defaults have just set the frame to 1, so this must follow the call.
    numericOf(object).frame.SetValue(0);
}

int32_t TOGrAnaNumeric_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAnaNumeric& number = numericOf(object);
    Terminal& terminal = *GetTerminal();
    // Q300 inherits this method and changes the record through HasColorFields alone, which leaves
    // the colours out. Read passes the same layout, and the two have to agree.
    return writeCommonFields(message, terminal, number)
                   && TrailingFields::Write(message, terminal, {.colors = HasColorFields(), .securityLevel = true, .reservedLength = std::nullopt}, number, number.bgColor,
                                            number.textColor, &number.securityLevel)
               ? 1
               : 0;
}

int32_t TOGrAnaNumeric_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrAnaNumeric& number = numericOf(object);
    Terminal& terminal = *GetTerminal();
    // A scratch copy carries the defaults while the record is read, so that number is untouched if
    // the record is refused. SetDefaults is virtual: an empty frame field therefore gives 1 on
    // Q700 and 0 on Q300.
    DGrAnaNumeric defaults;
    defaults.CopyFrom(number);
    SetDefaults(defaults);
    ShapeRecordReader reader(message, true);
    CommonFields fields(terminal, defaults);
    TrailingFields trailing({.colors = HasColorFields(), .securityLevel = true, .reservedLength = std::nullopt}, defaults, defaults.bgColor, defaults.textColor,
                            &defaults.securityLevel);
    fields.Read(reader);
    trailing.Read(reader, terminal);
    trailing.Require(reader, terminal, number, fields.x, fields.y, fields.fontIndex);
    if (!reader.Accept())
        return 0;
    // Run again, now on the object itself, and ahead of both Apply calls, whose values it would
    // otherwise reset.
    SetDefaults(number);
    fields.Apply(terminal, number);
    trailing.Apply(terminal, number, number.bgColor, number.textColor, &number.securityLevel);
    return 1;
}

} // namespace td
