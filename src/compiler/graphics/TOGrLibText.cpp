/*
 * Converts a library message between its object and its transfer record, sizes it, checks its
 * fields and sets its defaults. Write and Read walk the same sequence of fields, and the optional
 * ones depend on the terminal (colours, resizable fonts) and on virtual predicates (security
 * level, indices), so a version class changes the record by overriding a predicate. Read collects
 * everything in local variables and touches the object after the whole record has been accepted.
 * CheckAll uses predicates as well, to ignore the results for fields the model does not support.
 */
#include "compiler/graphics/TOGrLibText.h"

#include "compiler/blocks/TOTxLibText.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrLibText.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The cast is unchecked. Put and Get test the type before they get here; callers of Write, Read,
// CheckAll and SetDefaults must pass a message themselves.
DGrLibText& messageOf(DBase& object)
{
    return static_cast<DGrLibText&>(object);
}

} // namespace

int32_t TOGrLibText::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrLibText*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrLibText::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrLibText*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrLibText::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* message = dynamic_cast<DGrLibText*>(&object);
    // A message holding just the field defaults, which each field of the real one is paired with
    // below. For an object of another type it stands on both sides and no field is added.
    DGrLibText fresh {FieldDefaultsOnly {}};
    if (!message)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *message, fresh);
    size.IO(message->io, fresh.io);
    size.Field(message->no, fresh.no, 3);
    size.Field(message->positions, fresh.positions, 2);
    size.Field(message->adjust, fresh.adjust, 2);
    size.Field(message->frame, fresh.frame, 2);
    // Optional fields enter the size under a condition, so a version that supports a further field
    // changes its compiled size too.
    if (IsBgColorSupported(message->bgColor))
        size.Field(message->bgColor, fresh.bgColor, 2);
    if (IsTextColorSupported(message->textColor))
        size.Field(message->textColor, fresh.textColor, 2);
    if (IsStartIndexSupported(message->startIndex))
        size.Field(message->startIndex, fresh.startIndex, 3);
    if (IsEndIndexSupported(message->endIndex))
        size.Field(message->endIndex, fresh.endIndex, 3);
    if (terminal.GetSecurityLevelField())
        size.Field(message->securityLevel, fresh.securityLevel, 3);
    return size.Total(0);
}

int32_t TOGrLibText::Write(TransferMessage& message, DBase& object)
{
    DGrLibText& text = messageOf(object);
    Terminal& terminal = *GetTerminal();
    // The font and the alignment travel as an index and a code, not as the values the object
    // stores; Read translates them back with SetFontOfIndex and SetAlignmentFromCode. The first
    // value that cannot be added ends the chain.
    const bool written =
        message.AddShort(text.GetX()) && message.AddShort(text.GetY()) && WriteTypedIO(message, terminal, text.io)
        && message.AddShort(static_cast<int32_t>(text.no.GetValue()))
        && message.AddShort(static_cast<int32_t>(text.positions.GetValue()))
        && message.AddShort(FontIndexOf(terminal, text)) && message.AddShort(AlignmentCode(text.adjust))
        && message.AddShort(text.frame.GetValue());
    if (!written)
        return 0;
    // Background before text colour, the order Read expects.
    if (terminal.IsColorDisplay()
        && !(message.AddWord(text.bgColor.GetValue()) && message.AddWord(text.textColor.GetValue())))
        return 0;
    if (IsSecurityLevelSupported(text.securityLevel)
        && !message.AddShort(static_cast<int32_t>(text.securityLevel.GetValue())))
        return 0;
    if (IsStartIndexSupported(text.startIndex) && !message.AddWord(text.startIndex.GetValue()))
        return 0;
    if (IsEndIndexSupported(text.endIndex) && !message.AddWord(text.endIndex.GetValue()))
        return 0;
    if (terminal.SupportsResizableFonts() && !WriteFontBlock(message, text, false))
        return 0;
    // The object id closes the record, after the optional fields, so its place shifts with what
    // the terminal supports.
    return message.AddWord(text.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrLibText::Read(TransferMessage& message, DBase& object)
{
    DGrLibText& text = messageOf(object);
    Terminal& terminal = *GetTerminal();
    // The locals below start from the object's present values, so an empty field keeps what the
    // object had. They are 64 bits wide, which lets a value be checked against the range of its
    // field before it is narrowed.
    ShapeRecordReader reader(message, true);
    int64_t x = text.GetX();
    int64_t y = text.GetY();
    TypedIOField io;
    int64_t no = text.no.GetValue();
    int64_t positions = text.positions.GetValue();
    int64_t fontIndex = FontIndexOf(terminal, text);
    int64_t adjust = AlignmentCode(text.adjust);
    int64_t frame = text.frame.GetValue();
    int64_t bgColor = text.bgColor.GetValue();
    int64_t textColor = text.textColor.GetValue();
    int64_t securityLevel = text.securityLevel.GetValue();
    int64_t startIndex = text.startIndex.GetValue();
    int64_t endIndex = text.endIndex.GetValue();
    FontBlockField fontBlock(text);
    int64_t objectId = text.GetObjectId().GetValue();
    reader.Short(x).Short(y);
    io.Read(reader);
    reader.Short(no).Short(positions).Short(fontIndex).Short(adjust).Short(frame);
    // From here on the conditions must match those in Write, in the same order. If one side took a
    // field the other left out, the fields after it would be read from the wrong place.
    const bool colors = terminal.IsColorDisplay();
    if (colors)
        reader.Word(bgColor).Word(textColor);
    const bool hasLevel = IsSecurityLevelSupported(text.securityLevel);
    if (hasLevel)
        reader.Short(securityLevel);
    const bool hasStart = IsStartIndexSupported(text.startIndex);
    const bool hasEnd = IsEndIndexSupported(text.endIndex);
    if (hasStart)
        reader.Word(startIndex);
    if (hasEnd)
        reader.Word(endIndex);
    const bool resizable = terminal.SupportsResizableFonts();
    if (resizable)
        fontBlock.Read(reader, false);
    reader.Word(objectId);
    // Fields the record does not carry still hold the object's own values, so they go through the
    // same checks and are stored back unchanged. On a display without colour, for example, both
    // colours come out as they went in.
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.RequireUnsigned(no);
    reader.RequireUnsigned(positions);
    reader.RequireInteger(fontIndex);
    reader.RequireUnsigned(frame);
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(startIndex);
    reader.RequireUnsigned(endIndex);
    reader.RequireUnsigned(objectId);
    // The font index just read is tested here, not the font the object has now, because the new
    // font is not set until the record is accepted.
    if (resizable)
        fontBlock.Require(reader, x, y, IsResizableFontIndex(terminal, text, fontIndex));
    if (!reader.Accept())
        return 0;
    // The setters start after Accept, so a refused record leaves the message as it was instead of
    // half updated.
    text.SetX(static_cast<int32_t>(x));
    text.SetY(static_cast<int32_t>(y));
    io.Apply(terminal, text.io);
    text.no.SetValue(static_cast<uint32_t>(no));
    text.positions.SetValue(static_cast<uint32_t>(positions));
    SetFontOfIndex(terminal, text, fontIndex);
    SetAlignmentFromCode(adjust, text.adjust);
    text.frame.SetValue(static_cast<int32_t>(frame));
    text.bgColor.SetValue(static_cast<uint32_t>(bgColor));
    text.textColor.SetValue(static_cast<uint32_t>(textColor));
    text.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
    text.startIndex.SetValue(static_cast<uint32_t>(startIndex));
    text.endIndex.SetValue(static_cast<uint32_t>(endIndex));
    text.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    // Applied after SetFontOfIndex has chosen the font, and under the same condition the block was
    // read with.
    if (resizable)
        fontBlock.Apply(text);
    return 1;
}

// GetCompiledSize and CheckAll ask this predicate, while Write and Read ask the display directly.
// An override would therefore change the size and the checks but not the record. The same holds
// for IsBgColorSupported.
bool TOGrLibText::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrLibText::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrLibText::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

int32_t TOGrLibText::CheckAdjust(DDataField& adjust)
{
    return CheckAlignment(adjust, SupportsRightAlign());
}

int32_t TOGrLibText::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrLibText::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrLibText::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrLibText::CheckTableNo(DDataField& number)
{
    return TOTxLibText::CheckLibraryNumber(number);
}

int32_t TOGrLibText::CheckPositions(DDataField& positions)
{
    // The limit depends on the model: 100 positions pass where there are multi-language settings
    // and give 1002 elsewhere.
    return TOTxLibText::CheckPositionsValue(positions, GetTerminal()->GetTOSetupMultiLanguage() ? 150 : 40);
}

int32_t TOGrLibText::CheckIndex(DDataField& index)
{
    return TOTxLibText::CheckIndexValue(index);
}

int32_t TOGrLibText::CheckAll(DBase& object, DDataField*& failing)
{
    DGrLibText& message = messageOf(object);
    // The check in the second argument runs before the call even for an unsupported field;
    // supported then decides whether its result counts. An unsupported field thus neither stops
    // the chain nor sets failing. Since || stops at the first failure, code still holds that
    // check's result when it is returned.
    const auto failed = [&failing](bool supported, int32_t code, DDataField& field) {
        return supported && FailsWith(code, field, failing);
    };
    int32_t code = 0;
    if (failed(true, code = CheckIOField(message.io), message.io)
        || failed(IsBgColorSupported(message.bgColor), code = CheckBgColor(message.bgColor), message.bgColor)
        || failed(IsTextColorSupported(message.textColor), code = CheckTextColor(message.textColor), message.textColor)
        || failed(IsFrameSupported(message.frame), code = CheckFrame(message.frame), message.frame)
        || failed(true, code = CheckTableNo(message.no), message.no)
        || failed(IsPositionsSupported(message.positions), code = CheckPositions(message.positions), message.positions)
        || failed(IsStartIndexSupported(message.startIndex), code = CheckIndex(message.startIndex), message.startIndex)
        || failed(IsEndIndexSupported(message.endIndex), code = CheckIndex(message.endIndex), message.endIndex)
        || failed(true, code = CheckAdjust(message.adjust), message.adjust))
        return code;
    // The range is the start index's: the sheet shows the input-range box for it.
    code = TOTxLibText::CheckIndexRange(message.startIndex.GetValue(), message.endIndex.GetValue());
    // The assignment above has replaced any passing code left by the last field check, so non-zero
    // here means a bad range, such as start 5 with end 4 (1006). FailsWith is not involved, so
    // failing is set by hand.
    if (code)
        failing = &message.startIndex;
    return code;
}

// Positions, security level and both colours are not touched and keep what the object holds; a
// version that needs defaults for them has to set them itself, as TOGrLibText_Q700_120z does for
// the colours.
void TOGrLibText::SetDefaults(DBase& object)
{
    DGrLibText& message = messageOf(object);
    message.io.SetText("");
    message.adjust.SetValue(3);
    message.frame.SetValue(0);
    message.no.SetValue(0);
    SetDefaultFont(*GetTerminal(), message);
    message.startIndex.SetValue(0);
    message.endIndex.SetValue(0);
}

void TOGrLibText_Q700_120z::SetDefaults(DBase& object)
{
    TOGrLibText::SetDefaults(object);
    DGrLibText& message = messageOf(object);
    Terminal& terminal = *GetTerminal();
    // The text colour comes first here, the reverse of the order in the record.
    SetDefaultColors(terminal, message.textColor, message.bgColor);
    // Must follow the root's call, which sets the frame to 0.
    message.frame.SetValue(1);
}

} // namespace td
