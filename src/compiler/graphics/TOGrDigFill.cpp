/*
 * Checks, sizes, defaults, writes and reads the record of a fill that starts from one seed point
 * and is driven by a signal. Put and Get test the object's class and hand over to the model's
 * Write or Read. Each record opens with the same head of X, Y and signal, after which the models
 * differ in fields and order, so the Write and Read of one model must change together. Reading
 * first collects the values in locals, then asks the reader to accept them, and only then touches
 * the fill.
 */
#include "compiler/graphics/TOGrDigFill.h"

#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrDigFill.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <memory>

namespace td {

namespace {

// A flat charge in the root: no field of the fill changes it, unlike the Q700 size, which is
// summed up field by field.
constexpr int32_t kDigFillRootSize = 9;
// How far the marks of the seed point reach on each side.
constexpr int32_t kMarkReach = 2;

// The cast is unchecked, so the object must already be a DGrDigFill. Put and Get make sure of
// that; direct callers of the other methods have to do so themselves.
DGrDigFill& fillOf(DBase& object)
{
    return static_cast<DGrDigFill&>(object);
}

// The seed point and the signal, which every record starts with.
struct FillHead {
    // Held in 64 bits although the fill takes 32, so the range can be tested before Apply narrows
    // the value.
    int64_t x = 0;
    int64_t y = 0;
    TypedIOField io;

    // Only fills this struct and records the demands on the numbers. The caller must get a yes
    // from Accept before calling Apply.
    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        reader.RequireInteger(x);
        reader.RequireInteger(y);
    }

    void Apply(Terminal& terminal, DGrDigFill& fill) const
    {
        fill.SetX(static_cast<int32_t>(x));
        fill.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, fill.IO());
    }
};

bool writeDigFillHead(TransferMessage& message, Terminal& terminal, DGrDigFill& fill)
{
    return message.AddShort(fill.GetX()) && message.AddShort(fill.GetY()) && WriteTypedIO(message, terminal, fill.IO());
}

// A terminal without a security level field gives 0, whatever level the fill holds.
int32_t checkSecurityLevel(Terminal& terminal, DGrDigFill& fill, DDataField*& failing)
{
    const TFSecurityLevel* level = terminal.GetSecurityLevelField();
    const int32_t code = level ? level->Check(fill.SecurityLevel()) : 0;
    return FailsWith(code, fill.SecurityLevel(), failing) ? code : 0;
}

} // namespace

int32_t TOGrDigFill::Put(TransferMessage& message, DBase& object)
{
    // An object of another class gives 0 and leaves the message alone.
    return dynamic_cast<DGrDigFill*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrDigFill::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDigFill*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrDigFill::GetCompiledSize(DBase&)
{
    return kDigFillRootSize;
}

int32_t TOGrDigFill::CheckAll(DBase& object, DDataField*& failing)
{
    DGrDigFill& fill = fillOf(object);
    int32_t code = CheckFillIO(fill.IO());
    if (FailsWith(code, fill.IO(), failing))
        return code;
    // The support test comes first, so on a model without this colour its value is never checked
    // and cannot fail the fill. The order signal, off colour, on colour, security level decides
    // which error is reported when several fields are wrong.
    if (IsOffColorSupported(fill.OffColor()) && FailsWith(code = CheckOffColor(fill.OffColor()), fill.OffColor(), failing))
        return code;
    if (IsOnColorSupported(fill.OnColor()) && FailsWith(code = CheckOnColor(fill.OnColor()), fill.OnColor(), failing))
        return code;
    return checkSecurityLevel(*GetTerminal(), fill, failing);
}

int32_t TOGrDigFill::CheckFillIO(DIOValue& io)
{
    return CheckBitIO(*this, io);
}

void TOGrDigFill::SetDefaults(DBase& object)
{
    // X and Y keep their values here, whereas the Q700 defaults move the seed point to 0, 0.
    DGrDigFill& fill = fillOf(object);
    fill.IO().SetText("");
    fill.Pattern().SetValue(DGrPrimitive::kSolid);
    fill.Man().SetValue(false);
    fill.SetXSize(1);
    fill.SetYSize(1);
}

int32_t TOGrDigFill::Write(TransferMessage& message, DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    // The chain stops at the first field that cannot be added, and the result is then 0.
    return writeDigFillHead(message, *GetTerminal(), fill) && message.AddShort(PatternToCode(fill.Pattern().GetValue()))
                   && message.AddShort(fill.Man().GetValue() ? 1 : 0)
               ? 1
               : 0;
}

int32_t TOGrDigFill::Read(TransferMessage& message, DBase& object)
{
    ShapeRecordReader reader(message, false);
    FillHead head;
    int64_t patternCode = 0;
    int64_t man = 0;
    head.Read(reader);
    reader.Short(patternCode).Short(man);
    // Nothing has been stored up to here, so a refused record leaves the fill as it was.
    if (!reader.Accept())
        return 0;
    DGrDigFill& fill = fillOf(object);
    head.Apply(*GetTerminal(), fill);
    fill.Pattern().SetValue(PatternFromCode(patternCode));
    // Write sends 1 or 0, but any code other than 0 is read as true.
    fill.Man().SetValue(man != 0);
    return 1;
}

void TOGrDigFill::GetPaintRect(DBase& object, GrRect& rect)
{
    const DGrDigFill& fill = fillOf(object);
    // The rectangle surrounds the seed point's marks, not the area that gets filled: a seed at 10,
    // 20 gives 8, 18, 12, 22.
    rect = GrRect(fill.GetX() - kMarkReach, fill.GetY() - kMarkReach, fill.GetX() + kMarkReach,
                  fill.GetY() + kMarkReach);
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrDigFill_Q700::GetCompiledSize(DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    Terminal& terminal = *GetTerminal();
    // The new object is the yardstick: a field costs bytes only where it differs from it. It has
    // to live until the sum is done, because the reference below points into it.
    std::unique_ptr<DBase> made = fill.CreateNew();
    DGrDigFill& fresh = fillOf(*made);
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    const auto cost = [](bool differs, int32_t size) { return differs ? size : 0; };
    // One byte is always counted. With a graphic extra size of 1, a fill that differs only in X
    // and Man takes 1 + 2 + 2 = 5, plus the function reference and the end size. Pattern, colours
    // and security level count only where the model or terminal has them.
    return 1 + cost(fill.GetX() != fresh.GetX(), coordinate) + cost(fill.GetY() != fresh.GetY(), coordinate)
           + cost(!fill.IO().IsEqual(fresh.IO()), terminal.GetIOReferenceSize() + 1)
           + cost(!fill.Man().IsEqual(fresh.Man()), 2)
           + cost(IsPatternSupported(fill.Pattern()) && !fill.Pattern().IsEqual(fresh.Pattern()), 2)
           + cost(IsOffColorSupported(fill.OffColor()) && !fill.OffColor().IsEqual(fresh.OffColor()), color)
           + cost(IsOnColorSupported(fill.OnColor()) && !fill.OnColor().IsEqual(fresh.OnColor()), color)
           + cost(terminal.GetSecurityLevelField() && !fill.SecurityLevel().IsEqual(fresh.SecurityLevel()), 2)
           + FunctionsReferenceSize(terminal, fill) + FunctionSizeEnd(terminal);
}

// Decides whether the colour is checked and counted in the size. The Q700 record carries both
// colours either way.
bool TOGrDigFill_Q700::IsOnColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrDigFill_Q700::IsOffColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrDigFill_Q700::CheckOnColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrDigFill_Q700::CheckOffColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrDigFill_Q700::SetDefaults(DBase& object)
{
    // The pattern is not reset here, which matters to a Read that calls this before storing its
    // own values.
    DGrDigFill& fill = fillOf(object);
    Terminal& terminal = *GetTerminal();
    fill.SetX(0);
    fill.SetY(0);
    fill.IO().SetText("");
    fill.Man().SetValue(false);
    fill.SetXSize(1);
    fill.SetYSize(1);
    fill.OnColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultOnColor()));
    fill.OffColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultOffColor()));
    fill.SecurityLevel().SetValue(0);
}

int32_t TOGrDigFill_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    // No support test here: both colours and the security level are always written, which keeps
    // every later field at its fixed place. On colour goes before off colour, and Read takes them
    // in that order.
    return writeDigFillHead(message, *GetTerminal(), fill) && message.AddShort(fill.Man().GetValue() ? 1 : 0)
                   && message.AddWord(fill.OnColor().GetValue()) && message.AddWord(fill.OffColor().GetValue())
                   && message.AddWord(fill.SecurityLevel().GetValue()) && message.AddWord(fill.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrDigFill_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    FillHead head;
    int64_t man = 0;
    // Starting values for fields the reader leaves untouched: the terminal's default colours,
    // level 0 and the object id the fill already has.
    int64_t onColor = terminal.GetDefaultOnColor();
    int64_t offColor = terminal.GetDefaultOffColor();
    int64_t securityLevel = 0;
    int64_t objectId = fill.GetObjectId().GetValue();
    head.Read(reader);
    reader.Short(man).Word(onColor).Word(offColor).Word(securityLevel).Word(objectId);
    // These four are cast to unsigned 32-bit values below, so the demand has to be made before
    // Accept.
    for (int64_t value : {onColor, offColor, securityLevel, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // Must come before the values are stored, or it would overwrite the seed point, signal,
    // colours and level just read.
    SetDefaults(fill);
    head.Apply(terminal, fill);
    fill.Man().SetValue(man != 0);
    fill.OnColor().SetValue(static_cast<uint32_t>(onColor));
    fill.OffColor().SetValue(static_cast<uint32_t>(offColor));
    fill.SecurityLevel().SetValue(static_cast<uint32_t>(securityLevel));
    fill.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q300 -----------------------------------------------------------------------------

int32_t TOGrDigFill_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    // Differs from the Q700 record in two ways: the pattern code stands between the head and Man,
    // and there are no colours.
    return writeDigFillHead(message, *GetTerminal(), fill) && message.AddShort(PatternToCode(fill.Pattern().GetValue()))
                   && message.AddShort(fill.Man().GetValue() ? 1 : 0) && message.AddWord(fill.SecurityLevel().GetValue())
                   && message.AddWord(fill.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrDigFill_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrDigFill& fill = fillOf(object);
    ShapeRecordReader reader(message, true);
    FillHead head;
    // Taken from the fill before the defaults are set, so a pattern field the reader leaves
    // untouched gives back the pattern the fill had.
    int64_t patternCode = PatternToCode(fill.Pattern().GetValue());
    int64_t man = 0;
    int64_t securityLevel = 0;
    int64_t objectId = fill.GetObjectId().GetValue();
    head.Read(reader);
    reader.Short(patternCode).Short(man).Word(securityLevel).Word(objectId);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    SetDefaults(fill);
    head.Apply(*GetTerminal(), fill);
    fill.Pattern().SetValue(PatternFromCode(patternCode));
    fill.Man().SetValue(man != 0);
    fill.SecurityLevel().SetValue(static_cast<uint32_t>(securityLevel));
    fill.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
