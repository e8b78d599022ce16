/*
 * Turns static texts into transfer records and back, checks them against the terminal model and
 * adds up their compiled size. Put and Get test the object's class and hand over to Write and
 * Read. The later generation extends the root's record, and small virtual questions such as
 * IsFrameSupported and HasColorFields decide which optional fields are in it. Its Write and Read
 * must ask the same questions in the same order, because an optional field leaves no mark when it
 * is absent. Both Read methods collect into locals and change the object only after the reader has
 * accepted the record.
 */
#include "compiler/graphics/TOGrStaticText.h"

#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrStaticText.h"
#include "render/NoBackgroundColour.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kStaticTextRootSize = 35;
constexpr int32_t kNotApplicable = 1001;

// The cast is unchecked. Put and Get test the class first, but a direct caller of CheckAll,
// SetDefaults, Write or Read must pass a static text itself.
DGrStaticText& textOf(DBase& object)
{
    return static_cast<DGrStaticText&>(object);
}

} // namespace

int32_t FramedTextLimit()
{
    // The division drops the remainder: a display 320 pixels wide gives 64 - 2 = 62 characters,
    // and one of 324 gives 62 as well.
    return GetDisplayWidth() / 5 - 2;
}

int32_t TOGrStaticText::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrStaticText*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrStaticText::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrStaticText*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrStaticText::GetCompiledSize(DBase&)
{
    return kStaticTextRootSize;
}

int32_t TOGrStaticText::CheckFrame(DDataField& frame)
{
    return IsFrameSupported(frame) ? CheckFrameField(*GetTerminal(), frame) : kNotApplicable;
}

int32_t TOGrStaticText::CheckBgColor(DDataField& color)
{
    return IsBgColorSupported(color) ? GetTerminal()->CheckColor(color) : kNotApplicable;
}

int32_t TOGrStaticText::CheckAll(DBase& object, DDataField*& failing)
{
    DGrStaticText& text = textOf(object);
    int32_t code = CheckText(text.text);
    // FailsWith decides whether a code stops the check, so a code it lets pass does not end up in
    // the result; the last line then returns 0.
    if (FailsWith(code, text.text, failing))
        return code;
    // The support question has to come first, since the root's CheckTextColor answers 1001 for
    // every colour and a model without text colours would be asked about a field it does not have.
    if (IsTextColorSupported(text.textColor) && FailsWith(code = CheckTextColor(text.textColor), text.textColor, failing))
        return code;
    // This limit comes on top of the one in CheckText. With a maximum of 64 characters and a
    // display 320 pixels wide, a text of 63 passes there but fails here once it has a frame,
    // because 63 is more than 62.
    const bool tooLongForFrame = text.frame.GetValue() != 0 && text.text.GetValue().GetLength() > FramedTextLimit();
    return tooLongForFrame && FailsWith(kStringTooLong, text.text, failing) ? kStringTooLong : 0;
}

int32_t TOGrStaticText::CheckTextColor(DDataField&)
{
    return kNotApplicable;
}

int32_t TOGrStaticText::CheckText(DDataField& text)
{
    // Only a multi-language string is tested for being empty; a field of another type goes
    // straight to the length check.
    auto* string = dynamic_cast<DMultiLangString*>(&text);
    if (string && string->GetValue().GetLength() == 0)
        return kFieldBlank;
    return CheckTextLength(text, GetMaxTextLength());
}

void TOGrStaticText::SetDefaults(DBase& object)
{
    textOf(object).text.SetText("");
}

int32_t TOGrStaticText::Write(TransferMessage& message, DBase& object)
{
    DGrStaticText& text = textOf(object);
    // The chain stops at the first field that cannot be added. Fields added before it are not
    // taken back here, so after a 0 the message may hold part of a record.
    return message.AddShort(text.GetX()) && message.AddShort(text.GetY())
                   && message.AddString(text.text.GetTransferText())
                   && message.AddShort(FontIndexOf(*GetTerminal(), text))
               ? 1
               : 0;
}

int32_t TOGrStaticText::Read(TransferMessage& message, DBase& object)
{
    DGrStaticText& text = textOf(object);
    ShapeRecordReader reader(message, false);
    int64_t x = 0;
    int64_t y = 0;
    std::string transferText;
    int64_t unused = 0;
    int64_t fontIndex = 0;
    reader.Short(x).Short(y);
    ReadRecordText(reader, transferText);
    reader.Short(unused).Short(fontIndex);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.RequireInteger(fontIndex);
    // Up to here only locals have been filled, so a refused record leaves the text as it was.
    if (!reader.Accept())
        return 0;
    text.SetX(static_cast<int32_t>(x));
    text.SetY(static_cast<int32_t>(y));
    text.text.SetTransferText(transferText);
    SetFontOfIndex(*GetTerminal(), text, fontIndex);
    return 1;
}

int32_t TOGrStaticText::GetMaxTextLength()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetCharacterColumns() : 0;
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrStaticText_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t coordinate = terminal.GetGraphicExtraSize();
    // Example with a graphic extra size of 1 and a record extra size of 3 on a colour display: 3 +
    // 6, then 12 for a transfer text of 10 bytes, 1 for the frame and 2 for the alignment make 24.
    // Resizable fonts add 4 and dynamics 2, giving 30 before parts D and E. An object of another
    // class gets only the fixed parts.
    int32_t size = 2 * coordinate + 1;
    if (terminal.IsColorDisplay())
        size += 2 * terminal.GetRecordExtraSize();
    if (auto* text = dynamic_cast<DGrStaticText*>(&object)) {
        size += static_cast<int32_t>(text->text.GetTransferText().size()) + 2;
        if (IsFrameSupported(text->frame))
            size += 1;
        if (IsAdjustSupported(text->adjust))
            size += 2;
        if (terminal.SupportsResizableFonts())
            size += 3 * coordinate + 1;
        if (HasDynamics(terminal))
            size += 2;
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
}

bool TOGrStaticText_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrStaticText_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrStaticText_Q700::SetDefaults(DBase& object)
{
    // The root empties the text. Frame and alignment are not set here and keep what the object
    // holds.
    TOGrStaticText::SetDefaults(object);
    DGrStaticText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    SetDefaultColors(terminal, text.textColor, text.bgColor);
    SetDefaultFont(terminal, text);
    text.SetX(0);
    text.SetY(0);
}

int32_t TOGrStaticText_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrStaticText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    if (!TOGrStaticText::Write(message, object))
        return 0;
    if (HasColorFields()) {
        // Where the record has colours it has both fields: a model without background colours
        // sends kNoBackground in that place, so the text colour stays in the same position for
        // Read.
        const bool background = IsBgColorSupported(text.bgColor);
        if (!(background ? message.AddWord(text.bgColor.GetValue()) : message.AddShort(kNoBackground))
            || !message.AddWord(text.textColor.GetValue()))
            return 0;
    }
    if (!message.AddWord(text.GetObjectId().GetValue()))
        return 0;
    if (terminal.SupportsResizableFonts() && !WriteFontBlock(message, text, true))
        return 0;
    if (IsAdjustSupported(text.adjust) && !message.AddShort(AlignmentCode(text.adjust)))
        return 0;
    if (IsFrameSupported(text.frame)
        && !(message.AddWord(static_cast<uint32_t>(text.frame.GetValue())) && message.AddShort(text.GetReservedLength())))
        return 0;
    return 1;
}

int32_t TOGrStaticText_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrStaticText& text = textOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    // The locals start with the object's present values, so a field that the model's record lacks
    // is set back unchanged at the end.
    int64_t x = text.GetX();
    int64_t y = text.GetY();
    std::string transferText = text.text.GetTransferText();
    int64_t fontIndex = FontIndexOf(terminal, text);
    int64_t bgColor = text.bgColor.GetValue();
    int64_t textColor = text.textColor.GetValue();
    int64_t objectId = text.GetObjectId().GetValue();
    FontBlockField fontBlock(text);
    int64_t adjust = AlignmentCode(text.adjust);
    int64_t frame = text.frame.GetValue();
    int64_t reserved = 0;
    reader.Short(x).Short(y);
    ReadRecordText(reader, transferText);
    reader.Short(fontIndex);
    if (HasColorFields())
        reader.Word(bgColor).Word(textColor);
    reader.Word(objectId);
    const bool resizable = terminal.SupportsResizableFonts();
    if (resizable)
        fontBlock.Read(reader, true);
    if (IsAdjustSupported(text.adjust))
        reader.Short(adjust);
    // The reserved length is read only to get past it; its value is not stored.
    if (IsFrameSupported(text.frame))
        reader.Word(frame).Short(reserved);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.RequireInteger(fontIndex);
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    reader.RequireUnsigned(objectId);
    reader.RequireUnsigned(frame);
    if (resizable)
        fontBlock.Require(reader, x, y, IsResizableFontIndex(terminal, text, fontIndex));
    if (!reader.Accept())
        return 0;
    text.SetX(static_cast<int32_t>(x));
    text.SetY(static_cast<int32_t>(y));
    text.text.SetTransferText(transferText);
    SetFontOfIndex(terminal, text, fontIndex);
    text.bgColor.SetValue(static_cast<uint32_t>(bgColor));
    text.textColor.SetValue(static_cast<uint32_t>(textColor));
    text.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    SetAlignmentFromCode(adjust, text.adjust);
    text.frame.SetValue(static_cast<int32_t>(frame));
    if (resizable)
        fontBlock.Apply(text);
    return 1;
}

} // namespace td
