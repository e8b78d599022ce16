/*
 * Moves jump objects between their fields and the terminal's record, and checks them, sets their
 * defaults and works out their compiled size. Put and Get confirm the class and call the virtual
 * Write and Read. The fields common to the records go through writeJumpFields on the way out and
 * JumpFields on the way in, and the Q700 class adds its trailing fields after them. Reading has
 * three stages that must stay in order: collect the values, state their ranges, and apply them to
 * the object once the reader accepts the record.
 */
#include "compiler/graphics/TOGrJump.h"

#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrJump.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// Codes the checks return: 1004 for too many positions, 1020 for an alignment the model does not
// take and 1021 for zero positions.
constexpr int32_t kValueTooLarge = 1004;
constexpr int32_t kNotPositiveOrZero = 1020;
constexpr int32_t kNotPositive = 1021;
constexpr int32_t kDefaultPositions = 10;
constexpr int32_t kRaised = 1;
constexpr int32_t kJumpRootSize = 30;

// An unchecked cast: the object must be a jump, which Put and Get test before they call Write or
// Read.
DGrJump& jumpOf(DBase& object)
{
    return static_cast<DGrJump&>(object);
}

// The fields every generation's record carries, in record order; each starts as the
// object holds it, so that a reader keeping empty fields leaves them. The oldest record
// has the constant 1 after the block number.
struct JumpFields {
    // The numbers are 64 bits wide so that an oversized value survives until its range is checked,
    // instead of being cut down to fit first.
    int64_t x;
    int64_t y;
    int64_t blockNo;
    int64_t fontIndex;
    int64_t positions;
    int64_t adjust;
    std::string text;
    int64_t frame;

    JumpFields(Terminal& terminal, DGrJump& jump)
        : x(jump.GetX()), y(jump.GetY()), blockNo(jump.BlockNo().GetValue()), fontIndex(FontIndexOf(terminal, jump)),
          positions(jump.Positions().GetValue()), adjust(AlignmentCode(jump.Adjust())),
          text(jump.Text().GetTransferText()), frame(jump.Frame().GetValue())
    {
    }

    // The order of the reads is the record's layout and must match writeJumpFields; a field moved
    // in one has to move in the other.
    void Read(ShapeRecordReader& reader, bool withConstant)
    {
        // The constant is read only to step over it; its value is neither checked nor kept.
        int64_t constant = 0;
        reader.Short(x).Short(y).Short(blockNo);
        if (withConstant)
            reader.Short(constant);
        reader.Short(fontIndex).Short(positions).Short(adjust);
        ReadRecordText(reader, text);
        reader.Short(frame);
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireUnsigned(blockNo);
        reader.RequireInteger(fontIndex);
        reader.RequireUnsigned(positions);
        reader.RequireUnsigned(frame);
    }

    // To be called only after the reader's Accept, since the narrowing casts depend on the ranges
    // required in Read. The font travels as an index, which the terminal turns back into a font.
    void Apply(Terminal& terminal, DGrJump& jump) const
    {
        jump.SetX(static_cast<int32_t>(x));
        jump.SetY(static_cast<int32_t>(y));
        jump.BlockNo().SetValue(static_cast<uint32_t>(blockNo));
        SetFontOfIndex(terminal, jump, fontIndex);
        jump.Positions().SetValue(static_cast<uint32_t>(positions));
        SetAlignmentFromCode(adjust, jump.Adjust());
        jump.Text().SetTransferText(text);
        jump.Frame().SetValue(static_cast<int32_t>(frame));
    }
};

bool writeJumpFields(TransferMessage& message, Terminal& terminal, DGrJump& jump, bool withConstant)
{
    // The chain stops at the first field that cannot be added. Without the constant, the left side
    // of its test is already true, so nothing is added and the chain goes on to the font.
    return message.AddShort(jump.GetX()) && message.AddShort(jump.GetY())
           && message.AddShort(static_cast<int32_t>(jump.BlockNo().GetValue())) && (!withConstant || message.AddShort(1))
           && message.AddShort(FontIndexOf(terminal, jump))
           && message.AddShort(static_cast<int32_t>(jump.Positions().GetValue()))
           && message.AddShort(AlignmentCode(jump.Adjust())) && message.AddString(jump.Text().GetTransferText())
           && message.AddShort(jump.Frame().GetValue());
}

} // namespace

int32_t TOGrJump::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrJump*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrJump::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrJump*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrJump::GetCompiledSize(DBase&)
{
    // The root's size is the same for every jump, whatever its text.
    return kJumpRootSize;
}

int32_t TOGrJump::Write(TransferMessage& message, DBase& object)
{
    return writeJumpFields(message, *GetTerminal(), jumpOf(object), true) ? 1 : 0;
}

int32_t TOGrJump::Read(TransferMessage& message, DBase& object)
{
    DGrJump& jump = jumpOf(object);
    ShapeRecordReader reader(message, false);
    JumpFields fields(*GetTerminal(), jump);
    fields.Read(reader, true);
    if (!reader.Accept())
        return 0;
    // Reached only with an accepted record, so a failed read leaves the jump unchanged.
    fields.Apply(*GetTerminal(), jump);
    return 1;
}

int32_t TOGrJump::CheckPositions(DDataField& positions)
{
    // The field passed in must be a DUnsigned. The maximum itself is allowed: with a maximum of
    // 80, 80 passes, 81 gives 1004 and 0 gives 1021.
    const uint32_t value = static_cast<DUnsigned&>(positions).GetValue();
    if (value > static_cast<uint32_t>(GetMaxPositions()))
        return kValueTooLarge;
    return value == 0 ? kNotPositive : 0;
}

int32_t TOGrJump::CheckFrame(DDataField& frame)
{
    return GetTerminal()->CheckFrameType(static_cast<DEnumerated&>(frame));
}

int32_t TOGrJump::CheckAdjust(DDataField& adjust)
{
    const int32_t value = static_cast<DEnumerated&>(adjust).GetValue();
    // Left and centre are accepted on every model, right only where the model supports it; any
    // other value gives 1020.
    const bool accepted =
        value == kAdjustLeft || value == kAdjustCenter || (value == kAdjustRight && SupportsRightAlign());
    return accepted ? 0 : kNotPositiveOrZero;
}

int32_t TOGrJump::CheckAll(DBase& object, DDataField*& failing)
{
    DGrJump& jump = jumpOf(object);
    int32_t code = 0;
    // The code is assigned inside the call, so the return hands back the code of the check that
    // stopped the chain. FailsWith decides whether a code counts as a failure, and later checks do
    // not run after one.
    if (FailsWith(code = CheckPositions(jump.Positions()), jump.Positions(), failing)
        || FailsWith(code = CheckFrame(jump.Frame()), jump.Frame(), failing))
        return code;
    // Colours are checked only where the model supports them, so on other models a stored colour
    // cannot make the jump fail.
    if (IsBgColorSupported(jump.BgColor()) && FailsWith(code = CheckBgColor(jump.BgColor()), jump.BgColor(), failing))
        return code;
    if (IsTextColorSupported(jump.TextColor())
        && FailsWith(code = CheckTextColor(jump.TextColor()), jump.TextColor(), failing))
        return code;
    if (FailsWith(code = CheckAdjust(jump.Adjust()), jump.Adjust(), failing))
        return code;
    // The text is held against the model's maximum, not the jump's own number of positions: with a
    // maximum of 80, a text of 25 passes even when Positions is 10.
    const bool tooLong = jump.Text().GetValue().GetLength() > GetMaxPositions();
    return tooLong && FailsWith(kStringTooLong, jump.Text(), failing) ? kStringTooLong : 0;
}

// Position, font and colours are left alone here; the Q700 class adds the font and colours.
void TOGrJump::SetDefaults(DBase& object)
{
    DGrJump& jump = jumpOf(object);
    jump.BlockNo().SetValue(0);
    jump.Positions().SetValue(kDefaultPositions);
    jump.Adjust().SetValue(kAdjustCenter);
    jump.Frame().SetValue(kRaised);
    jump.Text().SetText("");
}

// ---- Q700 -----------------------------------------------------------------------------

bool TOGrJump_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrJump_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrJump_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrJump_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrJump_Q700::SetDefaults(DBase& object)
{
    // The root's defaults come first, then the values that depend on the terminal: the font with
    // index 1 and the default colours.
    TOGrJump::SetDefaults(object);
    DGrJump& jump = jumpOf(object);
    Terminal& terminal = *GetTerminal();
    terminal.GetFontName(1, jump.Font());
    jump.TextColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    jump.BgColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
}

int32_t TOGrJump_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* jump = dynamic_cast<DGrJump*>(&object);
    // A jump holding nothing but field defaults serves as the yardstick, and each field below is
    // handed over beside its default. An object of another class is answered by measuring this
    // jump against itself.
    DGrJump fresh {FieldDefaultsOnly {}};
    if (!jump)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *jump, fresh);
    // A colour's size grows with the terminal's extra record size: an extra size of 1 makes it 2.
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.Field(jump->BlockNo(), fresh.BlockNo(), 3);
    size.Field(jump->Positions(), fresh.Positions(), 2);
    size.Field(jump->Frame(), fresh.Frame(), 2);
    size.Field(jump->Adjust(), fresh.Adjust(), 2);
    size.Text(jump->Text(), fresh.Text());
    // Colours count towards the size only on models that support them.
    if (IsTextColorSupported(jump->TextColor()))
        size.Field(jump->TextColor(), fresh.TextColor(), color);
    if (IsBgColorSupported(jump->BgColor()))
        size.Field(jump->BgColor(), fresh.BgColor(), color);
    return size.Total(jump->GetReservedLength());
}

// Write and Read both take their layout from here, so they agree on which trailing fields the
// record has. The reserved length comes from the jump itself, so it must be right before a record
// is read.
TrailingFields::Layout TOGrJump_Q700::GetTrailingLayout(DGrJump& jump) const
{
    return {.colors = HasColorFields(), .securityLevel = false, .reservedLength = jump.GetReservedLength()};
}

int32_t TOGrJump_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrJump& jump = jumpOf(object);
    Terminal& terminal = *GetTerminal();
    // This record leaves out the constant after the block number, and Read passes the same false.
    return writeJumpFields(message, terminal, jump, false)
                   && TrailingFields::Write(message, terminal, GetTrailingLayout(jump), jump, jump.BgColor(),
                                            jump.TextColor(), nullptr)
               ? 1
               : 0;
}

int32_t TOGrJump_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrJump& jump = jumpOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    JumpFields fields(terminal, jump);
    TrailingFields trailing(GetTrailingLayout(jump), jump, jump.BgColor(), jump.TextColor(), nullptr);
    // The common fields must be read first, both because they come first in the record and because
    // trailing.Require needs the position and font index they deliver.
    fields.Read(reader, false);
    trailing.Read(reader, terminal);
    trailing.Require(reader, terminal, jump, fields.x, fields.y, fields.fontIndex);
    if (!reader.Accept())
        return 0;
    // Both parts are applied only after the whole record is accepted, so a fault in the trailing
    // fields also keeps the common ones from changing.
    fields.Apply(terminal, jump);
    trailing.Apply(terminal, jump, jump.BgColor(), jump.TextColor(), nullptr);
    return 1;
}

} // namespace td
