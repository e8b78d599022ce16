/*
 * Checks, sizes, fills with defaults and transfers ASCII text objects between the project model
 * and a terminal's record. Put and Get turn away other object types and then call the virtual
 * Write and Read, so the version class decides the record. A read gathers the values in a
 * temporary AsciiFields, checks their ranges, and touches the object only once the reader has
 * accepted them. The Q700 record appends trailing fields to the shared head, and the Q300 record
 * leaves the colours out of them. CheckAll asks the virtual support and check methods, so a
 * version changes the rules by overriding those.
 */
#include "compiler/graphics/TOGrAscii.h"

#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "objects/graphics/DGrAscii.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kNotApplicable = 1001;
constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;
// The data type kind of a 16-bit word.
constexpr int32_t kRootSize = 12;

// The cast is unchecked. Put and Get test the type before they reach it; a caller of the other
// methods must pass an ASCII text itself.
DGrAscii& asciiOf(DBase& object)
{
    return static_cast<DGrAscii&>(object);
}

// The fields every generation's record carries, in record order; each starts as the
// object holds it, so that a reader keeping empty fields leaves them.
struct AsciiFields {
    // The numbers are held in 64 bits so that a range can be checked before Apply narrows them to
    // the object's own types.
    int64_t x;
    int64_t y;
    TypedIOField io;
    int64_t positions;
    int64_t man;
    int64_t adjust;
    int64_t fontIndex;
    int64_t frame;

    // Seeds the plain numbers from the object, turning alignment and font into the codes the
    // record uses. The signal is not seeded here; io starts from its own default state.
    AsciiFields(Terminal& terminal, DGrAscii& ascii)
        : x(ascii.GetX()), y(ascii.GetY()), positions(ascii.positions.GetValue()), man(ascii.man.GetValue() ? 1 : 0),
          adjust(AlignmentCode(ascii.adjust)), fontIndex(FontIndexOf(terminal, ascii)), frame(ascii.frame.GetValue())
    {
    }

    // The order of the reads must stay the same as the order in writeAsciiFields, because the
    // fields are told apart by position alone. The range demands come after the last read and are
    // settled by the caller's Accept.
    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        reader.Short(positions).Short(man).Short(adjust).Short(fontIndex).Short(frame);
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireUnsigned(positions);
        reader.RequireInteger(fontIndex);
        reader.RequireUnsigned(frame);
    }

    // Call this only after the reader has accepted the record, since the casts below rely on the
    // ranges demanded in Read.
    void Apply(Terminal& terminal, DGrAscii& ascii) const
    {
        ascii.SetX(static_cast<int32_t>(x));
        ascii.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, ascii.io);
        ascii.positions.SetValue(static_cast<uint32_t>(positions));
        // Any non-zero number counts as true, while the writer sends exactly 1 or 0.
        ascii.man.SetValue(man != 0);
        SetAlignmentFromCode(adjust, ascii.adjust);
        SetFontOfIndex(terminal, ascii, fontIndex);
        ascii.frame.SetValue(static_cast<int32_t>(frame));
    }
};

// Sends the head shared by the versions. The chain stops at the first field that cannot be added,
// so on false the message may already hold the earlier fields.
bool writeAsciiFields(TransferMessage& message, Terminal& terminal, DGrAscii& ascii)
{
    return message.AddShort(ascii.GetX()) && message.AddShort(ascii.GetY()) && WriteTypedIO(message, terminal, ascii.io)
           && message.AddShort(static_cast<int32_t>(ascii.positions.GetValue()))
           && message.AddShort(ascii.man.GetValue() ? 1 : 0) && message.AddShort(AlignmentCode(ascii.adjust))
           && message.AddShort(FontIndexOf(terminal, ascii)) && message.AddShort(ascii.frame.GetValue());
}

} // namespace

int32_t TOGrAscii::Put(TransferMessage& message, DBase& object)
{
    // Write is virtual, so this one Put also serves the later versions with their longer records.
    return dynamic_cast<DGrAscii*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAscii::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAscii*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAscii::GetCompiledSize(DBase&)
{
    // The root's size is fixed and does not depend on the object, unlike the Q700 calculation.
    return kRootSize;
}

int32_t TOGrAscii::Write(TransferMessage& message, DBase& object)
{
    return writeAsciiFields(message, *GetTerminal(), asciiOf(object)) ? 1 : 0;
}

int32_t TOGrAscii::Read(TransferMessage& message, DBase& object)
{
    DGrAscii& ascii = asciiOf(object);
    // With false the record's values are stored as they come; the Q700 version passes true so that
    // an empty field keeps the object's value.
    ShapeRecordReader reader(message, false);
    AsciiFields fields(*GetTerminal(), ascii);
    fields.Read(reader);
    // Leaving before Apply means a refused record changes nothing in the object.
    if (!reader.Accept())
        return 0;
    fields.Apply(*GetTerminal(), ascii);
    return 1;
}

// A field that is not a DUnsigned counts as 0 and so fails as too small. The limit itself is
// allowed: with the root's 45, a value of 45 passes and 46 gives 1004.
int32_t TOGrAscii::CheckPositions(DDataField& positions)
{
    auto* number = dynamic_cast<DUnsigned*>(&positions);
    const int64_t value = number ? number->GetValue() : 0;
    if (value == 0)
        return kTooSmall;
    return value > GetPositionsLimit() ? kTooLarge : 0;
}

int32_t TOGrAscii::CheckIOField(DDataField& io)
{
    // The general address check comes first and its code wins; the data type is looked at only
    // when that check has passed.
    if (const int32_t code = CheckWordIOField(*this, io))
        return code;
    auto* signal = static_cast<DIOValue*>(&io);
    // A signal that is not set passes here with 0, so an unfinished object is not reported for its
    // data type.
    return IsIOSet(*signal) && !IsWordTypeForDriver(*GetTerminal(), *signal) ? kWordIORequired : 0;
}

int32_t TOGrAscii::CheckAdjust(DDataField& adjust)
{
    // The 610 versions differ from their base classes only in the answer of SupportsRightAlign,
    // which takes effect here.
    return CheckAlignment(adjust, SupportsRightAlign());
}

int32_t TOGrAscii::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAscii::CheckTextColor(DDataField&)
{
    // CheckAll does not get here for the root, because it first asks IsTextColorSupported, which
    // is false there.
    return kNotApplicable;
}

int32_t TOGrAscii::CheckBgColor(DDataField&)
{
    return kNotApplicable;
}

// Stops at the first failure and returns its code, so the order below decides which of several
// errors the user sees. Each check assigns code inside the call to FailsWith, which also receives
// the field concerned.
int32_t TOGrAscii::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAscii& ascii = asciiOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(ascii.io), ascii.io, failing)
        || FailsWith(code = CheckPositions(ascii.positions), ascii.positions, failing))
        return code;
    if (IsBgColorSupported(ascii.bgColor) && FailsWith(code = CheckBgColor(ascii.bgColor), ascii.bgColor, failing))
        return code;
    if (IsTextColorSupported(ascii.textColor) && FailsWith(code = CheckTextColor(ascii.textColor), ascii.textColor, failing))
        return code;
    if (ascii.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), ascii.securityLevel), ascii.securityLevel, failing))
        return code;
    if (FailsWith(code = CheckAdjust(ascii.adjust), ascii.adjust, failing))
        return code;
    // Comes last because it depends on the signal and on the string's length, both checked above.
    // At two characters a word, 8 positions fill four words. A failure is reported against the
    // signal, not the positions.
    return FailsWith(code = CheckEndIO(*this, ascii.io, ascii.GetExtraWords()), ascii.io, failing) ? code : 0;
}

void TOGrAscii::SetDefaults(DBase& object)
{
    DGrAscii& ascii = asciiOf(object);
    ascii.io.SetText("");
    // Eight lies within the limits of all versions (45, 62 and 80), so the default passes
    // CheckPositions everywhere.
    ascii.positions.SetValue(8);
    ascii.adjust.SetValue(2);
    ascii.man.SetValue(false);
    ascii.frame.SetValue(0);
}

// ---- Q700 and Q300 -------------------------------------------------------------------

bool TOGrAscii_Q700::IsTextColorSupported(DDataField&)
{
    // Steers the checks and the compiled size only. Whether the record carries colours is decided
    // by HasColorFields, so a Q700 without a colour display still sends them.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAscii_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAscii_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAscii_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrAscii_Q700::SetDefaults(DBase& object)
{
    TOGrAscii::SetDefaults(object);
    DGrAscii& ascii = asciiOf(object);
    Terminal& terminal = *GetTerminal();
    // Must follow the root's defaults, which set the frame to 0.
    ascii.frame.SetValue(1);
    SetDefaultColors(terminal, ascii.textColor, ascii.bgColor);
    ascii.securityLevel.SetValue(0);
    SetDefaultFont(terminal, ascii);
}

// Hands over each field together with its counterpart in a fresh default object and the size it
// may add. An object of another type is answered by comparing the fresh object with itself.
int32_t TOGrAscii_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* ascii = dynamic_cast<DGrAscii*>(&object);
    DGrAscii fresh {FieldDefaultsOnly {}};
    if (!ascii)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *ascii, fresh);
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.IO(ascii->io, fresh.io);
    size.Field(ascii->positions, fresh.positions, 2);
    size.Field(ascii->man, fresh.man, 2);
    size.Field(ascii->frame, fresh.frame, 2);
    size.Field(ascii->adjust, fresh.adjust, 2);
    if (IsTextColorSupported(ascii->textColor))
        size.Field(ascii->textColor, fresh.textColor, color);
    if (IsBgColorSupported(ascii->bgColor))
        size.Field(ascii->bgColor, fresh.bgColor, color);
    // The security level counts only where the terminal has such a field, though Write asks for it
    // in the record regardless.
    if (terminal.GetSecurityLevelField())
        size.Field(ascii->securityLevel, fresh.securityLevel, 3);
    return size.Total(0);
}

int32_t TOGrAscii_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAscii& ascii = asciiOf(object);
    Terminal& terminal = *GetTerminal();
    // The trailing fields go out only after the whole head was added. The options here must match
    // those in Read, or the two would disagree about where each field lies.
    return writeAsciiFields(message, terminal, ascii)
                   && TrailingFields::Write(message, terminal, {.colors = HasColorFields(), .securityLevel = true, .reservedLength = std::nullopt}, ascii, ascii.bgColor,
                                            ascii.textColor, &ascii.securityLevel)
               ? 1
               : 0;
}

int32_t TOGrAscii_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrAscii& ascii = asciiOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    AsciiFields fields(terminal, ascii);
    TrailingFields trailing({.colors = HasColorFields(), .securityLevel = true, .reservedLength = std::nullopt}, ascii, ascii.bgColor, ascii.textColor, &ascii.securityLevel);
    fields.Read(reader);
    trailing.Read(reader, terminal);
    // Needs both parts read first, because the position and font index from the head take part in
    // this check.
    trailing.Require(reader, terminal, ascii, fields.x, fields.y, fields.fontIndex);
    if (!reader.Accept())
        return 0;
    // Head and trailing fields are applied together after the single Accept, so the object never
    // ends up with just one of them.
    fields.Apply(terminal, ascii);
    trailing.Apply(terminal, ascii, ascii.bgColor, ascii.textColor, &ascii.securityLevel);
    return 1;
}

int64_t TOGrAscii_Q700::GetPositionsLimit()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    // A width of 639 gives 62 and a width of 640 gives 80; a terminal without a display also gets
    // 80.
    return display && display->GetWidth() < 640 ? 62 : 80;
}

void TOGrAscii_Q300::SetDefaults(DBase& object)
{
    TOGrAscii_Q700::SetDefaults(object);
    // Has to come after the Q700 defaults, which set the frame to 1.
    asciiOf(object).frame.SetValue(0);
}

} // namespace td
