/*
 * Turns slider objects into transfer records and back, checks their fields, sets defaults and
 * sizes, works out where the track lies and paints previews, for a root generation and the later
 * Q700 and Q300. Writing chains the message's adds and stops at the first that fails. Reading goes
 * through small field structs that mostly start from the object's present values; they are stored
 * only once the reader has accepted the whole record, so a refused record leaves the slider as it
 * was. Each record is edges, then the track area (root) or a font index (later ones), then one
 * shared body, so the paired write and read code must keep the same order.
 */
#include "compiler/graphics/TOGrAnaSlide.h"

#include "compiler/graphics/GraphicSizes.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "platform/Numbers.h"
#include "render/LegacyLayouts.h"
#include "render/TerminalBars.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kAnaSlideRootSize = 40;
// The root's colour checks answer this. CheckAll asks the matching support method first, so the
// code appears there only when a class reports a colour as supported without overriding its check.
constexpr int32_t kAnaSlideNotApplicable = 1001;
// Half the knob: the least room at each end of the track.
constexpr int32_t kKnobHalf = 7;
// The least length of a later generation's track on each axis.
constexpr int32_t kLeastTrack = 7;

// The cast is unchecked, so the object must already be a slider. Put, Get, the later
// GetCompiledSize and Paint test the type themselves; the other methods rely on their caller.
DGrAnaSlide& slideOf(DBase& object)
{
    return static_cast<DGrAnaSlide&>(object);
}

// Any direction other than kRight counts as vertical here, which matches how SetDirectionFromCode
// treats unknown codes.
bool isHorizontal(const DGrAnaSlide& slide)
{
    return slide.direction.GetValue() == DGrAnaSlide::kRight;
}

bool isSlideFramed(const DGrAnaSlide& slide)
{
    return slide.frame.GetValue() != 0;
}

// A label step of 0 means a scale without labels, and the layouts then reserve no room for them.
bool isLabelled(const DGrAnaSlide& slide)
{
    return slide.scaleDiv.GetValue() != 0;
}

// What every generation's record carries after the rectangle (and the font index or the
// area): the signal, the six reals, the direction and Man.
bool writeSlideBody(TransferMessage& message, Terminal& terminal, DGrAnaSlide& slide)
{
    // The order here is the order SlideBodyField::Read expects. The frame goes out with its full
    // value, although the layouts only ask whether it is zero.
    return WriteTypedIO(message, terminal, slide.io) && WriteScaleReals(message, slide)
           && message.AddShort(TOGrAnaSlide::GetDirectionCode(slide.direction))
           && message.AddShort(slide.man.GetValue() ? 1 : 0) && message.AddShort(slide.frame.GetValue());
}

// Holds the body's values between reading and storing, so that nothing reaches the object before
// the whole record is accepted.
struct SlideBodyField {
    TypedIOField io;
    ScaleRealsField reals;
    int64_t direction;
    int64_t man;
    int64_t frame;

    // Starts from the object's values, so a field the reader leaves alone is stored back
    // unchanged. The signal is not seeded from the object, which is why Apply needs keepEmpty.
    explicit SlideBodyField(const DGrAnaSlide& slide)
        : reals(slide), direction(TOGrAnaSlide::GetDirectionCode(slide.direction)), man(slide.man.GetValue() ? 1 : 0),
          frame(slide.frame.GetValue())
    {
    }
    void Read(ShapeRecordReader& reader)
    {
        io.Read(reader);
        reals.Read(reader);
        reader.Short(direction).Short(man).Short(frame);
        // Only the frame needs this demand: Apply reduces direction and Man to two outcomes each,
        // but stores the frame's number itself.
        reader.RequireUnsigned(frame);
    }
    // keepEmpty: an empty signal field keeps the object's signal.
    void Apply(Terminal& terminal, DGrAnaSlide& slide, bool keepEmpty) const
    {
        // With keepEmpty false an empty signal is applied like any other and replaces the object's
        // signal.
        if (!keepEmpty || !io.text.empty())
            io.Apply(terminal, slide.io);
        reals.Apply(slide);
        TOGrAnaSlide::SetDirectionFromCode(direction, slide.direction);
        slide.man.SetValue(man != 0);
        slide.frame.SetValue(static_cast<int32_t>(frame));
    }
};

} // namespace

// Returns 0 for an object of another type, the same answer as for a failed write, so a caller
// cannot tell the two apart.
int32_t TOGrAnaSlide::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaSlide*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaSlide::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaSlide*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAnaSlide::GetCompiledSize(DBase&)
{
    return kAnaSlideRootSize;
}

// The size depends on the direction, so the direction has to be set first: 120 x 35 for a slider
// to the right, 40 x 100 for an upright one.
void TOGrAnaSlide::SetDefaultSize(DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    const bool horizontal = isHorizontal(slide);
    slide.SetXSize(horizontal ? 120 : 40);
    slide.SetYSize(horizontal ? 35 : 100);
}

// Stops at the first failure, so the order of the tests decides which field is reported when
// several are wrong. Each code is assigned inside the condition so that the value tested is also
// the one returned.
int32_t TOGrAnaSlide::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaSlide& slide = slideOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(slide.io), slide.io, failing)
        || FailsWith(code = CheckDirection(slide.direction), slide.direction, failing)
        || FailsWith(code = CheckOffset(slide.offset), slide.offset, failing)
        || FailsWith(code = CheckGain(slide.gain), slide.gain, failing)
        || FailsWith(code = CheckMinValue(slide.minValue), slide.minValue, failing)
        || FailsWith(code = CheckMaxValue(slide.maxValue), slide.maxValue, failing)
        || FailsWith(code = CheckFrame(slide.frame), slide.frame, failing))
        return code;
    // Unsupported colours are skipped; checking them regardless would make the root's 1001 fail
    // every slider on such a terminal.
    if (IsBgColorSupported(slide.bgColor) && FailsWith(code = CheckBgColor(slide.bgColor), slide.bgColor, failing))
        return code;
    if (IsScaleColorSupported(slide.scaleColor)
        && FailsWith(code = CheckScaleColor(slide.scaleColor), slide.scaleColor, failing))
        return code;
    if (IsButtonColorSupported(slide.buttonColor)
        && FailsWith(code = CheckButtonColor(slide.buttonColor), slide.buttonColor, failing))
        return code;
    // Here the field itself says whether it is supported, unlike the colours, where the converter
    // decides.
    if (slide.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), slide.securityLevel), slide.securityLevel, failing))
        return code;
    // Comes last, so the minimum and maximum have each passed their own check before they are
    // looked at together with the scale steps.
    return CheckRangeAndScale(*this, slide.minValue, slide.maxValue, slide.scaleDiv, slide.scaleTic, failing);
}

int32_t TOGrAnaSlide::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAnaSlide::CheckButtonColor(DDataField&)
{
    return kAnaSlideNotApplicable;
}

int32_t TOGrAnaSlide::CheckScaleColor(DDataField&)
{
    return kAnaSlideNotApplicable;
}

int32_t TOGrAnaSlide::CheckBgColor(DDataField&)
{
    return kAnaSlideNotApplicable;
}

int32_t TOGrAnaSlide::CheckMaxValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSlide::CheckMinValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSlide::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrAnaSlide::CheckOffset(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSlide::CheckDirection(DDataField& direction)
{
    // These limits apply to the object's own numbering. The record uses 0 and 1 instead, see
    // GetDirectionCode.
    return CheckChoiceRange(direction, 1, 2);
}

int32_t TOGrAnaSlide::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

// Sets only what the root's record carries; colours and the security level are added by the later
// class. The range 0 to 100 with steps of 20 and 10 gives labels at 0, 20, 40 and so on up to 100,
// with a tick halfway between.
void TOGrAnaSlide::SetDefaults(DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    slide.io.SetText("");
    slide.minValue.SetValue(0.0);
    slide.maxValue.SetValue(100.0);
    slide.offset.SetValue(0.0);
    slide.gain.SetValue(1.0);
    slide.scaleDiv.SetValue(20.0);
    slide.scaleTic.SetValue(10.0);
    slide.man.SetValue(false);
    slide.direction.SetValue(DGrAnaSlide::kUp);
    slide.frame.SetValue(1);
}

int32_t TOGrAnaSlide::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    GrRect area;
    // The area is worked out afresh for each record from the rectangle, range, labels and frame.
    // It is not a stored property, so Read has nothing to put it into.
    GetSlideArea(slide, area);
    return WriteEdges(message, slide) && message.AddShort(area.Left()) && message.AddShort(area.Top())
                   && message.AddShort(area.Right()) && message.AddShort(area.Bottom())
                   && writeSlideBody(message, *GetTerminal(), slide)
               ? 1
               : 0;
}

int32_t TOGrAnaSlide::Read(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    ShapeRecordReader reader(message, false);
    EdgesField edges(slide);
    SlideBodyField body(slide);
    int64_t area = 0;
    edges.Read(reader);
    // The four area values must still be consumed, or the body would start reading in the middle
    // of them. One variable takes all four because they are dropped.
    for (int i = 0; i < 4; ++i)
        reader.Short(area);
    body.Read(reader);
    // Everything before this line touches only local values; the object changes only after
    // acceptance.
    if (!reader.Accept())
        return 0;
    edges.Apply(slide);
    body.Apply(*GetTerminal(), slide, false);
    return 1;
}

int32_t TOGrAnaSlide::GetDirectionCode(const DEnumerated& direction)
{
    return direction.GetValue() == DGrAnaSlide::kRight ? 1 : 0;
}

void TOGrAnaSlide::SetDirectionFromCode(int64_t code, DEnumerated& direction)
{
    // Only code 1 means right; 0 and any unexpected code give up, so a slider always ends with one
    // of the two directions.
    direction.SetValue(code == 1 ? DGrAnaSlide::kRight : DGrAnaSlide::kUp);
}

// Shrinks the object's rectangle to the track. An upright slider without labels on (0,0)-(39,99)
// gets (2,7)-(39,92); with a frame it gets (7,13)-(33,86).
void TOGrAnaSlide::GetSlideArea(DBase& object, GrRect& area)
{
    DGrAnaSlide& slide = slideOf(object);
    slide.GetRect(area);
    const bool framed = isSlideFramed(slide);
    const bool labelled = isLabelled(slide);
    const int32_t length = LegacyRasterRenderer::LabelWidth(slide.minValue.GetValue(), slide.maxValue.GetValue(), 0);
    // These are references into the caller's area, so the adjustments below change the result
    // directly.
    GrPoint& tl = area.TopLeft();
    GrPoint& br = area.BottomRight();
    if (isHorizontal(slide)) {
        // Each end needs half the widest label or half the knob, whichever is larger. The product
        // is halved as a whole, so an odd one rounds down.
        const int32_t half = std::max(labelled ? kOldestLabelCell * length / 2 : 0, kKnobHalf);
        // The inset is kept to one byte, so a sum of 256 or more wraps: 260 would leave 4.
        const int32_t inset = static_cast<uint8_t>(half + (framed ? 5 : 0));
        tl.x += inset;
        br.x -= inset;
        // Above the track go 3 pixels, a label row if there is one, and a last part: 6 with a
        // frame, 1 for labels alone, -1 for neither. A bare slider therefore starts 2 pixels down,
        // a framed one without labels 9.
        tl.y += 3 + (labelled ? kOldestLabelCell : 0) + (framed ? 6 : (labelled ? 1 : -1));
        br.y -= framed ? 6 : 0;
        return;
    }
    // The byte limit applies twice, to the label room here and to its sum with the frame's 5
    // pixels below.
    const int32_t labels = labelled ? static_cast<uint8_t>(kOldestLabelCell * length + 3) : 2;
    tl.x += static_cast<uint8_t>(labels + (framed ? 5 : 0));
    br.x -= framed ? 6 : 0;
    tl.y += 7 + (framed ? 6 : 0);
    br.y -= 7 + (framed ? 6 : 0);
}

// Only ever enlarges the rectangle: the top left corner stays and the right and bottom edges move
// out when the slider would be too small.
void TOGrAnaSlide::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaSlide& slide = slideOf(object);
    const bool framed = isSlideFramed(slide);
    const bool labelled = isLabelled(slide);
    int32_t width = 0;
    int32_t height = 0;
    if (isHorizontal(slide)) {
        width = 24;
        // With labels and a frame the least height is 11 + 10 = 21; with neither it is 5.
        height = (labelled ? 11 : 5) + (framed ? 10 : 0);
    } else {
        // Only the maximum's text is measured. A maximum of 100 has 3 characters, so the width is
        // 6 * (1 + 3) = 24, or 30 with a frame.
        const int32_t labels = labelled ? static_cast<int32_t>(FormatC("%g", slide.maxValue.GetValue()).size()) : 0;
        width = 6 * (1 + labels) + (framed ? 6 : 0);
        height = 24;
    }
    GrRect fitted = rect;
    // The right and bottom edges belong to the rectangle, hence the - 1: from left 10, a width of
    // 24 ends at 33.
    fitted.bottomRight.x = std::max(fitted.Right(), fitted.Left() + width - 1);
    fitted.bottomRight.y = std::max(fitted.Bottom(), fitted.Top() + height - 1);
    // The qualified name calls DGrObject's own SetRect even if the slider type overrides it.
    slide.DGrObject::SetRect(fitted);
}

// Takes the track from the renderer's slider layout instead of the root's arithmetic. The renderer
// fills the four coordinates of area, which need no value beforehand.
void TOGrAnaSlide_110::GetSlideArea(DBase& object, GrRect& area)
{
    DGrAnaSlide& slide = slideOf(object);
    GrRect rect;
    slide.GetRect(rect);
    LegacyRasterRenderer::SliderLayout(rect.Left(), rect.Top(), rect.Right(), rect.Bottom(), area.topLeft.x,
                                       area.topLeft.y, area.bottomRight.x, area.bottomRight.y,
                                       slide.minValue.GetValue(), slide.maxValue.GetValue(), isHorizontal(slide),
                                       slide.scaleDiv.GetValue(), isSlideFramed(slide));
}

// ---- Q700 and Q300 -------------------------------------------------------------------

namespace {

bool writeSlideLaterHead(TransferMessage& message, Terminal& terminal, DGrAnaSlide& slide)
{
    // The font index takes the place of the root's four area values; the body after it is the same
    // in every generation.
    return WriteEdges(message, slide) && WriteFontIndex(message, terminal, slide)
           && writeSlideBody(message, terminal, slide);
}

struct SlideLaterHeadField {
    EdgesField edges;
    int64_t fontIndex;
    SlideBodyField body;

    SlideLaterHeadField(Terminal& terminal, DGrAnaSlide& slide)
        : edges(slide), fontIndex(LabelFontIndex(terminal, slide)), body(slide)
    {
    }
    void Read(ShapeRecordReader& reader)
    {
        edges.Read(reader);
        reader.Short(fontIndex);
        // The index is checked before Accept, since Apply hands it straight to the terminal's font
        // lookup.
        reader.RequireInteger(fontIndex);
        body.Read(reader);
    }
    void Apply(Terminal& terminal, DGrAnaSlide& slide) const
    {
        edges.Apply(slide);
        ApplyFontIndex(terminal, slide, fontIndex);
        // Unlike the root's Read, an empty signal field here leaves the object's signal as it is.
        body.Apply(terminal, slide, true);
    }
};

} // namespace

// Counts bytes only for fields that differ from a newly constructed slider, not from the values
// SetDefaults gives. A changed frame and Man add 2 + 2. An object of another type still gets the
// fixed parts, without an error.
int32_t TOGrAnaSlide_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    if (auto* slide = dynamic_cast<DGrAnaSlide*>(&object)) {
        const DGrAnaSlide fresh;
        // Each changed colour costs the terminal's extra size plus 1, so an extra size of 2 would
        // make it 3.
        const int32_t color = terminal.GetRecordExtraSize() + 1;
        const auto add = [&size](bool differs, int32_t increment) { size += differs ? increment : 0; };
        size += ScaleObjectSize(terminal, *slide, fresh);
        add(!slide->frame.IsEqual(fresh.frame), 2);
        add(!slide->man.IsEqual(fresh.man), 2);
        add(!slide->direction.IsEqual(fresh.direction), 2);
        add(IsBgColorSupported(slide->bgColor) && !slide->bgColor.IsEqual(fresh.bgColor), color);
        add(IsScaleColorSupported(slide->scaleColor) && !slide->scaleColor.IsEqual(fresh.scaleColor), color);
        add(IsButtonColorSupported(slide->buttonColor) && !slide->buttonColor.IsEqual(fresh.buttonColor), color);
        add(terminal.GetSecurityLevelField() && !slide->securityLevel.IsEqual(fresh.securityLevel), 3);
        size += FunctionsReferenceSize(terminal, *slide);
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

bool TOGrAnaSlide_Q700::IsButtonColorSupported(DDataField&)
{
    // Support follows the display: without colour, CheckAll skips the field and GetCompiledSize
    // does not count it. Write still sends the colour word, so the record's layout stays the same.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaSlide_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaSlide_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAnaSlide_Q700::CheckButtonColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSlide_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSlide_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

// The root's defaults come first, then what this generation adds. The colours come from the
// terminal, so one must be set.
void TOGrAnaSlide_Q700::SetDefaults(DBase& object)
{
    TOGrAnaSlide::SetDefaults(object);
    DGrAnaSlide& slide = slideOf(object);
    Terminal& terminal = *GetTerminal();
    slide.frame.SetValue(1);
    slide.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    slide.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    slide.buttonColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultButtonColor()));
    slide.securityLevel.SetValue(0);
}

int32_t TOGrAnaSlide_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    // The five closing words have to stay in the order of the words array in Read, which assigns
    // them by position.
    return writeSlideLaterHead(message, *GetTerminal(), slide) && message.AddWord(slide.bgColor.GetValue())
                   && message.AddWord(slide.scaleColor.GetValue()) && message.AddWord(slide.buttonColor.GetValue())
                   && message.AddWord(slide.securityLevel.GetValue()) && message.AddWord(slide.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaSlide_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    SlideLaterHeadField head(terminal, slide);
    // Starts from the present values for the same reason as the body: whatever the reader leaves
    // alone is stored back unchanged.
    int64_t words[5] = {slide.bgColor.GetValue(), slide.scaleColor.GetValue(), slide.buttonColor.GetValue(),
                        slide.securityLevel.GetValue(), slide.GetObjectId().GetValue()};
    head.Read(reader);
    // The loop variable is a reference, so the reader fills the array itself.
    for (int64_t& word : words) {
        reader.Word(word);
        reader.RequireUnsigned(word);
    }
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, slide);
    slide.bgColor.SetValue(static_cast<uint32_t>(words[0]));
    slide.scaleColor.SetValue(static_cast<uint32_t>(words[1]));
    slide.buttonColor.SetValue(static_cast<uint32_t>(words[2]));
    slide.securityLevel.SetValue(static_cast<uint32_t>(words[3]));
    slide.GetObjectId().SetValue(static_cast<uint32_t>(words[4]));
    return 1;
}

// Finds the least size by trial: lays the slider out, widens the box where the track is too short
// and lays it out again, since a new size can change the whole layout. The font found on the way
// is dropped; the object's label font is left alone here.
void TOGrAnaSlide_Q700::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaSlide& slide = slideOf(object);
    SlideLayoutInput input;
    input.min = static_cast<float>(slide.minValue.GetValue());
    input.max = static_cast<float>(slide.maxValue.GetValue());
    input.horizontal = isHorizontal(slide);
    input.labelStep = static_cast<float>(slide.scaleDiv.GetValue());
    input.frame = isSlideFramed(slide);
    int32_t width = rect.Width();
    int32_t height = rect.Height();
    for (;;) {
        // The box starts at 1, so its far edges equal the width and height. Only the size matters
        // here; the real position comes back with rect below.
        input.box = {1, 1, width, height};
        LayoutBox track;
        uint32_t font = 0;
        RasterQ700::SlideLayout(input, track, font);
        // Passes once x2 - x1 is at least 7. A track from 20 to 22 fails, as 20 >= 16, and adds 20
        // - 22 + 7 = 5, exactly what is missing. Every correction is at least 1. The height is
        // looked at only when the width is enough, and each change starts a new pass over both.
        if (track.x1 >= track.x2 - (kLeastTrack - 1))
            width += track.x1 - track.x2 + kLeastTrack;
        else if (track.y1 >= track.y2 - (kLeastTrack - 1))
            height += track.y1 - track.y2 + kLeastTrack;
        else
            break;
    }
    GrRect fitted = rect;
    fitted.SetWidth(std::max(rect.Width(), width));
    fitted.bottomRight.y = fitted.Top() + std::max(rect.Height(), height) - 1;
    slide.DGrObject::SetRect(fitted);
}

namespace {

using SlideLayoutOf = void (*)(const SlideLayoutInput&, LayoutBox&, uint32_t&);

// The preview's drawing of the slide in a set: the layout's track and font (which the
// object's label font takes) with the object's scale and the knob.
SlideDrawing slidePreviewOf(Terminal& terminal, DGrAnaSlide& slide, SlideLayoutOf layout)
{
    GrRect rect;
    slide.GetRect(rect);
    SlideDrawing drawing {.box = BoxOf(rect),
                          .min = static_cast<float>(slide.minValue.GetValue()),
                          .max = static_cast<float>(slide.maxValue.GetValue()),
                          .tickStep = static_cast<float>(slide.scaleTic.GetValue()),
                          .labelStep = static_cast<float>(slide.scaleDiv.GetValue()),
                          .horizontal = isHorizontal(slide),
                          .frame = slide.frame.GetValue(),
                          .knob = true};
    // Fills the track and font inside the drawing. The layout is told only whether there is a
    // frame, while the drawing keeps the frame's value.
    layout({.box = drawing.box,
            .min = drawing.min,
            .max = drawing.max,
            .horizontal = drawing.horizontal,
            .labelStep = drawing.labelStep,
            .frame = isSlideFramed(slide)},
           drawing.track, drawing.font);
    // Painting therefore changes the object as well as the display.
    ApplyFontIndex(terminal, slide, drawing.font);
    return drawing;
}

} // namespace

void TOGrAnaSlide_Q700::Paint(DBase& object)
{
    auto* slide = dynamic_cast<DGrAnaSlide*>(&object);
    if (!slide)
        return;
    // The shared preview sets no colours, so the three of this generation are added before
    // drawing.
    SlideDrawing drawing = slidePreviewOf(*GetTerminal(), *slide, &RasterQ700::SlideLayout);
    drawing.objectColour = slide->bgColor.GetValue();
    drawing.scaleColour = slide->scaleColor.GetValue();
    drawing.knobColour = slide->buttonColor.GetValue();
    RasterQ700::DrawSlide(drawing);
}

void TOGrAnaSlide_Q300::Paint(DBase& object)
{
    // Draws the shared preview as it comes: this generation's record holds no colours, and none
    // are set here.
    if (auto* slide = dynamic_cast<DGrAnaSlide*>(&object))
        RasterQ300::DrawSlide(slidePreviewOf(*GetTerminal(), *slide, &RasterQ300::SlideLayout));
}

void TOGrAnaSlide_Q300::SetDefaults(DBase& object)
{
    TOGrAnaSlide_Q700::SetDefaults(object);
    // Must follow the inherited defaults, which set the direction to up.
    slideOf(object).direction.SetValue(DGrAnaSlide::kRight);
}

int32_t TOGrAnaSlide_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    // Only two words follow the head, against five for the Q700, so neither class can read the
    // other's record.
    return writeSlideLaterHead(message, *GetTerminal(), slide) && message.AddWord(slide.securityLevel.GetValue())
                   && message.AddWord(slide.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaSlide_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrAnaSlide& slide = slideOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, true);
    SlideLaterHeadField head(terminal, slide);
    int64_t securityLevel = slide.securityLevel.GetValue();
    int64_t objectId = slide.GetObjectId().GetValue();
    head.Read(reader);
    reader.Word(securityLevel).Word(objectId);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    // As in the other Read methods, nothing is stored before this point, so a refused record
    // returns 0 and changes nothing.
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, slide);
    slide.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
    slide.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
