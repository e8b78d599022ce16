/*
 * Converts bar graph objects to and from terminal transfer records, and checks, sizes, fits and
 * previews them. Put and Get test the object's type and hand it to the virtual Write and Read, so
 * a version class can replace just its record. Both directions share field groups whose order must
 * agree: edges, an area or font index, the signal with scaling and codes, then a tail that differs
 * by version. Read gathers the record in locals and stores into the bar only once the reader
 * accepts it. Fitting and painting in the later classes ask a raster set's layout for the bar's
 * area.
 */
#include "compiler/graphics/TOGrAnaBar.h"

#include "compiler/graphics/BooleanFlag.h"
#include "compiler/graphics/GraphicSizes.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaBar.h"
#include "render/LegacyLayouts.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/TerminalBars.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"


namespace td {

namespace {

constexpr int32_t kAnaBarRootSize = 43;
// Result of the root's three colour checks, whatever colour they are given.
constexpr int32_t kAnaBarNotApplicable = 1001;
// Passes of the later generations' fitting.
constexpr int32_t kFitPasses = 10;

// The cast is unchecked, so the object must already be known to be a DGrAnaBar. Put and Get test
// it with dynamic_cast first; methods such as CheckAll and FitRect rely on their caller for that.
DGrAnaBar& barOf(DBase& object)
{
    return static_cast<DGrAnaBar&>(object);
}

// Finds the axis the bar grows along, which decides the default size, the sides that give up room
// for scale and marks, and the edges held on the screen. Directions other than kUp and kDown count
// as horizontal.
bool isVertical(const DGrAnaBar& bar)
{
    const int32_t direction = bar.direction.GetValue();
    return direction == DGrAnaBar::kUp || direction == DGrAnaBar::kDown;
}

bool hasMarks(const DGrAnaBar& bar)
{
    return bar.indicator.GetValue() != DGrAnaBar::kNoIndicator;
}

// Shared by indicator and direction: value 3 gives code 2, while 1 and an out of range value such
// as 7 both give 0. An out of range value therefore comes back from valueOfCode as 1, not as
// itself.
int32_t codeOf(int32_t value)
{
    return value >= 2 && value <= 4 ? value - 1 : 0;
}

// The range test runs on the full 64 bits before the narrowing cast, so a huge code falls to 1
// instead of wrapping into the range.
int32_t valueOfCode(int64_t code)
{
    return code >= 1 && code <= 3 ? static_cast<int32_t>(code) + 1 : 1;
}

// What every generation's record carries after the rectangle (and the font index or the
// bar's area): the signal, the six reals, the indicator, scale, box and direction.
bool writeBody(TransferMessage& message, Terminal& terminal, DGrAnaBar& bar)
{
    // The order must match BodyField::Read. Evaluation runs left to right and stops at the first
    // failed add.
    return WriteTypedIO(message, terminal, bar.io) && WriteScaleReals(message, bar)
           && message.AddShort(TOGrAnaBar::GetIndicatorCode(bar.indicator)) && message.AddShort(FlagOf(bar.scale))
           && message.AddShort(FlagOf(bar.box)) && message.AddShort(TOGrAnaBar::GetDirectionCode(bar.direction));
}

// Reading counterpart of writeBody. Reals, flags and codes start from the bar's present values,
// Read takes over the record's, and Apply stores them in a separate step, so a rejected record can
// be dropped in between. Only the signal starts without the bar's value, which is why Apply needs
// keepEmpty.
struct BodyField {
    TypedIOField io;
    ScaleRealsField reals;
    int64_t indicator;
    int64_t scale;
    int64_t box;
    int64_t direction;

    explicit BodyField(const DGrAnaBar& bar)
        : reals(bar), indicator(TOGrAnaBar::GetIndicatorCode(bar.indicator)), scale(FlagOf(bar.scale)),
          box(FlagOf(bar.box)), direction(TOGrAnaBar::GetDirectionCode(bar.direction))
    {
    }
    void Read(ShapeRecordReader& reader)
    {
        io.Read(reader);
        reals.Read(reader);
        reader.Short(indicator).Short(scale).Short(box).Short(direction);
    }
    // keepEmpty: an empty signal field keeps the object's signal.
    void Apply(Terminal& terminal, DGrAnaBar& bar, bool keepEmpty) const
    {
        if (!keepEmpty || !io.text.empty())
            io.Apply(terminal, bar.io);
        reals.Apply(bar);
        TOGrAnaBar::SetIndicatorFromCode(indicator, bar.indicator);
        // Any nonzero number counts as set, so 2 turns the flag on just as 1 does.
        bar.scale.SetValue(scale != 0);
        bar.box.SetValue(box != 0);
        TOGrAnaBar::SetDirectionFromCode(direction, bar.direction);
    }
};

} // namespace

// Write is virtual, so this one entry also serves the later classes. The type test here is what
// allows Write to use the unchecked barOf.
int32_t TOGrAnaBar::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaBar*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaBar::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaBar*>(&object) ? Read(message, object) : 0;
}

// A constant that ignores the object, unlike TOGrAnaBar_Q700::GetCompiledSize, which adds up
// differences from a fresh bar.
int32_t TOGrAnaBar::GetCompiledSize(DBase&)
{
    return kAnaBarRootSize;
}

// The direction selects the size, so it must hold its final value before this call.
void TOGrAnaBar::SetDefaultSize(DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    const bool vertical = isVertical(bar);
    bar.SetXSize(vertical ? 45 : 120);
    bar.SetYSize(vertical ? 100 : 35);
}

// Stops at the first failing field. The assignment inside each FailsWith call keeps the code of
// the check that ended the chain, so it can be returned.
int32_t TOGrAnaBar::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaBar& bar = barOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(bar.io), bar.io, failing)
        || FailsWith(code = CheckDirection(bar.direction), bar.direction, failing)
        || FailsWith(code = CheckIndicator(bar.indicator), bar.indicator, failing)
        || FailsWith(code = CheckOffset(bar.offset), bar.offset, failing)
        || FailsWith(code = CheckGain(bar.gain), bar.gain, failing)
        || FailsWith(code = CheckMinValue(bar.minValue), bar.minValue, failing)
        || FailsWith(code = CheckMaxValue(bar.maxValue), bar.maxValue, failing)
        || FailsWith(code = CheckFrame(bar.frame), bar.frame, failing))
        return code;
    // The support query comes first, so where a colour is unsupported its check never runs and the
    // field may hold anything.
    if (IsBgColorSupported(bar.bgColor) && FailsWith(code = CheckBgColor(bar.bgColor), bar.bgColor, failing))
        return code;
    if (IsScaleColorSupported(bar.scaleColor)
        && FailsWith(code = CheckScaleColor(bar.scaleColor), bar.scaleColor, failing))
        return code;
    if (IsFillColorSupported(bar.fillColor) && FailsWith(code = CheckFillColor(bar.fillColor), bar.fillColor, failing))
        return code;
    // Range and scale come last because they involve several fields together, and by now each
    // limit has passed its own check.
    return CheckRangeAndScale(*this, bar.minValue, bar.maxValue, bar.scaleDiv, bar.scaleTic, failing);
}

int32_t TOGrAnaBar::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAnaBar::CheckFillColor(DDataField&)
{
    return kAnaBarNotApplicable;
}

int32_t TOGrAnaBar::CheckScaleColor(DDataField&)
{
    return kAnaBarNotApplicable;
}

int32_t TOGrAnaBar::CheckBgColor(DDataField&)
{
    return kAnaBarNotApplicable;
}

int32_t TOGrAnaBar::CheckMaxValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaBar::CheckMinValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaBar::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrAnaBar::CheckOffset(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaBar::CheckIndicator(DDataField& indicator)
{
    return CheckChoiceRange(indicator, 1, 4);
}

int32_t TOGrAnaBar::CheckDirection(DDataField& direction)
{
    return CheckChoiceRange(direction, 1, 4);
}

int32_t TOGrAnaBar::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

// Sets up a usable scale from 0 to 100 with a label step of 20 and a tick step of 10. Gain starts
// at 1 because CheckGain refuses 0. The later classes call this first and then replace some of the
// values.
void TOGrAnaBar::SetDefaults(DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    bar.io.SetText("");
    bar.minValue.SetValue(0.0);
    bar.maxValue.SetValue(100.0);
    bar.offset.SetValue(0.0);
    bar.gain.SetValue(1.0);
    bar.scaleDiv.SetValue(20.0);
    bar.scaleTic.SetValue(10.0);
    bar.scale.SetValue(true);
    bar.box.SetValue(true);
    bar.direction.SetValue(DGrAnaBar::kUp);
    bar.indicator.SetValue(DGrAnaBar::kNoIndicator);
    bar.frame.SetValue(0);
    bar.pattern.SetValue(1);
}

int32_t TOGrAnaBar::Write(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    GrRect area;
    GetBarRect(bar, area);
    // The first failed add ends the chain with 0; fields added before it are not taken back here.
    return WriteEdges(message, bar) && message.AddShort(area.Left()) && message.AddShort(area.Top())
                   && message.AddShort(area.Right()) && message.AddShort(area.Bottom())
                   && writeBody(message, *GetTerminal(), bar)
                   && message.AddShort(PatternToCode(bar.pattern.GetValue())) && message.AddShort(bar.frame.GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaBar::Read(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    ShapeRecordReader reader(message, false);
    EdgesField edges(bar);
    BodyField body(bar);
    int64_t area = 0;
    int64_t patternCode = 0;
    int64_t frame = 0;
    edges.Read(reader);
    // The four area numbers go into one throwaway variable just to move the reader on to the body.
    // GetBarRect derives them again from the stored fields when they are needed.
    for (int i = 0; i < 4; ++i)
        reader.Short(area);
    body.Read(reader);
    reader.Short(patternCode).Short(frame);
    reader.RequireUnsigned(frame);
    if (!reader.Accept())
        return 0;
    edges.Apply(bar);
    // With false, an empty signal in the record is applied too and does not leave the old signal
    // in place.
    body.Apply(*GetTerminal(), bar, false);
    bar.pattern.SetValue(PatternFromCode(patternCode));
    bar.frame.SetValue(static_cast<int32_t>(frame));
    return 1;
}

int32_t TOGrAnaBar::GetIndicatorCode(const DEnumerated& indicator)
{
    return codeOf(indicator.GetValue());
}

int32_t TOGrAnaBar::GetDirectionCode(const DEnumerated& direction)
{
    return codeOf(direction.GetValue());
}

// Returns the field's value, not the code: code 2 stores 3.
int32_t TOGrAnaBar::SetIndicatorFromCode(int64_t code, DEnumerated& indicator)
{
    indicator.SetValue(valueOfCode(code));
    return indicator.GetValue();
}

int32_t TOGrAnaBar::SetDirectionFromCode(int64_t code, DEnumerated& direction)
{
    direction.SetValue(valueOfCode(code));
    return direction.GetValue();
}

// Starts from the object's rectangle and moves its edges inward for frame, marks and scale; the
// amounts add up. A horizontal bar with frame and marks but no scale loses 3 at the left and
// right, 5 at the top and 5 + 7 = 12 at the bottom.
bool TOGrAnaBar::GetBarRect(DBase& object, GrRect& area)
{
    DGrAnaBar& bar = barOf(object);
    bar.GetRect(area);
    const bool framed = bar.frame.GetValue() != 0;
    const bool labelled = bar.scaleDiv.GetValue() != 0;
    // A label step of 0 means no labels, and the condition then also keeps the zero step away from
    // LabelWidth.
    const int32_t labels = labelled ? kOldestLabelCell * LegacyRasterRenderer::LabelWidth(bar.minValue.GetValue(),
                                                                              bar.maxValue.GetValue(),
                                                                              bar.scaleDiv.GetValue())
                                    : 0;
    // References into area, so the adjustments below change the caller's rectangle directly.
    GrPoint& tl = area.TopLeft();
    GrPoint& br = area.BottomRight();
    if (!isVertical(bar)) {
        if (framed) {
            tl.x += 3;
            br.x -= 3;
            tl.y += 5;
            br.y -= 5;
        }
        if (hasMarks(bar))
            br.y -= 7;
        // A horizontal scale takes room above the bar and half a label's width at each end,
        // rounded down: a width of 15 takes 15 / 2 = 7 from either side. Without labels it takes
        // nothing.
        if (bar.scale.GetValue() && labelled) {
            tl.y += kOldestLabelCell + 4;
            tl.x += labels / 2;
            br.x -= labels / 2;
        }
        return true;
    }
    if (framed) {
        tl.x += 5;
        br.x -= 5;
        tl.y += kOldestLabelCell / 2 + 4;
        br.y -= kOldestLabelCell / 2 + 4;
    }
    if (hasMarks(bar))
        br.x -= 7;
    // Unlike the horizontal case, a scale without labels still takes half a cell at top and
    // bottom. Labels then add their full width plus 4 at the left.
    if (bar.scale.GetValue()) {
        tl.y += kOldestLabelCell / 2;
        br.y -= kOldestLabelCell / 2;
        if (labelled)
            tl.x += labels + 4;
    }
    return true;
}

// On a display 240 wide the limit is 238: a horizontal bar from 0 to 239 becomes 1 to 238, and the
// pixel GetOuterRect adds at both ends brings it back to exactly 0 to 239. Each end is clamped on
// its own, so the bar gets shorter and is not shifted.
bool TOGrAnaBar::KeepMarksOnScreen(DBase& object, GrRect& rect)
{
    DGrAnaBar& bar = barOf(object);
    if (!hasMarks(bar))
        return false;
    const bool vertical = isVertical(bar);
    const int32_t limit = (vertical ? DisplayHeightOf(*GetTerminal()) : DisplayWidthOf(*GetTerminal())) - 2;
    // The references pick the axis once, so the clamping below serves both orientations and writes
    // straight into rect.
    int32_t& start = vertical ? rect.topLeft.y : rect.topLeft.x;
    int32_t& end = vertical ? rect.bottomRight.y : rect.bottomRight.x;
    bool moved = false;
    if (start <= 0) {
        start = 1;
        moved = true;
    }
    if (end > limit) {
        end = limit;
        moved = true;
    }
    return moved;
}

// The result of KeepMarksOnScreen can be ignored here, because no layout depends on the moved
// edges; the Q700 version has to look at it.
void TOGrAnaBar::FitRect(DBase& object, const GrRect& rect)
{
    GrRect fitted = rect;
    KeepMarksOnScreen(object, fitted);
    // The qualified name calls DGrObject's own SetRect, with no virtual dispatch.
    barOf(object).DGrObject::SetRect(fitted);
}

void TOGrAnaBar::GetOuterRect(DBase& object, GrRect& rect)
{
    DGrAnaBar& bar = barOf(object);
    bar.GetRect(rect);
    if (!hasMarks(bar))
        return;
    // The extra pixel lies along the axis of growth, the same one KeepMarksOnScreen leaves free.
    if (isVertical(bar)) {
        --rect.topLeft.y;
        ++rect.bottomRight.y;
    } else {
        --rect.topLeft.x;
        ++rect.bottomRight.x;
    }
}

// ---- Q700 and Q300 -------------------------------------------------------------------

namespace {

// The later generations' record up to the frame: the rectangle, the font index and the body.
bool writeLaterHead(TransferMessage& message, Terminal& terminal, DGrAnaBar& bar)
{
    // Same order as LaterHeadField::Read. The font index sits where the root's record carries the
    // bar's area.
    return WriteEdges(message, bar) && WriteFontIndex(message, terminal, bar) && writeBody(message, terminal, bar);
}

// Reading side of writeLaterHead. Edges, font index and body start from the bar's current values,
// so a field the record leaves empty can keep what the bar already has.
struct LaterHeadField {
    EdgesField edges;
    int64_t fontIndex;
    BodyField body;

    LaterHeadField(Terminal& terminal, DGrAnaBar& bar)
        : edges(bar), fontIndex(LabelFontIndex(terminal, bar)), body(bar)
    {
    }
    void Read(ShapeRecordReader& reader)
    {
        edges.Read(reader);
        reader.Short(fontIndex);
        reader.RequireInteger(fontIndex);
        body.Read(reader);
    }
    void Apply(Terminal& terminal, DGrAnaBar& bar) const
    {
        edges.Apply(bar);
        ApplyFontIndex(terminal, bar, fontIndex);
        // True protects the bar's signal from an empty field, since the signal is not preloaded as
        // the other fields are.
        body.Apply(terminal, bar, true);
    }
};

using BarLayoutOf = void (*)(const BarLayoutInput&, LayoutBox&, uint32_t&);

// The bar area and label font a drawing set's layout gives the bar in a rectangle.
LayoutBox setLayout(DGrAnaBar& bar, const GrRect& rect, BarLayoutOf layout, uint32_t& font)
{
    BarLayoutInput input;
    input.box = BoxOf(rect);
    input.showScale = bar.scale.GetValue();
    input.frame = bar.frame.GetValue() != 0;
    input.min = static_cast<float>(bar.minValue.GetValue());
    input.max = static_cast<float>(bar.maxValue.GetValue());
    input.labelStep = static_cast<float>(bar.scaleDiv.GetValue());
    input.kind = TOGrAnaBar::GetDirectionCode(bar.direction);
    // A nonzero indicator code asks the layout to set room aside for the marks; kNoIndicator gives
    // 0 and so no reserve.
    input.reserve = TOGrAnaBar::GetIndicatorCode(bar.indicator) != 0;
    LayoutBox area;
    // The layout answers through area and font, so neither holds a result before this call.
    layout(input, area, font);
    return area;
}

// For measuring only: the chosen font is dropped, so trying out rectangles in FitRect leaves the
// bar's label font alone.
LayoutBox colourLayout(DGrAnaBar& bar, const GrRect& rect)
{
    uint32_t font = 0;
    return setLayout(bar, rect, &RasterQ700::BarLayout, font);
}

// The preview's drawing of the bar in a set: the layout's area and font (which the
// object's label font takes) with the object's scale.
BarDrawing previewOf(Terminal& terminal, DGrAnaBar& bar, BarLayoutOf layout)
{
    GrRect rect;
    bar.GetRect(rect);
    BarDrawing drawing {.box = BoxOf(rect),
                        .outline = bar.box.GetValue(),
                        .showScale = bar.scale.GetValue(),
                        .frame = bar.frame.GetValue(),
                        .min = static_cast<float>(bar.minValue.GetValue()),
                        .max = static_cast<float>(bar.maxValue.GetValue()),
                        .tickStep = static_cast<float>(bar.scaleTic.GetValue()),
                        .labelStep = static_cast<float>(bar.scaleDiv.GetValue()),
                        .kind = TOGrAnaBar::GetDirectionCode(bar.direction)};
    // setLayout also fills drawing.font, so it must run before ApplyFontIndex passes that font to
    // the bar.
    drawing.bar = setLayout(bar, rect, layout, drawing.font);
    ApplyFontIndex(terminal, bar, drawing.font);
    return drawing;
}

// Without frame, outline and scale the preview is the rectangle filled.
bool isPlain(const DGrAnaBar& bar)
{
    // All three must be off; the indicator plays no part in the test.
    return bar.frame.GetValue() == 0 && !bar.box.GetValue() && !bar.scale.GetValue();
}

} // namespace

// Adds a cost for attributes that differ from a fresh bar. A changed direction and frame add 2 + 2
// = 4, and a changed, supported colour adds the record extra size plus 1. An object of another
// type gets only the fixed parts.
int32_t TOGrAnaBar_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    if (auto* bar = dynamic_cast<DGrAnaBar*>(&object)) {
        // The yardstick is a newly constructed bar, not one that went through SetDefaults, so a
        // value set there can still count as a difference.
        const DGrAnaBar fresh;
        const int32_t color = terminal.GetRecordExtraSize() + 1;
        const auto add = [&size](bool differs, int32_t increment) { size += differs ? increment : 0; };
        size += ScaleObjectSize(terminal, *bar, fresh);
        add(!bar->direction.IsEqual(fresh.direction), 2);
        add(!bar->scale.IsEqual(fresh.scale), 2);
        add(!bar->box.IsEqual(fresh.box), 2);
        add(!bar->indicator.IsEqual(fresh.indicator), 2);
        add(IsPatternSupported(bar->pattern) && !bar->pattern.IsEqual(fresh.pattern), 2);
        add(!bar->frame.IsEqual(fresh.frame), 2);
        // Support is tested before the comparison, so on a display without colour a changed colour
        // adds nothing.
        add(IsBgColorSupported(bar->bgColor) && !bar->bgColor.IsEqual(fresh.bgColor), color);
        add(IsScaleColorSupported(bar->scaleColor) && !bar->scaleColor.IsEqual(fresh.scaleColor), color);
        add(IsFillColorSupported(bar->fillColor) && !bar->fillColor.IsEqual(fresh.fillColor), color);
        size += FunctionsReferenceSize(terminal, *bar);
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

// The answer depends on the terminal, not on the class alone: without a colour display CheckAll
// skips the colour and GetCompiledSize does not count it.
bool TOGrAnaBar_Q700::IsFillColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaBar_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaBar_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAnaBar_Q700::CheckFillColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaBar_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaBar_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

// The root's defaults must go first, because they set the frame to 0 and would undo the 1 stored
// below.
void TOGrAnaBar_Q700::SetDefaults(DBase& object)
{
    TOGrAnaBar::SetDefaults(object);
    DGrAnaBar& bar = barOf(object);
    Terminal& terminal = *GetTerminal();
    bar.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    bar.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    bar.fillColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultFillColor()));
    bar.frame.SetValue(1);
    // The empty rectangle is stored as it stands, without passing through FitRect, which would
    // enlarge it.
    bar.DGrObject::SetRect(GrRect(0, 0, 0, 0));
}

int32_t TOGrAnaBar_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    // This tail must keep the order in which Read takes it: frame, background, scale and fill
    // colour, object id. The frame travels as a short, the others as words.
    return writeLaterHead(message, *GetTerminal(), bar) && message.AddShort(bar.frame.GetValue())
                   && message.AddWord(bar.bgColor.GetValue()) && message.AddWord(bar.scaleColor.GetValue())
                   && message.AddWord(bar.fillColor.GetValue()) && message.AddWord(bar.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaBar_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    LaterHeadField head(terminal, bar);
    // The locals start from the bar's values, so fields left empty in the record write the same
    // values back.
    int64_t frame = bar.frame.GetValue();
    int64_t colors[3] = {bar.bgColor.GetValue(), bar.scaleColor.GetValue(), bar.fillColor.GetValue()};
    int64_t objectId = bar.GetObjectId().GetValue();
    head.Read(reader);
    reader.Short(frame).Word(colors[0]).Word(colors[1]).Word(colors[2]).Word(objectId);
    reader.RequireUnsigned(frame);
    // These values are cast to uint32_t below, where a negative one would wrap: -1 would become
    // 4294967295.
    for (int64_t value : {colors[0], colors[1], colors[2], objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, bar);
    bar.frame.SetValue(static_cast<int32_t>(frame));
    bar.bgColor.SetValue(static_cast<uint32_t>(colors[0]));
    bar.scaleColor.SetValue(static_cast<uint32_t>(colors[1]));
    bar.fillColor.SetValue(static_cast<uint32_t>(colors[2]));
    bar.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// Repeats layout and correction, first for width, then for height, then for the marks.
// TOGrAnaBar_Q300 inherits this, so its bars are fitted with the Q700 layout as well.
void TOGrAnaBar_Q700::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaBar& bar = barOf(object);
    GrRect fitted = rect;
    for (int32_t pass = 0; pass < kFitPasses; ++pass) {
        const LayoutBox area = colourLayout(bar, fitted);
        if (area.x1 >= area.x2) {
            // Adds the shortfall plus one: an area running from 30 to 20 widens the rectangle by
            // 30 - 20 + 1 = 11. The layout must then run again, because its result depends on the
            // rectangle.
            fitted.bottomRight.x += area.x1 - area.x2 + 1;
            continue;
        }
        if (area.y2 > area.y1) {
            // A moved edge changes the rectangle just measured, so another pass checks that the
            // bar still has an area. If nothing moved, the fit is final.
            if (!KeepMarksOnScreen(bar, fitted))
                break;
            continue;
        }
        fitted.bottomRight.y += area.y1 - area.y2 + 1;
    }
    // Also reached when the passes run out; the rectangle as last adjusted is then stored.
    bar.DGrObject::SetRect(fitted);
}

void TOGrAnaBar_Q700::Paint(DBase& object)
{
    auto* bar = dynamic_cast<DGrAnaBar*>(&object);
    if (!bar)
        return;
    // Runs before the plain test, so the object takes the layout's label font on either path.
    BarDrawing drawing = previewOf(*GetTerminal(), *bar, &RasterQ700::BarLayout);
    if (isPlain(*bar)) {
        const LayoutBox& b = drawing.box;
        RasterFillRectColor(b.x1, b.y1, b.x2, b.y2, bar->bgColor.GetValue());
        return;
    }
    // previewOf serves both raster sets and leaves the colours out, so they are added here before
    // drawing.
    drawing.objectColour = bar->bgColor.GetValue();
    drawing.scaleColour = bar->scaleColor.GetValue();
    RasterQ700::DrawBar(drawing);
}

void TOGrAnaBar_Q300::Paint(DBase& object)
{
    auto* bar = dynamic_cast<DGrAnaBar*>(&object);
    if (!bar)
        return;
    const BarDrawing drawing = previewOf(*GetTerminal(), *bar, &RasterQ300::BarLayout);
    if (isPlain(*bar)) {
        const LayoutBox& b = drawing.box;
        // The fill takes only a yes or no: a pattern whose code is not 0 counts as yes.
        RasterQ300::FillRect(b.x1, b.y1, b.x2, b.y2, PatternToCode(bar->pattern.GetValue()) != 0);
        return;
    }
    RasterQ300::DrawBar(drawing);
}

void TOGrAnaBar_Q300::SetDefaults(DBase& object)
{
    TOGrAnaBar_Q700::SetDefaults(object);
    DGrAnaBar& bar = barOf(object);
    // Direction and frame are replaced after the inherited defaults, which set kUp and 1.
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.frame.SetValue(0);
}

// The pattern code stands in for the three colours and goes before the frame, while in the Q700
// record the frame follows the head directly.
int32_t TOGrAnaBar_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    return writeLaterHead(message, *GetTerminal(), bar) && message.AddShort(PatternToCode(bar.pattern.GetValue()))
                   && message.AddShort(bar.frame.GetValue()) && message.AddWord(bar.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaBar_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrAnaBar& bar = barOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    LaterHeadField head(terminal, bar);
    // Held as a code, as in the record, and turned back with PatternFromCode only when it is
    // stored.
    int64_t patternCode = PatternToCode(bar.pattern.GetValue());
    int64_t frame = bar.frame.GetValue();
    int64_t objectId = bar.GetObjectId().GetValue();
    head.Read(reader);
    reader.Short(patternCode).Short(frame).Word(objectId);
    reader.RequireUnsigned(frame);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, bar);
    bar.pattern.SetValue(PatternFromCode(patternCode));
    bar.frame.SetValue(static_cast<int32_t>(frame));
    bar.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
