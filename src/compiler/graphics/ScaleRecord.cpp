/*
 * Checks, writes, reads and measures the parts that scaled graphic objects have in common: edges,
 * font index, range with scale steps, and signal. The checks return 0 or a message number. The
 * writing functions and the field classes have to agree on the order of values, since a record
 * holds them one after another. On reading, the values are first collected in a field and only
 * then applied to the object. ScaleObjectSize counts just what differs from a fresh object.
 */
#include "compiler/graphics/ScaleRecord.h"

#include "compiler/blocks/TOTxObject.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/TOGrObject.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/DGrDynFontFreeSize.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <utility>

namespace td {

namespace {

constexpr int32_t kTooSmall = 1003;
constexpr int32_t kNotValid = 1005;
// Kept apart from the message for a minimum above the maximum: 0 to 0 reports 1049, while 10 to 5
// reports 1006.
constexpr int32_t kMinEqualsMax = 1049;
constexpr int32_t kNotApplicable = 1001;
constexpr int32_t kWordRequired = 1012;
constexpr int32_t kDoubleWord = 1054;

} // namespace

int32_t CheckScaleReal(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

// A gain of 0 is refused before the general check, because it would turn every signal value into
// the same number. A field that is no DDouble goes straight to that check.
int32_t CheckScaleGain(DDataField& value)
{
    auto* real = dynamic_cast<DDouble*>(&value);
    if (real && real->GetValue() == 0.0)
        return kTooSmall;
    return TOTxObject::CheckRealField(value);
}

// Both ends of the range are allowed. A field that is not an enumeration counts as 0, so it passes
// only if the range includes 0.
int32_t CheckChoiceRange(DDataField& value, int32_t first, int32_t last)
{
    auto* choice = dynamic_cast<DEnumerated*>(&value);
    const int32_t number = choice ? choice->GetValue() : 0;
    return number < first || number > last ? kNotValid : 0;
}

int32_t CheckSixteenBitIOField(TObject& converter, DDataField& field)
{
    auto* io = dynamic_cast<DIOValue*>(&field);
    if (!io)
        return kNotApplicable;
    // An empty signal ends the check here with whatever CheckIO returned, so the datatype of a
    // missing signal is not judged.
    if (const int32_t code = converter.CheckIO(*io); code != 0 || io->IsEmpty())
        return code;
    const uint32_t datatype = io->GetDatatype();
    // These bits are tested first so that such types get their own message: 0x20 reports 1054, not
    // the general 1012.
    if (datatype & (0x10u | 0x20u | 0x40u))
        return kDoubleWord;
    // The type must equal one of these values exactly. A combination such as 6 (2 and 4 together)
    // is refused with 1012, though a bit test would let it through.
    return datatype == 2 || datatype == 4 || datatype == 8 || datatype == 0x400 ? 0 : kWordRequired;
}

// The steps are checked only when the range is valid, as they are judged against it. For a bad
// range, failing points at the minimum, so the message is tied to that field.
int32_t CheckRangeAndScale(TOGrObject& converter, DDouble& min, DDouble& max, DDouble& division, DDouble& tic,
                           DDataField*& failing)
{
    if (max.GetValue() > min.GetValue())
        return converter.CheckScale(division, tic, min, max, failing, DisplayWidthOf(*converter.GetTerminal()));
    failing = &min;
    return max.GetValue() == min.GetValue() ? kMinEqualsMax : kMinAboveMax;
}

// A terminal without a display counts as 0 wide, so callers need no test of their own.
int32_t DisplayWidthOf(Terminal& terminal)
{
    const TDisplay* display = terminal.GetDisplay();
    return display ? display->GetWidth() : 0;
}

int32_t DisplayHeightOf(Terminal& terminal)
{
    const TDisplay* display = terminal.GetDisplay();
    return display ? display->GetHeight() : 0;
}

LayoutBox BoxOf(const GrRect& rect)
{
    return {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()};
}

// The chain stops at the first value that cannot be added. The order x, y, right, bottom is the
// one EdgesField::Read expects.
bool WriteEdges(TransferMessage& message, const DGrDynFontFreeSize& object)
{
    return message.AddShort(object.GetX()) && message.AddShort(object.GetY()) && message.AddShort(object.GetRight())
           && message.AddShort(object.GetBottom());
}

// GetFontIndex is given a pointer to a font that may be changed, so a copy is passed and the const
// object stays as it is.
int32_t LabelFontIndex(Terminal& terminal, const DGrDynFontFreeSize& object)
{
    DFFont font;
    font.CopyFrom(object.Font());
    return terminal.GetFontIndex(&font);
}

bool WriteFontIndex(TransferMessage& message, Terminal& terminal, const DGrDynFontFreeSize& object)
{
    return message.AddShort(LabelFontIndex(terminal, object));
}

// Six reals in a fixed order: minimum, maximum, division, tick, offset, gain. Swapping two would
// still compile, as all have the same type, but would mix up their meaning on reading.
bool WriteScaleReals(TransferMessage& message, const DDouble& min, const DDouble& max, const DDouble& division,
                     const DDouble& tic, const DDouble& offset, const DDouble& gain)
{
    return message.AddReal(min.GetValue()) && message.AddReal(max.GetValue()) && message.AddReal(division.GetValue())
           && message.AddReal(tic.GetValue()) && message.AddReal(offset.GetValue()) && message.AddReal(gain.GetValue());
}

// Starting from the object's present edges means that a value the reader does not set still holds
// something sensible for Apply.
EdgesField::EdgesField(const DGrDynFontFreeSize& object)
    : x(object.GetX()), y(object.GetY()), right(object.GetRight()), bottom(object.GetBottom())
{
}

void EdgesField::Read(ShapeRecordReader& reader)
{
    // All four are read before any check, because right and bottom are checked against x and y.
    reader.Short(x).Short(y).Short(right).Short(bottom);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.Require(right, x, 32767);
    reader.Require(bottom, y, 32767);
}

void EdgesField::Apply(DGrDynFontFreeSize& object) const
{
    object.SetX(static_cast<int32_t>(x));
    object.SetY(static_cast<int32_t>(y));
    // The right edge belongs to the object, hence the 1: x 10 and right 109 give a width of 100.
    // The bottom edge works the same way.
    object.SetXSize(static_cast<int32_t>(right - x + 1));
    object.SetYSize(static_cast<int32_t>(bottom - y + 1));
}

void ScaleRealsField::Read(ShapeRecordReader& reader)
{
    for (double& value : values)
        reader.Real(value);
}

// The terminal fills in a copy that starts as the object's font, so whatever GetFontName leaves
// alone is kept when the copy is put back.
void ApplyFontIndex(Terminal& terminal, DGrDynFontFreeSize& object, int64_t index)
{
    DFFont font;
    font.CopyFrom(object.Font());
    terminal.GetFontName(static_cast<int32_t>(index), font);
    object.Font().CopyFrom(font);
}

// With an extra size of 2, a coordinate costs 3: if x and right differ from the fresh object's,
// that is 6. A different font adds 2, making 8, and a different signal adds the terminal's
// reference size plus 1. An object equal to the fresh one gives 0.
int32_t ScaleObjectSize(Terminal& terminal, const DGrDynFontFreeSize& object, const DGrDynFontFreeSize& fresh,
                        const DDataField& io, const DDataField& freshIO)
{
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    int32_t size = 0;
    for (const auto& [edge, freshEdge] :
         {std::pair {object.GetX(), fresh.GetX()}, std::pair {object.GetY(), fresh.GetY()},
          std::pair {object.GetRight(), fresh.GetRight()}, std::pair {object.GetBottom(), fresh.GetBottom()}})
        size += edge != freshEdge ? coordinate : 0;
    size += object.Font().IsEqual(fresh.Font()) ? 0 : 2;
    size += io.IsEqual(freshIO) ? 0 : terminal.GetIOReferenceSize() + 1;
    return size;
}

} // namespace td
