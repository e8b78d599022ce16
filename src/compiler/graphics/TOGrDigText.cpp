/*
 * Checks digital texts, gives their compiled size, sets their defaults and moves them to and from
 * transfer messages. The root handles a record of common fields; the Q700 version appends trailing
 * fields, and the Q300 version reuses its code, changing the frame default and leaving the colours
 * out of the record. Virtual calls for support, text length and layout let the shared methods
 * adapt to each version. Reads gather values in local structures and touch the object once the
 * reader has accepted the record.
 */
#include "compiler/graphics/TOGrDigText.h"

#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrDigText.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kDigTextRootSize = 30;
// Answer of the root's colour checks. CheckAll asks IsTextColorSupported and IsBgColorSupported
// first, so the root, which supports neither colour, does not report it from there.
constexpr int32_t kDigTextNotApplicable = 1001;

DGrDigText& textOf(DBase& object)
{
    return static_cast<DGrDigText&>(object);
}

// The fields of the record every generation carries, in record order; each starts as the
// object holds it, so that a reader keeping empty fields leaves them.
struct DigTextCommonFields {
    int64_t x;
    int64_t y;
    TypedIOField io;
    std::string textOff;
    std::string textOn;
    int64_t fontIndex;
    int64_t adjust;
    int64_t man;
    int64_t frame;

    // Seeds the fields from the given object, except io, which starts empty of the object's
    // signal. The root passes the object itself, the Q700 version a copy holding the defaults.
    DigTextCommonFields(Terminal& terminal, DGrDigText& text)
        : x(text.GetX()), y(text.GetY()), textOff(text.textOff.GetTransferText()),
          textOn(text.textOn.GetTransferText()), fontIndex(FontIndexOf(terminal, text)),
          adjust(AlignmentCode(text.adjust)), man(text.man.GetValue() ? 1 : 0), frame(text.frame.GetValue())
    {
    }

    // The order must match writeDigTextCommonFields. The Require calls cover the position, the
    // font index and the frame; alignment and man have none here.
    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        ReadRecordText(reader, textOff);
        ReadRecordText(reader, textOn);
        reader.Short(fontIndex).Short(adjust).Short(man).Short(frame);
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireInteger(fontIndex);
        reader.RequireUnsigned(frame);
    }

    void Apply(Terminal& terminal, DGrDigText& text) const
    {
        text.SetX(static_cast<int32_t>(x));
        text.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, text.io);
        text.textOff.SetTransferText(textOff);
        text.textOn.SetTransferText(textOn);
        // The record carries the font as an index, so it is turned back into a font of this
        // terminal, the reverse of FontIndexOf in the writer.
        SetFontOfIndex(terminal, text, fontIndex);
        SetAlignmentFromCode(adjust, text.adjust);
        text.man.SetValue(man != 0);
        text.frame.SetValue(static_cast<int32_t>(frame));
    }
};

// Stops at the first field that cannot be added and returns false. Font and alignment are
// converted to their record codes on the way.
bool writeDigTextCommonFields(TransferMessage& message, Terminal& terminal, DGrDigText& text)
{
    return message.AddShort(text.GetX()) && message.AddShort(text.GetY()) && WriteTypedIO(message, terminal, text.io)
           && message.AddString(text.textOff.GetTransferText()) && message.AddString(text.textOn.GetTransferText())
           && message.AddShort(FontIndexOf(terminal, text)) && message.AddShort(AlignmentCode(text.adjust))
           && message.AddShort(text.man.GetValue() ? 1 : 0) && message.AddShort(text.frame.GetValue());
}

} // namespace

int32_t TOGrDigText::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDigText*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrDigText::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDigText*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrDigText::GetCompiledSize(DBase&)
{
    return kDigTextRootSize;
}

// SupportsRightAlign is virtual, so this one method serves all versions; the _610 classes change
// the answer by overriding it alone.
int32_t TOGrDigText::CheckAdjust(DDataField& adjust)
{
    return CheckAlignment(adjust, SupportsRightAlign());
}

int32_t TOGrDigText::CheckAll(DBase& object, DDataField*& failing)
{
    DGrDigText& text = textOf(object);
    int32_t code = 0;
    // The || chain stops at the first failure with its code still in code: if the on text gives
    // 1015, the off text and the frame are not checked, and failing names the on text.
    if (FailsWith(code = CheckIOField(text.io), text.io, failing)
        || FailsWith(code = CheckTextOn(text.textOn), text.textOn, failing)
        || FailsWith(code = CheckTextOff(text.textOff), text.textOff, failing)
        || FailsWith(code = CheckFrame(text.frame), text.frame, failing))
        return code;
    if (IsTextColorSupported(text.textColor) && FailsWith(code = CheckTextColor(text.textColor), text.textColor, failing))
        return code;
    if (IsBgColorSupported(text.bgColor) && FailsWith(code = CheckBgColor(text.bgColor), text.bgColor, failing))
        return code;
    // Asks the field itself whether it is supported, not the terminal as GetCompiledSize does.
    if (text.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), text.securityLevel), text.securityLevel, failing))
        return code;
    return FailsWith(code = CheckAdjust(text.adjust), text.adjust, failing) ? code : 0;
}

int32_t TOGrDigText::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrDigText::CheckBgColor(DDataField&)
{
    return kDigTextNotApplicable;
}

int32_t TOGrDigText::CheckTextColor(DDataField&)
{
    return kDigTextNotApplicable;
}

// The limit is virtual: a text of 8 characters exceeds the root's 7 and gives 1015, but fits the
// 30 of the Q700 version.
int32_t TOGrDigText::CheckTextOff(DDataField& text)
{
    return CheckTextLength(text, GetMaxTextLength());
}

int32_t TOGrDigText::CheckTextOn(DDataField& text)
{
    return CheckTextLength(text, GetMaxTextLength());
}

int32_t TOGrDigText::CheckIOField(DDataField& io)
{
    return CheckBitIOField(*this, io);
}

// Position, font, colours and security level are not set here; the Q700 version adds them.
void TOGrDigText::SetDefaults(DBase& object)
{
    DGrDigText& text = textOf(object);
    text.io.SetText("");
    text.textOff.SetText("");
    text.textOn.SetText("");
    text.adjust.SetValue(2);
    text.man.SetValue(false);
    text.frame.SetValue(0);
}

int32_t TOGrDigText::Write(TransferMessage& message, DBase& object)
{
    return writeDigTextCommonFields(message, *GetTerminal(), textOf(object)) ? 1 : 0;
}

// The fields start from the object's own values, and no defaults are set before they are applied.
int32_t TOGrDigText::Read(TransferMessage& message, DBase& object)
{
    DGrDigText& text = textOf(object);
    ShapeRecordReader reader(message, false);
    DigTextCommonFields fields(*GetTerminal(), text);
    fields.Read(reader);
    if (!reader.Accept())
        return 0;
    fields.Apply(*GetTerminal(), text);
    return 1;
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrDigText_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* text = dynamic_cast<DGrDigText*>(&object);
    // Each field is measured together with its counterpart in this fresh object, which holds the
    // field defaults.
    DGrDigText fresh {FieldDefaultsOnly {}};
    // An object of another class is sized as a fresh text with no reserved length.
    if (!text)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *text, fresh);
    // A colour takes one more than the record's extra size: an extra size of 4 gives 5.
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.IO(text->io, fresh.io);
    size.Text(text->textOff, fresh.textOff);
    size.Text(text->textOn, fresh.textOn);
    size.Field(text->man, fresh.man, 2);
    size.Field(text->frame, fresh.frame, 2);
    size.Field(text->adjust, fresh.adjust, 2);
    if (IsTextColorSupported(text->textColor))
        size.Field(text->textColor, fresh.textColor, color);
    if (IsBgColorSupported(text->bgColor))
        size.Field(text->bgColor, fresh.bgColor, color);
    if (terminal.GetSecurityLevelField())
        size.Field(text->securityLevel, fresh.securityLevel, 2);
    return size.Total(text->GetReservedLength());
}

// Depends on the terminal, not on the version class; CheckAll and GetCompiledSize both skip the
// colours on a terminal without a colour display.
bool TOGrDigText_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrDigText_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrDigText_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrDigText_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrDigText_Q700::SetDefaults(DBase& object)
{
    TOGrDigText::SetDefaults(object);
    DGrDigText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    SetDefaultColors(terminal, text.textColor, text.bgColor);
    text.securityLevel.SetValue(0);
    // Replaces the 0 that the root has just set, so the root call must come first.
    text.frame.SetValue(1);
    SetDefaultFont(terminal, text);
    text.SetX(0);
    text.SetY(0);
}

void TOGrDigText_Q300::SetDefaults(DBase& object)
{
    TOGrDigText_Q700::SetDefaults(object);
    // The frame goes from 0 in the root to 1 in Q700 and back to 0 here, so this line must stay
    // after the base call.
    textOf(object).frame.SetValue(0);
}

// Write and Read both take their layout from here, which keeps the two in step. Whether colours
// are in the record is decided by HasColorFields, so by the class and not by the terminal's
// display.
TrailingFields::Layout TOGrDigText_Q700::GetTrailingLayout(DGrDigText& text) const
{
    return {.colors = HasColorFields(), .securityLevel = true, .reservedLength = text.GetReservedLength()};
}

int32_t TOGrDigText_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrDigText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    return writeDigTextCommonFields(message, terminal, text)
                   && TrailingFields::Write(message, terminal, GetTrailingLayout(text), text, text.bgColor,
                                            text.textColor, &text.securityLevel)
               ? 1
               : 0;
}

int32_t TOGrDigText_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrDigText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    DGrDigText defaults;
    // Copying first keeps the values SetDefaults does not touch; SetDefaults then overwrites the
    // rest. It is virtual, so an empty frame field ends as 1 for Q700 and 0 for Q300, whatever the
    // object held before.
    defaults.CopyFrom(text);
    SetDefaults(defaults);
    ShapeRecordReader reader(message, true);
    DigTextCommonFields fields(terminal, defaults);
    TrailingFields trailing(GetTrailingLayout(text), defaults, defaults.bgColor, defaults.textColor,
                            &defaults.securityLevel);
    fields.Read(reader);
    trailing.Read(reader, terminal);
    // Takes the position and font index just read, so it must follow both Read calls.
    trailing.Require(reader, terminal, text, fields.x, fields.y, fields.fontIndex);
    if (!reader.Accept())
        return 0;
    // The real object is reset only now that the record is accepted, and before the Apply calls
    // fill it.
    SetDefaults(text);
    fields.Apply(terminal, text);
    trailing.Apply(terminal, text, text.bgColor, text.textColor, &text.securityLevel);
    return 1;
}

} // namespace td
