/*
 * Moves a multiple choice object into and out of a terminal's transfer record, checks its fields,
 * sets its defaults and works out its compiled size. Put and Get test the class and hand over to
 * the virtual Write and Read. The leading part of the record is the same in each version and is
 * handled by ChoiceCommonFields and writeChoiceCommonFields, which must agree on the order. Later
 * versions append colours, security level, font block and reserved length around the object id.
 * Values reach the object only after the reader has accepted the record.
 */
#include "compiler/graphics/TOGrMultipleChoice.h"

#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>

namespace td {

namespace {

// The root version reports this figure whatever the texts hold; the Q700 version counts the fields
// instead.
constexpr int32_t kMultipleChoiceRootSize = 82;
// The root's answer to both colour checks. The root CheckAll does not reach them, because its
// colour support methods return false.
constexpr int32_t kMultipleChoiceNotApplicable = 1001;

// The cast is unchecked: the object must be a DGrMultipleChoice, which Put and Get test before
// they call Write or Read.
DGrMultipleChoice& choiceOf(DBase& object)
{
    return static_cast<DGrMultipleChoice&>(object);
}

// The fields every generation carries before the colours, in record order; each starts
// as the object holds it, so that a reader keeping empty fields leaves them.
struct ChoiceCommonFields {
    int64_t x;
    int64_t y;
    TypedIOField io;
    std::array<std::string, DGrMultipleChoice::kChoices> texts;
    std::array<int64_t, DGrMultipleChoice::kChoices> mans {};
    int64_t fontIndex;
    int64_t adjust;
    int64_t frame;

    // Copies the object's present values, with each man reduced to 1 or 0 as in the record. The
    // signal is not copied, which is why Apply needs its keepEmpty argument.
    ChoiceCommonFields(Terminal& terminal, DGrMultipleChoice& choice)
        : x(choice.GetX()), y(choice.GetY()), fontIndex(FontIndexOf(terminal, choice)),
          adjust(AlignmentCode(choice.adjust)), frame(choice.frame.GetValue())
    {
        for (size_t n = 0; n < texts.size(); ++n) {
            texts[n] = choice.texts[n].GetTransferText();
            mans[n] = choice.mans[n].GetValue() ? 1 : 0;
        }
    }

    // The eight texts come as one run and the eight mans as another, not in pairs. The order must
    // match writeChoiceCommonFields.
    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        for (std::string& text : texts)
            ReadRecordText(reader, text);
        for (int64_t& man : mans)
            reader.Short(man);
        reader.Short(fontIndex).Short(adjust).Short(frame);
        // The Require calls follow the reads, and the caller still has to ask Accept before it
        // uses any value.
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireInteger(fontIndex);
        reader.RequireUnsigned(frame);
    }

    // An empty signal field leaves the signal where the reader keeps empty fields.
    void Apply(Terminal& terminal, DGrMultipleChoice& choice, bool keepEmpty) const
    {
        choice.SetX(static_cast<int32_t>(x));
        choice.SetY(static_cast<int32_t>(y));
        // io starts out empty rather than with the object's signal, so applying an empty text
        // would erase the signal. With keepEmpty set it is skipped; without it, an empty field
        // clears the signal.
        if (!keepEmpty || !io.text.empty())
            io.Apply(terminal, choice.io);
        for (size_t n = 0; n < texts.size(); ++n) {
            choice.texts[n].SetTransferText(texts[n]);
            // A value other than 0 counts as set: a 5 in the record becomes true and is written
            // back as 1.
            choice.mans[n].SetValue(mans[n] != 0);
        }
        SetFontOfIndex(terminal, choice, fontIndex);
        SetAlignmentFromCode(adjust, choice.adjust);
        choice.frame.SetValue(static_cast<int32_t>(frame));
    }
};

// Stops at the first field the message refuses and returns false, which the calling Write turns
// into 0. Texts go out in the transfer form that Apply hands back to SetTransferText.
bool writeChoiceCommonFields(TransferMessage& message, Terminal& terminal, DGrMultipleChoice& choice)
{
    if (!(message.AddShort(choice.GetX()) && message.AddShort(choice.GetY())
          && WriteTypedIO(message, terminal, choice.io)))
        return false;
    for (const auto& text : choice.texts)
        if (!message.AddString(text.GetTransferText()))
            return false;
    for (const auto& man : choice.mans)
        if (!message.AddShort(man.GetValue() ? 1 : 0))
            return false;
    return message.AddShort(FontIndexOf(terminal, choice)) && message.AddShort(AlignmentCode(choice.adjust))
           && message.AddShort(choice.frame.GetValue());
}

} // namespace

int32_t TOGrMultipleChoice::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrMultipleChoice*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrMultipleChoice::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrMultipleChoice*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrMultipleChoice::GetCompiledSize(DBase&)
{
    return kMultipleChoiceRootSize;
}

// The limit comes from the virtual SupportsRightAlign, so the 610 versions accept Right without
// overriding this check.
int32_t TOGrMultipleChoice::CheckAdjust(DDataField& adjust)
{
    return CheckAlignment(adjust, SupportsRightAlign());
}

// Returns at the first failure, so the order here decides which field is reported. Colours and
// frame are checked only if the version supports them; otherwise a leftover value there cannot
// fail the object.
int32_t TOGrMultipleChoice::CheckAll(DBase& object, DDataField*& failing)
{
    DGrMultipleChoice& choice = choiceOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(choice.io), choice.io, failing))
        return code;
    if (IsBgColorSupported(choice.bgColor) && FailsWith(code = CheckBgColor(choice.bgColor), choice.bgColor, failing))
        return code;
    if (IsTextColorSupported(choice.textColor)
        && FailsWith(code = CheckTextColor(choice.textColor), choice.textColor, failing))
        return code;
    if (FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), choice.securityLevel), choice.securityLevel, failing))
        return code;
    if (IsFrameSupported(choice.frame) && FailsWith(code = CheckFrame(choice.frame), choice.frame, failing))
        return code;
    if (FailsWith(code = CheckAdjust(choice.adjust), choice.adjust, failing))
        return code;
    // Texts are checked in order, and failing points at the first bad one rather than at the
    // group.
    for (auto& text : choice.texts)
        if (FailsWith(code = CheckText(text), text, failing))
            return code;
    return 0;
}

int32_t TOGrMultipleChoice::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrMultipleChoice::CheckTextColor(DDataField&)
{
    return kMultipleChoiceNotApplicable;
}

int32_t TOGrMultipleChoice::CheckBgColor(DDataField&)
{
    return kMultipleChoiceNotApplicable;
}

// The limit is virtual: a text of 8 characters is too long for the root's 7 but within the 30 of
// the Q700 version.
int32_t TOGrMultipleChoice::CheckText(DDataField& text)
{
    return CheckTextLength(text, GetMaxTextLength());
}

int32_t TOGrMultipleChoice::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

// Position, font, colours and security level are not touched here; the Q700 version sets those
// itself.
void TOGrMultipleChoice::SetDefaults(DBase& object)
{
    DGrMultipleChoice& choice = choiceOf(object);
    choice.io.SetText("");
    choice.adjust.SetValue(2);
    choice.frame.SetValue(0);
    for (auto& text : choice.texts)
        text.SetText("");
    for (auto& man : choice.mans)
        man.SetValue(false);
}

int32_t TOGrMultipleChoice::Write(TransferMessage& message, DBase& object)
{
    DGrMultipleChoice& choice = choiceOf(object);
    // The root record ends with the object id directly after the common fields, without colours,
    // security level or reserved length.
    return writeChoiceCommonFields(message, *GetTerminal(), choice) && message.AddWord(choice.GetObjectId().GetValue()) ? 1
                                                                                                                  : 0;
}

int32_t TOGrMultipleChoice::Read(TransferMessage& message, DBase& object)
{
    DGrMultipleChoice& choice = choiceOf(object);
    ShapeRecordReader reader(message, false);
    ChoiceCommonFields fields(*GetTerminal(), choice);
    // Starts as the object's own id, so if KeptWord leaves the variable alone, the SetValue below
    // changes nothing.
    int64_t objectId = choice.GetObjectId().GetValue();
    fields.Read(reader);
    reader.KeptWord(objectId);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    // Passing false lets an empty signal field clear the object's signal, unlike in the Q700 Read.
    fields.Apply(*GetTerminal(), choice, false);
    choice.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrMultipleChoice_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* choice = dynamic_cast<DGrMultipleChoice*>(&object);
    // Holds field defaults to compare with; each field below is passed with its default and its
    // cost.
    DGrMultipleChoice fresh {FieldDefaultsOnly {}};
    // For an object of another class the defaults are measured against themselves with no reserved
    // length, giving a base size instead of an error.
    if (!choice)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *choice, fresh);
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.IO(choice->io, fresh.io);
    for (size_t n = 0; n < DGrMultipleChoice::kChoices; ++n) {
        size.Text(choice->texts[n], fresh.texts[n]);
        size.Field(choice->mans[n], fresh.mans[n], 2);
    }
    size.Field(choice->frame, fresh.frame, 2);
    size.Field(choice->adjust, fresh.adjust, 2);
    // Colours count only on a colour display, although Write in this class sends them regardless
    // of the display.
    if (IsTextColorSupported(choice->textColor))
        size.Field(choice->textColor, fresh.textColor, color);
    if (IsBgColorSupported(choice->bgColor))
        size.Field(choice->bgColor, fresh.bgColor, color);
    if (terminal.GetSecurityLevelField())
        size.Field(choice->securityLevel, fresh.securityLevel, 3);
    return size.Total(choice->GetReservedLength());
}

bool TOGrMultipleChoice_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrMultipleChoice_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrMultipleChoice_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrMultipleChoice_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrMultipleChoice_Q700::SetDefaults(DBase& object)
{
    // The root defaults must come first: they set adjust to 2 and frame to 0, which the lines
    // below replace with 3 and 1.
    TOGrMultipleChoice::SetDefaults(object);
    DGrMultipleChoice& choice = choiceOf(object);
    Terminal& terminal = *GetTerminal();
    choice.SetX(0);
    choice.SetY(0);
    SetDefaultFont(terminal, choice);
    choice.adjust.SetValue(3);
    choice.frame.SetValue(1);
    SetDefaultColors(terminal, choice.textColor, choice.bgColor);
    choice.securityLevel.SetValue(0);
}

void TOGrMultipleChoice_Q300::SetDefaults(DBase& object)
{
    TOGrMultipleChoice_Q700::SetDefaults(object);
    // Runs after the Q700 defaults, which have just set the frame to 1.
    choiceOf(object).frame.SetValue(0);
}

int32_t TOGrMultipleChoice_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrMultipleChoice& choice = choiceOf(object);
    Terminal& terminal = *GetTerminal();
    if (!writeChoiceCommonFields(message, terminal, choice))
        return 0;
    // The version class decides this, not the display: Q700 sends both colours even where
    // IsColorDisplay is false, and Q300 never does. The background goes before the text colour, as
    // in Read.
    if (HasColorFields()
        && !(message.AddWord(choice.bgColor.GetValue()) && message.AddWord(choice.textColor.GetValue())))
        return 0;
    if (!message.AddWord(choice.securityLevel.GetValue()))
        return 0;
    // Read asks the terminal the same question, so both sides must work with a terminal that gives
    // the same answer, or the fields after the block shift.
    if (terminal.SupportsResizableFonts() && !WriteFontBlock(message, choice, false))
        return 0;
    return message.AddWord(choice.GetObjectId().GetValue()) && message.AddShort(choice.GetReservedLength()) ? 1 : 0;
}

int32_t TOGrMultipleChoice_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrMultipleChoice& choice = choiceOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    ChoiceCommonFields fields(terminal, choice);
    // These start as the object's values, so a field that is empty or not part of the layout is
    // written back unchanged. On Q300 both colours pass through this way. No SetDefaults is called
    // here, as that would lose the kept values.
    int64_t bgColor = choice.bgColor.GetValue();
    int64_t textColor = choice.textColor.GetValue();
    int64_t securityLevel = choice.securityLevel.GetValue();
    FontBlockField fontBlock(choice);
    int64_t objectId = choice.GetObjectId().GetValue();
    int64_t reserved = 0;
    fields.Read(reader);
    if (HasColorFields())
        reader.Word(bgColor).Word(textColor);
    reader.Word(securityLevel);
    const bool resizable = terminal.SupportsResizableFonts();
    if (resizable)
        fontBlock.Read(reader, false);
    // The reserved length closes the record and is consumed but not applied.
    reader.Word(objectId).Short(reserved);
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    // Has to follow fields.Read, because the block is judged with the position and font index of
    // the record, not those the object still holds.
    if (resizable)
        fontBlock.Require(reader, fields.x, fields.y, IsResizableFontIndex(terminal, choice, fields.fontIndex));
    if (!reader.Accept())
        return 0;
    // The first change to the object. Passing true keeps the present signal when its field came
    // empty, in line with the other fields.
    fields.Apply(terminal, choice, true);
    choice.bgColor.SetValue(static_cast<uint32_t>(bgColor));
    choice.textColor.SetValue(static_cast<uint32_t>(textColor));
    choice.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
    choice.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    if (resizable)
        fontBlock.Apply(choice);
    return 1;
}

} // namespace td
