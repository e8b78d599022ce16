/*
 * Converts VU meters to and from transfer records, checks their fields, works out their compiled
 * size and fits their rectangle. Put and Get let only a DGrAnaVU through and hand it to the
 * virtual Write and Read, so a version class changes the record without touching the entry points.
 * Write and Read of a version must keep the same field order. Reading gathers the values first and
 * stores them once the reader has accepted the record. The Q700 and Q300 versions share one head
 * writer and one reader and differ in the colour words.
 */
#include "compiler/graphics/TOGrAnaVU.h"

#include "compiler/blocks/CheckRun.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaVU.h"
#include "platform/Numbers.h"
#include "render/LegacyLayouts.h"
#include "render/MeterLayouts.h"
#include "render/RasterQ700.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kAnaVURootSize = 39;
constexpr int32_t kAnaVUNotApplicable = 1001;
// The angle the needle rests at and the arc begins: 236 degrees.
constexpr int32_t kArcStart = 708;

// The cast is unchecked, so the object must already be known to be a VU meter. Put, Get and the
// Q700 GetCompiledSize test the type with dynamic_cast; the other callers rely on being handed the
// right object.
DGrAnaVU& vuMeterOf(DBase& object)
{
    return static_cast<DGrAnaVU&>(object);
}

bool isVUFramed(const DGrAnaVU& meter)
{
    return meter.frame.GetValue() != 0;
}

// The least width: room for the maximum's label in 6-pixel cells, and for the frame.
int32_t leastWidth(const DGrAnaVU& meter, int32_t room)
{
    // Only the maximum is measured. 100 prints as three characters, so 6 * 3 = 18, and with a room
    // of 16 the least width is 34. Large values switch to exponent form: 1000000 prints as 1e+06
    // and needs five cells, not seven.
    return 6 * static_cast<int32_t>(FormatC("%g", meter.maxValue.GetValue()).size()) + room;
}

// The rectangle widened to the least width.
GrRect widened(const GrRect& rect, int32_t least)
{
    GrRect fitted = rect;
    if (fitted.Width() < least)
        fitted.SetWidth(least);
    return fitted;
}

// The signal, the six reals and what follows them in every record.
struct VUBodyField {
    TypedIOField io;
    ScaleRealsField reals;

    // The reals start from the meter passed in, while the signal starts without one. That is why
    // readVULater looks at the signal's text before it applies it.
    explicit VUBodyField(const DGrAnaVU& meter) : reals(meter) {}
    void Read(ShapeRecordReader& reader)
    {
        io.Read(reader);
        reals.Read(reader);
    }
    void Apply(Terminal& terminal, DGrAnaVU& meter) const
    {
        io.Apply(terminal, meter.io);
        reals.Apply(meter);
    }
};

} // namespace

int32_t TOGrAnaVU::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaVU*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaVU::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaVU*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAnaVU::GetCompiledSize(DBase&)
{
    return kAnaVURootSize;
}

void TOGrAnaVU::SetDefaultSize(DBase& object)
{
    DGrAnaVU& meter = vuMeterOf(object);
    meter.SetXSize(93);
    meter.SetYSize(49);
}

int32_t TOGrAnaVU::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaVU& meter = vuMeterOf(object);
    // A logarithmic scale has nothing to check in its form (1001): the gain, the offset,
    // the limits and the scale are still checked.
    CheckRun check{&failing, 0, true};
    // The chain stops at the first field that fails, so the order decides which failure is
    // reported when several fields are wrong. A colour is checked only where the version supports
    // it; the root supports none, so its own colour checks are not reached from here.
    const bool failed =
        check.run(CheckIOField(meter.io), meter.io) || check.run(CheckValueForm(meter.valueForm), meter.valueForm) ||
        check.run(CheckOffset(meter.offset), meter.offset) || check.run(CheckGain(meter.gain), meter.gain) ||
        check.run(CheckMinValue(meter.minValue), meter.minValue) ||
        check.run(CheckMaxValue(meter.maxValue), meter.maxValue) || check.run(CheckFrame(meter.frame), meter.frame) ||
        (IsBgColorSupported(meter.bgColor) && check.run(CheckBgColor(meter.bgColor), meter.bgColor)) ||
        (IsScaleColorSupported(meter.scaleColor) && check.run(CheckScaleColor(meter.scaleColor), meter.scaleColor)) ||
        (IsNeedleColorSupported(meter.needleColor) &&
         check.run(CheckNeedleColor(meter.needleColor), meter.needleColor));
    if (failed)
        return check.code;
    // This compares fields with each other, so it comes last, when the minimum and the maximum
    // have each passed alone.
    return CheckRangeAndScale(*this, meter.minValue, meter.maxValue, meter.scaleDiv, meter.scaleTic, failing);
}

int32_t TOGrAnaVU::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAnaVU::CheckNeedleColor(DDataField&)
{
    return kAnaVUNotApplicable;
}

int32_t TOGrAnaVU::CheckScaleColor(DDataField&)
{
    return kAnaVUNotApplicable;
}

int32_t TOGrAnaVU::CheckBgColor(DDataField&)
{
    return kAnaVUNotApplicable;
}

int32_t TOGrAnaVU::CheckMaxValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaVU::CheckMinValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaVU::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrAnaVU::CheckOffset(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaVU::CheckValueForm(DDataField& form)
{
    // Logarithmic answers 1001 and not 0. A caller that uses this check directly has to accept
    // both, as CheckAll does; only 1005 means the form is unknown.
    const int32_t value = static_cast<DEnumerated&>(form).GetValue();
    if (value == DFValueForm::Linear)
        return 0;
    return value == DFValueForm::Logarithmic ? kAnaVUNotApplicable : 1005;
}

int32_t TOGrAnaVU::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

void TOGrAnaVU::SetDefaults(DBase& object)
{
    // Position, size, label font and colours are left as they are; the Q700 version adds the
    // colours after calling this.
    DGrAnaVU& meter = vuMeterOf(object);
    meter.io.SetText("");
    meter.minValue.SetValue(0.0);
    meter.maxValue.SetValue(100.0);
    meter.offset.SetValue(0.0);
    meter.gain.SetValue(1.0);
    meter.scaleDiv.SetValue(20.0);
    meter.scaleTic.SetValue(10.0);
    meter.valueForm.SetValue(DFValueForm::Linear);
    meter.frame.SetValue(1);
}

int32_t TOGrAnaVU::Write(TransferMessage& message, DBase& object)
{
    DGrAnaVU& meter = vuMeterOf(object);
    GrRect area;
    // The needle window is worked out afresh from the meter's rectangle, frame and limits. The
    // chain below ends at the first value the message refuses, and the method then answers 0. Read
    // takes the fields in this same order, so a change here needs the same change there.
    GetNeedleArea(meter, area);
    return WriteEdges(message, meter) && message.AddShort(area.Left()) && message.AddShort(area.Top())
                   && message.AddShort(area.Right()) && message.AddShort(area.Bottom())
                   && WriteTypedIO(message, *GetTerminal(), meter.io) && WriteScaleReals(message, meter)
                   && message.AddShort(GetValueFormCode(meter.valueForm)) && message.AddShort(meter.frame.GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaVU::Read(TransferMessage& message, DBase& object)
{
    DGrAnaVU& meter = vuMeterOf(object);
    ShapeRecordReader reader(message, false);
    EdgesField edges(meter);
    VUBodyField body(meter);
    int64_t area = 0;
    int64_t formCode = 0;
    int64_t frame = 0;
    edges.Read(reader);
    // The four edges of the needle window land in one variable and are dropped, since
    // GetNeedleArea derives them again when needed. They still have to be read, or the signal
    // would be taken from the wrong place in the record.
    for (int i = 0; i < 4; ++i)
        reader.Short(area);
    body.Read(reader);
    reader.Short(formCode).Short(frame);
    reader.RequireUnsigned(frame);
    // Up to here the values sit in locals and field holders. Storing begins only after the reader
    // accepts, so a refused record answers 0 and leaves the meter unchanged.
    if (!reader.Accept())
        return 0;
    edges.Apply(meter);
    body.Apply(*GetTerminal(), meter);
    SetValueFormFromCode(formCode, meter.valueForm);
    meter.frame.SetValue(static_cast<int32_t>(frame));
    return 1;
}

int32_t TOGrAnaVU::GetValueFormCode(const DEnumerated& form)
{
    return form.GetValue() == DFValueForm::Logarithmic ? 1 : 0;
}

int32_t TOGrAnaVU::SetValueFormFromCode(int64_t code, DEnumerated& form)
{
    // An unknown code is no error: 2 becomes Linear and would be written back as 0.
    form.SetValue(code == 1 ? DFValueForm::Logarithmic : DFValueForm::Linear);
    return form.GetValue();
}

void TOGrAnaVU::GetNeedleArea(DBase& object, GrRect& area)
{
    DGrAnaVU& meter = vuMeterOf(object);
    GrRect rect;
    meter.GetRect(rect);
    // The layout fills the corners of the area by reference. It works on the rectangle stored in
    // the object, so a caller trying out another size must store that size first, as FitRect does.
    LegacyRasterRenderer::VuLayout(rect.Left(), rect.Top(), rect.Right(), rect.Bottom(), area.topLeft.x,
                                   area.topLeft.y, area.bottomRight.x, area.bottomRight.y, isVUFramed(meter),
                                   meter.minValue.GetValue(), meter.maxValue.GetValue());
}

void TOGrAnaVU::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaVU& meter = vuMeterOf(object);
    Terminal& terminal = *GetTerminal();
    const int32_t displayWidth = DisplayWidthOf(terminal);
    const int32_t displayHeight = DisplayHeightOf(terminal);
    // The room is 16 with a frame and 12 without. The format yields at most 13 characters, so the
    // width stays within 6 * 13 + 16 = 94 and the eight-bit cast loses nothing.
    GrRect fitted = widened(rect, static_cast<uint8_t>(leastWidth(meter, isVUFramed(meter) ? 16 : 12)));
    meter.DGrObject::SetRect(fitted);
    // Each round measures the stored rectangle and grows it by at most one pixel each way. The
    // right and bottom edges move first, up to the display size minus 1, then the left and top
    // edges move towards 0. When no edge moves, the loop ends, either because the arc fits or
    // because the screen leaves no more room.
    for (bool changed = true; changed;) {
        changed = false;
        GrRect area;
        GetNeedleArea(meter, area);
        const int32_t radius = static_cast<uint8_t>(VuRadius(area.Right(), area.Left()));
        // The angle is counted in thirds of a degree: 236 * 3 = 708.
        const int32_t rise = LegacyRasterRenderer::Sin(radius + 2, kArcStart);
        if (area.Right() <= area.Left()) {
            if (fitted.Right() < displayWidth - 1) {
                ++fitted.bottomRight.x;
                changed = true;
            } else if (fitted.Left() > 0) {
                --fitted.topLeft.x;
                changed = true;
            }
        }
        // The arc needs radius + rise + 2 pixels below the window's top, and the bottom must lie
        // beyond that. With a top of 10, a radius of 30 and a rise of 20 the sum is 62, so a
        // bottom of 62 still grows and 63 is enough.
        if (area.Bottom() <= area.Top() || area.Top() + radius + rise + 2 >= area.Bottom()) {
            if (fitted.Bottom() < displayHeight - 1) {
                ++fitted.bottomRight.y;
                changed = true;
            } else if (fitted.Top() > 0) {
                --fitted.topLeft.y;
                changed = true;
            }
        }
        // GetNeedleArea reads the rectangle back from the object, so it is stored in every round.
        // Without this the next round would measure the old size and the meter would grow to the
        // edges of the screen.
        meter.DGrObject::SetRect(fitted);
    }
}

// ---- Q700 and Q300 -------------------------------------------------------------------

namespace {

// Writes the part both later versions send first. The label font index takes the place the needle
// window has in the oldest record, and the scale form is not sent. The callers append the colours,
// where they have them, and the object id.
bool writeVULaterHead(TransferMessage& message, Terminal& terminal, DGrAnaVU& meter)
{
    return WriteEdges(message, meter) && WriteFontIndex(message, terminal, meter)
           && WriteTypedIO(message, terminal, meter.io) && WriteScaleReals(message, meter)
           && message.AddShort(meter.frame.GetValue());
}

// A later generation's record read onto the meter with the version's defaults: the head,
// then the words the version sends after it (three colours where it sends them, the
// object id). A refused record leaves the meter as it was.
int32_t readVULater(TOGrAnaVU& family, Terminal& terminal, TransferMessage& message, DGrAnaVU& meter, bool colors)
{
    // The defaults are built on a copy, so SetDefaults can run before the record is accepted
    // without touching the real meter. The values of the copy then stand in for fields the record
    // leaves empty.
    DGrAnaVU defaults;
    defaults.CopyFrom(meter);
    family.SetDefaults(defaults);
    ShapeRecordReader reader(message, true);
    EdgesField edges(defaults);
    int64_t fontIndex = LabelFontIndex(terminal, defaults);
    VUBodyField body(defaults);
    int64_t frame = defaults.frame.GetValue();
    int64_t words[4] = {defaults.bgColor.GetValue(), defaults.scaleColor.GetValue(),
                        defaults.needleColor.GetValue(), defaults.GetObjectId().GetValue()};
    edges.Read(reader);
    reader.Short(fontIndex);
    reader.RequireInteger(fontIndex);
    body.Read(reader);
    reader.Short(frame);
    reader.RequireUnsigned(frame);
    // The array holds the background, scale and needle colours and then the object id, in the
    // order they are sent. Without colours the loop starts at 3 and reads the id alone; the first
    // three entries keep the version's default colours and are still stored below.
    for (int i = colors ? 0 : 3; i < 4; ++i) {
        reader.Word(words[i]);
        reader.RequireUnsigned(words[i]);
    }
    if (!reader.Accept())
        return 0;
    // The defaults must go on before the values read, or they would overwrite them. This also sets
    // the scale form to Linear, and as the record has no form, a meter that was logarithmic is
    // linear afterwards.
    family.SetDefaults(meter);
    edges.Apply(meter);
    ApplyFontIndex(terminal, meter, fontIndex);
    // SetDefaults has just cleared the signal, so a record with an empty one leaves the meter
    // without a signal.
    if (!body.io.text.empty())
        body.io.Apply(terminal, meter.io);
    body.reals.Apply(meter);
    meter.frame.SetValue(static_cast<int32_t>(frame));
    meter.bgColor.SetValue(static_cast<uint32_t>(words[0]));
    meter.scaleColor.SetValue(static_cast<uint32_t>(words[1]));
    meter.needleColor.SetValue(static_cast<uint32_t>(words[2]));
    meter.GetObjectId().SetValue(static_cast<uint32_t>(words[3]));
    return 1;
}

} // namespace

int32_t TOGrAnaVU_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    if (auto* meter = dynamic_cast<DGrAnaVU*>(&object)) {
        // Fields are counted where they differ from a newly constructed meter, not from what
        // SetDefaults gives. A colour equal to the terminal's default therefore still counts if
        // the constructed meter has another. With a record extra size of 3, a changed frame and
        // two changed colours add 2 + 4 + 4 = 10.
        const DGrAnaVU fresh;
        const int32_t color = terminal.GetRecordExtraSize() + 1;
        const auto add = [&size](bool differs, int32_t increment) { size += differs ? increment : 0; };
        size += ScaleObjectSize(terminal, *meter, fresh);
        add(!meter->frame.IsEqual(fresh.frame), 2);
        add(meter->valueForm.IsSupported() && !meter->valueForm.IsEqual(fresh.valueForm), 2);
        add(IsBgColorSupported(meter->bgColor) && !meter->bgColor.IsEqual(fresh.bgColor), color);
        add(IsScaleColorSupported(meter->scaleColor) && !meter->scaleColor.IsEqual(fresh.scaleColor), color);
        add(IsNeedleColorSupported(meter->needleColor) && !meter->needleColor.IsEqual(fresh.needleColor), color);
        size += FunctionsReferenceSize(terminal, *meter);
    }
    // An object that is no VU meter reaches this line with a size of 1 and gets the fixed parts
    // only.
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

bool TOGrAnaVU_Q700::IsNeedleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaVU_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaVU_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAnaVU_Q700::CheckNeedleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaVU_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaVU_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrAnaVU_Q700::SetDefaults(DBase& object)
{
    TOGrAnaVU::SetDefaults(object);
    DGrAnaVU& meter = vuMeterOf(object);
    Terminal& terminal = *GetTerminal();
    meter.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    meter.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    meter.needleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    meter.frame.SetValue(1);
}

int32_t TOGrAnaVU_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAnaVU& meter = vuMeterOf(object);
    // The colours go out in the order of the words array in readVULater, with the object id last.
    return writeVULaterHead(message, *GetTerminal(), meter) && message.AddWord(meter.bgColor.GetValue())
                   && message.AddWord(meter.scaleColor.GetValue()) && message.AddWord(meter.needleColor.GetValue())
                   && message.AddWord(meter.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaVU_Q700::Read(TransferMessage& message, DBase& object)
{
    return readVULater(*this, *GetTerminal(), message, vuMeterOf(object), true);
}

void TOGrAnaVU_Q700::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaVU& meter = vuMeterOf(object);
    Terminal& terminal = *GetTerminal();
    const int32_t displayHeight = DisplayHeightOf(terminal);
    // The width is settled here, with a room of 22 for a framed meter; the loop below changes the
    // height only.
    GrRect fitted = widened(rect, leastWidth(meter, isVUFramed(meter) ? 22 : 12));
    VuLayoutInput input;
    input.frame = isVUFramed(meter);
    input.min = static_cast<float>(meter.minValue.GetValue());
    input.max = static_cast<float>(meter.maxValue.GetValue());
    input.labelStep = static_cast<float>(meter.scaleDiv.GetValue());
    uint32_t font = 0;
    // The layout picks the label font anew for each box. Both exits follow a layout call with no
    // change to the rectangle in between, so the font applied at the end belongs to the size that
    // is stored.
    for (;;) {
        input.box = BoxOf(fitted);
        LayoutBox window;
        RasterQ700::VuLayout(input, window, font);
        const int32_t radius = VuRadius(window.x2, window.x1);
        const int32_t rise = RasterQ700::Sin(static_cast<int16_t>(radius + 2), kArcStart);
        if (window.y1 + rise + radius + 2 < window.y2)
            break;
        if (fitted.Bottom() < displayHeight - 1)
            ++fitted.bottomRight.y;
        else if (fitted.Top() >= 1)
            --fitted.topLeft.y;
        else
            break;
    }
    meter.DGrObject::SetRect(fitted);
    ApplyFontIndex(terminal, meter, font);
}

int32_t TOGrAnaVU_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrAnaVU& meter = vuMeterOf(object);
    // No colours are sent: the object id follows the frame directly, which matches the false that
    // Read passes to readVULater.
    return writeVULaterHead(message, *GetTerminal(), meter) && message.AddWord(meter.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrAnaVU_Q300::Read(TransferMessage& message, DBase& object)
{
    return readVULater(*this, *GetTerminal(), message, vuMeterOf(object), false);
}

} // namespace td
