/*
 * Turns a key box into its transfer record and back, and works out its defaults, checks and
 * geometry. Put and Get test the object's type before passing it to the virtual Write and Read;
 * the other methods that use the object cast it without a test, so their callers must hand in a
 * key box. The height is derived and not sent: it is the positions times GetRowHeight, which comes
 * from the display height and GetRowDivisor. Code that changes the positions therefore has to
 * store the height again afterwards.
 */
#include "compiler/graphics/TOGrKeyBox.h"

#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicSizes.h"
#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrKeyBox.h"
#include "render/KeyObjects.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

constexpr int32_t kKeyBoxValueTooLarge = 1004;
constexpr int32_t kNoColorCheck = 1001;
constexpr int32_t kKeyBoxDefaultPositions = 4;
// The right edge belongs to the box, so a box from 0 to 40 is 41 wide, the X size SetDefaultSize
// stores.
constexpr int32_t kDefaultRight = 40;
constexpr int32_t kNarrowest = 10;

DGrKeyBox& boxOf(DBase& object)
{
    return static_cast<DGrKeyBox&>(object);
}

int32_t boxHeight(DGrKeyBox& box, int32_t rowHeight)
{
    return static_cast<int32_t>(box.Positions().GetValue()) * rowHeight;
}

} // namespace

int32_t TOGrKeyBox::GetKeyBoxesPerSide(Terminal& terminal)
{
    // The cast yields null both for a terminal without a key-box converter and for a converter of
    // another family; either way the answer is 0.
    auto* family = dynamic_cast<TOGrKeyBox*>(terminal.GetTOGrKeyBox());
    return family ? family->GetRowDivisor() : 0;
}

void TOGrKeyBox::SetDefaultSize(DBase& object)
{
    DGrKeyBox& box = boxOf(object);
    box.SetXSize(kDefaultRight + 1);
    box.SetYSize(boxHeight(box, GetRowHeight()));
}

int32_t TOGrKeyBox::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrKeyBox*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrKeyBox::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrKeyBox*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrKeyBox::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    const int32_t size = 3 * terminal.GetGraphicExtraSize() + FunctionSizeEnd(terminal, 5);
    return HasDynamics(terminal) ? size : size - 2;
}

int32_t TOGrKeyBox::CheckAll(DBase& object, DDataField*& failing)
{
    DGrKeyBox& box = boxOf(object);
    int32_t code = CheckPositions(box.Positions());
    if (FailsWith(code, box.Positions(), failing))
        return code;
    code = CheckBgColor(box.BgColor());
    // The passing code 1001 does not count as a failure, so it is turned into 0 here and callers
    // can take a non-zero result as an error.
    return FailsWith(code, box.BgColor(), failing) ? code : 0;
}

int32_t TOGrKeyBox::CheckPositions(DDataField& positions)
{
    // Unsigned and without a lower bound: with a limit of 4, the values 0 to 4 pass and 5 gives
    // 1004.
    const uint32_t value = static_cast<DUnsigned&>(positions).GetValue();
    return value > static_cast<uint32_t>(GetMaxPositions()) ? kKeyBoxValueTooLarge : 0;
}

int32_t TOGrKeyBox::CheckBgColor(DDataField&)
{
    return kNoColorCheck;
}

void TOGrKeyBox::SetDefaults(DBase& object)
{
    DGrKeyBox& box = boxOf(object);
    box.BgColor().SetValue(static_cast<uint32_t>(GetTerminal()->GetDefaultBgColor()));
    box.Positions().SetValue(kKeyBoxDefaultPositions);
    box.SetX(0);
    box.SetY(0);
    box.SetRight(kDefaultRight);
    // The positions must be stored first, because boxHeight reads them back from the box: 4
    // positions at a row height of 60 give 240.
    box.SetYSize(boxHeight(box, GetRowHeight()));
}

int32_t TOGrKeyBox::Write(TransferMessage& message, DBase& object)
{
    DGrKeyBox& box = boxOf(object);
    // The chain stops at the first value that cannot be added and the result is 0; values added
    // before it are already in the message.
    return message.AddShort(box.GetX()) && message.AddShort(box.GetY()) && message.AddShort(box.GetRight())
                   && message.AddWord(box.Positions().GetValue())
                   && (!HasColor() || message.AddWord(box.BgColor().GetValue()))
                   && message.AddWord(box.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrKeyBox::Read(TransferMessage& message, DBase& object)
{
    DGrKeyBox& box = boxOf(object);
    // The starting values come from a fresh box with this version's defaults, not from the box
    // being read; the object id is the exception. The box itself is first changed after Accept, so
    // a refused record leaves it as it was.
    std::unique_ptr<DBase> made = box.CreateNew();
    DGrKeyBox& defaults = boxOf(*made);
    SetDefaults(defaults);
    const bool withColor = HasColor();
    int64_t x = defaults.GetX();
    int64_t y = defaults.GetY();
    int64_t right = defaults.GetRight();
    int64_t positions = defaults.Positions().GetValue();
    int64_t color = defaults.BgColor().GetValue();
    int64_t objectId = box.GetObjectId().GetValue();
    ShapeRecordReader reader(message, true);
    reader.Short(x).Short(y).Short(right).Word(positions);
    if (withColor)
        reader.Word(color);
    // The box needs its position, its width, its positions and its colour; the object id
    // may be missing.
    reader.RequireFieldsSoFar();
    if (withColor)
        reader.KeptWord(objectId);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    // Both edges count: right equal to x is a width of 1 and passes, right one below x gives 0 and
    // is refused.
    reader.Require(right - x + 1, 1, kLargestSize);
    // The height, positions times the row height, must fit the size field as well.
    reader.Require(positions, 0, kLargestSize / std::max(GetRowHeight(), 1));
    reader.RequireUnsigned(color);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    // Defaults go in before the record's values, which they would otherwise overwrite.
    SetDefaults(box);
    box.SetX(static_cast<int32_t>(x));
    box.SetY(static_cast<int32_t>(y));
    box.SetRight(static_cast<int32_t>(right));
    box.Positions().SetValue(static_cast<uint32_t>(positions));
    box.BgColor().SetValue(static_cast<uint32_t>(color));
    box.SetYSize(boxHeight(box, GetRowHeight()));
    if (withColor)
        box.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

void TOGrKeyBox::FitRect(DBase& object, const GrRect& rect)
{
    DGrKeyBox& box = boxOf(object);
    // GetRowHeight is 0 without a display; the floor of 1 keeps the division below valid.
    const int32_t rowHeight = std::max(GetRowHeight(), 1);
    // Integer division counts whole rows: at a row height of 60, a rectangle 130 high gives 2
    // positions and is fitted to 120, and one 50 high gives 0, which is raised to 1.
    const int32_t positions = std::clamp(rect.Height() / rowHeight, 1, GetMaxPositions());
    box.Positions().SetValue(static_cast<uint32_t>(positions));
    GrRect fitted = rect;
    fitted.SetHeight(positions * rowHeight);
    fitted.SetWidth(std::max(rect.Width(), kNarrowest));
    box.DGrObject::SetRect(fitted);
}

void TOGrKeyBox::GetPaintRect(DBase& object, GrRect& rect)
{
    DGrKeyBox& box = boxOf(object);
    rect.Set(box.GetX(), box.GetY(), box.GetX(), box.GetY());
    rect.SetWidth(box.GetXSize());
    // Taken from the positions and the current row height, not from the Y size stored in the box.
    rect.SetHeight(boxHeight(box, GetRowHeight()));
}

int32_t TOGrKeyBox::GetRowHeight()
{
    TDisplay* display = GetTerminal()->GetDisplay();
    const int32_t divisor = GetRowDivisor();
    // The remainder is dropped: 240 / 4 gives 60. Without a display the height is 0, so callers
    // that divide by it must guard against that.
    return display && divisor > 0 ? display->GetHeight() / divisor : 0;
}

int32_t TOGrKeyBox::GetRowDivisor()
{
    TDisplay* display = GetTerminal()->GetDisplay();
    return KeyBoxRows(display ? display->GetHeight() : 0);
}

// ---- Q900 -----------------------------------------------------------------------------

void TOGrKeyBox_Q900::SetDefaults(DBase& object)
{
    TOGrKeyBox::SetDefaults(object);
    DGrKeyBox& box = boxOf(object);
    box.Positions().SetValue(6);
    // The root stored a height for 4 positions, so it has to be computed again for 6: at a row
    // height of 80 it goes from 320 to 480.
    box.SetYSize(boxHeight(box, GetRowHeight()));
}

} // namespace td
