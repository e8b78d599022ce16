/*
 * Converts round analog meters between the object model and the transfer record, checks their
 * fields and fits them to the display. The object keeps a rectangle while the record carries a
 * centre or corner and a radius, so GetCentre and GetRectFromCentre translate between the two;
 * writing, reading and FitRect all go through them, and Q700 overrides the pair to follow another
 * layout. The root writes and reads its record in its own methods. Q700 and Q300 share one head
 * and one reader, and differ in whether colours and bars follow the frame.
 */
#include "compiler/graphics/TOGrAnaSMeter.h"

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "render/LegacyLayouts.h"
#include "render/MeterLayouts.h"
#include "render/ScaleLabelLength.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kAnaSMeterRootSize = 39;
// The oldest generation's display, which its outline must lie on.
constexpr int32_t kRootWidth = 240;
constexpr int32_t kRootHeight = 128;
// The frame's margin around the dial.
constexpr int32_t kFrameMargin = 4;
// The cell width of the smallest label font.
constexpr int32_t kSmallestCell = 5;
// The radius an empty field of a later record leaves.
constexpr int64_t kDefaultRadius = 30;

// No type check: Put and Get test the object before they call Write and Read, and callers of the
// other methods have to pass a meter themselves.
DGrAnaSMeter& meterOf(DBase& object)
{
    return static_cast<DGrAnaSMeter&>(object);
}

bool isFramed(const DGrAnaSMeter& meter)
{
    return meter.frame.GetValue() != 0;
}

int32_t angleOf(const DGrAnaSMeter& meter)
{
    return static_cast<int32_t>(meter.angle.GetValue());
}

// Decides two things for the later versions: whether the record's point is the corner or the
// centre, and which of the two RasterQ700 layouts measures the dial.
bool hasResizableObjects(Terminal& terminal)
{
    return terminal.SupportsSymbolScaling();
}

// Room for labels of the characters and a cell on each side of the dial, and the frame.
int32_t leastDialSize(int32_t labelCharacters, bool framed)
{
    // Three label characters take 5 * (3 + 1) = 20 pixels on a side, so the least size is 40
    // without a frame and 2 * (20 + 4) = 48 with one.
    return 2 * (kSmallestCell * (labelCharacters + 1) + (framed ? kFrameMargin : 0));
}

GrRect rectOf(const LayoutBox& box)
{
    return GrRect(box.x1, box.y1, box.x2, box.y2);
}

// The centre and radius of a record and the rectangle they give: a radius of no dial or
// a rectangle beyond what a coordinate holds spoils the record.
bool requireDial(ShapeRecordReader& reader, TOGrAnaSMeter& family, DGrAnaSMeter& meter, const GrPoint& centre,
                 int64_t radius, GrRect& rect)
{
    // The radius is checked alone first: GetRectFromCentre returns false below 1 without filling
    // rect, and the cast to 32 bits needs a value already known to fit.
    reader.Require(radius, 1, 32767);
    if (!reader.Accept())
        return false;
    family.GetRectFromCentre(meter, rect, centre, static_cast<int32_t>(radius));
    reader.RequireInteger(rect.Left());
    reader.RequireInteger(rect.Top());
    reader.Require(rect.Right(), rect.Left(), 32767);
    reader.Require(rect.Bottom(), rect.Top(), 32767);
    return reader.Accept();
}

} // namespace

int32_t TOGrAnaSMeter::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaSMeter*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaSMeter::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaSMeter*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAnaSMeter::GetCompiledSize(DBase&)
{
    return kAnaSMeterRootSize;
}

void TOGrAnaSMeter::SetDefaultSize(DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    meter.SetXSize(64);
    meter.SetYSize(64);
}

int32_t TOGrAnaSMeter::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaSMeter& meter = meterOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(meter.io), meter.io, failing)
        || FailsWith(code = CheckOffset(meter.offset), meter.offset, failing)
        || FailsWith(code = CheckGain(meter.gain), meter.gain, failing)
        || FailsWith(code = CheckMinValue(meter.minValue), meter.minValue, failing)
        || FailsWith(code = CheckMaxValue(meter.maxValue), meter.maxValue, failing)
        || FailsWith(code = CheckFrame(meter.frame), meter.frame, failing))
        return code;
    if (IsBgColorSupported(meter.bgColor) && FailsWith(code = CheckBgColor(meter.bgColor), meter.bgColor, failing))
        return code;
    if (IsScaleColorSupported(meter.scaleColor)
        && FailsWith(code = CheckScaleColor(meter.scaleColor), meter.scaleColor, failing))
        return code;
    if (IsNeedleColorSupported(meter.needleColor)
        && FailsWith(code = CheckNeedleColor(meter.needleColor), meter.needleColor, failing))
        return code;
    return CheckRangeAndScale(*this, meter.minValue, meter.maxValue, meter.scaleDiv, meter.scaleTic, failing);
}

int32_t TOGrAnaSMeter::CheckIndicator(DDataField&)
{
    return 0;
}

int32_t TOGrAnaSMeter::CheckBarValue2(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSMeter::CheckBarValue1(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSMeter::CheckBarColor3(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckBarColor2(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckBarColor1(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAnaSMeter::CheckNeedleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAnaSMeter::CheckAngle(DDataField& angle)
{
    // The field must be a DUnsigned, as the cast is unchecked. 1 to 360 pass; 0 gives 1005 and 361
    // gives 1004.
    const uint32_t value = static_cast<DUnsigned&>(angle).GetValue();
    if (value == 0)
        return 1005;
    return value > 360 ? 1004 : 0;
}

int32_t TOGrAnaSMeter::CheckMaxValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSMeter::CheckMinValue(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSMeter::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrAnaSMeter::CheckOffset(DDataField& value)
{
    return CheckScaleReal(value);
}

int32_t TOGrAnaSMeter::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

void TOGrAnaSMeter::SetDefaults(DBase& object)
{
    // The rectangle is not set here. readLater relies on this: it runs the defaults and then still
    // takes its starting centre from the rectangle the meter had.
    DGrAnaSMeter& meter = meterOf(object);
    meter.io.SetText("");
    meter.minValue.SetValue(0.0);
    meter.maxValue.SetValue(100.0);
    meter.offset.SetValue(0.0);
    meter.gain.SetValue(1.0);
    meter.scaleDiv.SetValue(20.0);
    meter.scaleTic.SetValue(10.0);
    meter.angle.SetValue(300);
    meter.frame.SetValue(0);
    meter.showBar.SetValue(false);
    meter.barColor1.SetValue(11);
    meter.barColor2.SetValue(15);
    meter.barColor3.SetValue(12);
    meter.barValue1.SetValue(10.0);
    meter.barValue2.SetValue(90.0);
    meter.indicator.SetValue(DGrAnaSMeter::kNeedle);
}

int32_t TOGrAnaSMeter::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    GrRect rect;
    meter.GetRect(rect);
    GrPoint centre;
    int32_t radius = 0;
    GetCentre(meter, rect, centre, radius);
    GrRect outline(0, 0, 0, 0);
    // GetOutline fills the outline before its last bounds test, so a false answer may come with
    // coordinates beyond the display. They are put back to zero, and the record then carries four
    // zeros.
    if (!GetOutline(meter, outline))
        outline = GrRect(0, 0, 0, 0);
    return message.AddShort(centre.x) && message.AddShort(centre.y) && message.AddShort(outline.Left())
                   && message.AddShort(outline.Top()) && message.AddShort(outline.Right())
                   && message.AddShort(outline.Bottom()) && WriteTypedIO(message, *GetTerminal(), meter.io)
                   && WriteScaleReals(message, meter) && message.AddShort(angleOf(meter)) && message.AddWord(radius)
                   && message.AddShort(meter.frame.GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaSMeter::Read(TransferMessage& message, DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    ShapeRecordReader reader(message, false);
    int64_t x = 0;
    int64_t y = 0;
    int64_t outline = 0;
    TypedIOField io;
    ScaleRealsField reals(meter);
    int64_t angle = 0;
    int64_t radius = 0;
    int64_t frame = 0;
    reader.Short(x).Short(y);
    // The four outline values all land in one variable and are dropped, because the rectangle is
    // worked out again from centre and radius. They must still be read, or the signal would be
    // taken from the wrong place.
    for (int i = 0; i < 4; ++i)
        reader.Short(outline);
    io.Read(reader);
    reals.Read(reader);
    reader.Short(angle).Word(radius).Short(frame);
    reader.RequireUnsigned(angle);
    reader.RequireUnsigned(frame);
    if (!reader.Accept())
        return 0;
    // The dial's rectangle is measured with the received angle and frame; a refused
    // record leaves the meter as it was.
    DGrAnaSMeter received;
    received.CopyFrom(meter);
    received.angle.SetValue(static_cast<uint32_t>(angle));
    received.frame.SetValue(static_cast<int32_t>(frame));
    GrRect rect;
    if (!requireDial(reader, *this, received, GrPoint(static_cast<int32_t>(x), static_cast<int32_t>(y)), radius, rect))
        return 0;
    io.Apply(*GetTerminal(), meter.io);
    reals.Apply(meter);
    meter.angle.SetValue(static_cast<uint32_t>(angle));
    meter.frame.SetValue(static_cast<int32_t>(frame));
    // The qualified name calls the base's SetRect without virtual dispatch, so no override can
    // adjust the rectangle worked out from the record.
    meter.DGrObject::SetRect(rect);
    return 1;
}

bool TOGrAnaSMeter::GetOutline(DBase& object, GrRect& outline)
{
    DGrAnaSMeter& meter = meterOf(object);
    GrRect rect;
    meter.GetRect(rect);
    GrPoint centre;
    int32_t radius = 0;
    if (!GetCentre(meter, rect, centre, radius))
        return false;
    if (centre.x < 0 || centre.x >= kRootWidth || centre.y < 0 || centre.y >= kRootHeight)
        return false;
    LegacyRasterRenderer::MeterLayout(centre.x, centre.y, radius, angleOf(meter), isFramed(meter), outline.topLeft.x,
                                      outline.topLeft.y, outline.bottomRight.x, outline.bottomRight.y);
    return outline.Left() >= 0 && outline.Right() < kRootWidth && outline.Top() >= 0 && outline.Bottom() < kRootHeight;
}

int32_t TOGrAnaSMeter::LeastSize(DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    const int32_t labels = LegacyRasterRenderer::LabelWidth(meter.minValue.GetValue(), meter.maxValue.GetValue(),
                                                            meter.scaleDiv.GetValue());
    return leastDialSize(labels, isFramed(meter));
}

int32_t TOGrAnaSMeter::ScaledWidth(int32_t width, int32_t height, int32_t currentHeight)
{
    return currentHeight > 0 ? height / currentHeight * width : width;
}

void TOGrAnaSMeter::FitRect(DBase& object, const GrRect& rect)
{
    DGrAnaSMeter& meter = meterOf(object);
    Terminal& terminal = *GetTerminal();
    const int32_t displayWidth = DisplayWidthOf(terminal);
    const int32_t displayHeight = DisplayHeightOf(terminal);
    GrRect q = rect;
    // When the requested width equals the meter's present one, the width is made to follow the
    // change of height; a new width is kept as requested.
    if (q.Width() == meter.GetXSize())
        q.SetWidth(ScaledWidth(q.Width(), q.Height(), meter.GetYSize()));
    // Width counts both edge columns, so an odd width makes left plus right even and the halving
    // in GetCentre hits the middle column exactly: 0 to 63 becomes 0 to 64 with its centre at 32.
    if (q.Width() % 2 == 0)
        ++q.bottomRight.x;
    const int32_t least = LeastSize(meter);
    if (q.Width() < least || q.Height() < least) {
        q.SetWidth(least);
        q.bottomRight.y = q.Top() + least - 1;
    }
    // Right and bottom are handled before left and top, so a rectangle larger than the display
    // ends up at the left and top edges. On a display 320 wide, a right edge of 330 moves by 320 -
    // 330 - 1 = -11 to 319.
    if (q.Right() >= displayWidth)
        q.Offset(displayWidth - q.Right() - 1, 0);
    if (q.Bottom() >= displayHeight)
        q.Offset(0, displayHeight - q.Bottom() - 1);
    if (q.Left() < 0)
        q.Offset(-q.Left(), 0);
    if (q.Top() < 0)
        q.Offset(0, -q.Top());
    GrPoint centre;
    int32_t radius = 0;
    if (!GetCentre(meter, q, centre, radius))
        return;
    // Once the radius has been reduced, the loop takes the first rectangle that fits, even one
    // below the least size. Without this flag, a display smaller than the least size would make
    // the radius swing up and down forever.
    bool shrunk = false;
    // The radius moves one pixel per pass and the dial is measured anew each time. If it falls
    // below 1, GetRectFromCentre fails and the loop ends without storing a rectangle.
    while (GetRectFromCentre(meter, q, centre, radius)) {
        if (q.Width() > displayWidth || q.Height() > displayHeight) {
            --radius;
            shrunk = true;
        } else if (shrunk || (q.Width() >= least && q.Height() >= least)) {
            meter.DGrObject::SetRect(q);
            return;
        } else {
            ++radius;
        }
    }
}

bool TOGrAnaSMeter::GetCentre(DBase& object, const GrRect& rect, GrPoint& centre, int32_t& radius)
{
    DGrAnaSMeter& meter = meterOf(object);
    const int32_t margin = isFramed(meter) ? kFrameMargin : 0;
    // A dial under 180 degrees is sized by its height, a wider one by its width. For edges 0 to 63
    // in both directions and no frame that is 63 - 3 = 60 or 63 / 2 = 31; a frame makes them 63 -
    // 8 - 3 = 52 and (63 - 8) / 2 = 27.
    radius = angleOf(meter) < 180 ? rect.Bottom() - rect.Top() - 2 * margin - 3
                                  : (rect.Right() - rect.Left() - 2 * margin) / 2;
    centre = GrPoint((rect.Left() + rect.Right()) / 2, rect.Top() + radius + margin);
    GrRect covered;
    if (!GetRectFromCentre(meter, covered, centre, radius))
        return false;
    // The first centre is an estimate. The layout tells which rectangle it really covers, and the
    // centre moves by the difference so that the top left corners coincide: a layout starting at 2
    // for a rectangle starting at 0 moves it by -2. The radius is not corrected, so the right and
    // bottom edges may still differ.
    centre.x += rect.Left() - covered.Left();
    centre.y += rect.Top() - covered.Top();
    return true;
}

bool TOGrAnaSMeter::GetRectFromCentre(DBase& object, GrRect& rect, const GrPoint& centre, int32_t radius)
{
    DGrAnaSMeter& meter = meterOf(object);
    if (radius < 1)
        return false;
    LegacyRasterRenderer::MeterLayout(centre.x, centre.y, radius, angleOf(meter), isFramed(meter), rect.topLeft.x,
                                      rect.topLeft.y, rect.bottomRight.x, rect.bottomRight.y);
    return true;
}

// ---- Q700 and later ------------------------------------------------------------------

namespace {

// The bar block of a record: hidden bars travel in the background colour with the needle
// as indicator.
struct BarBlock {
    int64_t colors[3];
    double values[2];
    int64_t indicator;

    explicit BarBlock(const DGrAnaSMeter& meter)
        : colors {meter.barColor1.GetValue(), meter.barColor2.GetValue(), meter.barColor3.GetValue()},
          values {meter.barValue1.GetValue(), meter.barValue2.GetValue()}, indicator(meter.indicator.GetValue())
    {
        // The record has no flag for hidden bars: three colours equal to the background and the
        // needle indicator say it, and Apply recognises the same pattern. The bars' own colours
        // are not sent in that case, but the two limits are.
        if (!meter.showBar.GetValue()) {
            for (int64_t& color : colors)
                color = meter.bgColor.GetValue();
            indicator = DGrAnaSMeter::kNeedle;
        }
    }
    bool Write(TransferMessage& message) const
    {
        return message.AddWord(static_cast<uint32_t>(colors[0])) && message.AddWord(static_cast<uint32_t>(colors[1]))
               && message.AddWord(static_cast<uint32_t>(colors[2])) && message.AddReal(values[0])
               && message.AddReal(values[1]) && message.AddWord(static_cast<uint32_t>(indicator));
    }
    void Read(ShapeRecordReader& reader)
    {
        for (int64_t& color : colors) {
            reader.Word(color);
            reader.RequireUnsigned(color);
        }
        reader.Real(values[0]).Real(values[1]).Word(indicator);
        reader.RequireUnsigned(indicator);
    }
    // The bars are shown unless the record hides them: needle only, every colour the
    // background's.
    void Apply(DGrAnaSMeter& meter) const
    {
        // Needs the meter's final background, so the caller stores the received one first. With
        // background 7, the colours 7, 7, 7 and the needle hide the bars; a single colour of 11 or
        // another indicator shows them.
        const int64_t background = meter.bgColor.GetValue();
        meter.showBar.SetValue(indicator != DGrAnaSMeter::kNeedle || colors[0] != background
                               || colors[1] != background || colors[2] != background);
        meter.barColor1.SetValue(static_cast<uint32_t>(colors[0]));
        meter.barColor2.SetValue(static_cast<uint32_t>(colors[1]));
        meter.barColor3.SetValue(static_cast<uint32_t>(colors[2]));
        meter.barValue1.SetValue(values[0]);
        meter.barValue2.SetValue(values[1]);
        meter.indicator.SetValue(static_cast<int32_t>(indicator));
    }
};

// The head of the later records: the centre (the corner where the model resizes objects),
// the label font, the signal, the scale, the angle, the radius and the frame.
bool writeMeterLaterHead(TransferMessage& message, TOGrAnaSMeter& family, Terminal& terminal, DGrAnaSMeter& meter)
{
    GrRect rect;
    meter.GetRect(rect);
    GrPoint centre;
    int32_t radius = 0;
    // GetCentre has to come before the font is written: on Q700 the layout it runs also sets the
    // label font on the meter, and the record is to carry that font.
    family.GetCentre(meter, rect, centre, radius);
    // The corner lies one radius left of and above the centre: a centre of 100 with radius 30 is
    // sent as 70, and readLater adds the radius again.
    const int32_t corner = hasResizableObjects(terminal) ? radius : 0;
    return message.AddShort(centre.x - corner) && message.AddShort(centre.y - corner)
           && WriteFontIndex(message, terminal, meter) && WriteTypedIO(message, terminal, meter.io)
           && WriteScaleReals(message, meter) && message.AddShort(angleOf(meter)) && message.AddWord(radius)
           && message.AddShort(meter.frame.GetValue());
}

// A later record read onto the meter with the version's defaults; colors and bars say
// what the version sends after the frame. A refused record leaves the meter as it was.
int32_t readLater(TOGrAnaSMeter& family, Terminal& terminal, TransferMessage& message, DGrAnaSMeter& meter,
                  bool colors, bool bars)
{
    // The copy keeps the meter's rectangle and other fields the defaults do not set. The meter
    // itself is first written by the CopyFrom at the end.
    DGrAnaSMeter received;
    received.CopyFrom(meter);
    // Called through the family, so the version's own override supplies the values: the frame
    // starts at 1 for Q700 and at 0 for Q300. The starting values below are taken from the result
    // and must follow it.
    family.SetDefaults(received);
    ShapeRecordReader reader(message, true);
    GrRect rect;
    received.GetRect(rect);
    int64_t x = (rect.Left() + rect.Right()) / 2;
    int64_t y = rect.Top() + kDefaultRadius;
    int64_t fontIndex = LabelFontIndex(terminal, received);
    TypedIOField io;
    ScaleRealsField reals(received);
    int64_t angle = received.angle.GetValue();
    int64_t radius = kDefaultRadius;
    int64_t frame = received.frame.GetValue();
    int64_t words[3] = {received.bgColor.GetValue(), received.scaleColor.GetValue(),
                        received.needleColor.GetValue()};
    int64_t objectId = received.GetObjectId().GetValue();
    BarBlock barBlock(received);
    reader.Short(x).Short(y).Short(fontIndex);
    reader.RequireInteger(fontIndex);
    io.Read(reader);
    reals.Read(reader);
    reader.Short(angle).Word(radius).Short(frame);
    reader.RequireUnsigned(angle);
    reader.RequireUnsigned(frame);
    // Both flags must match what the version's Write sends: a block skipped or added on one side
    // would shift the object ID that closes the record.
    if (colors) {
        for (int64_t& word : words) {
            reader.Word(word);
            reader.RequireUnsigned(word);
        }
    }
    if (bars)
        barBlock.Read(reader);
    reader.Word(objectId);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    ApplyFontIndex(terminal, received, fontIndex);
    // An empty signal keeps the one from the defaults; the root's Read has no such test and
    // applies what it got.
    if (!io.text.empty())
        io.Apply(terminal, received.io);
    reals.Apply(received);
    received.angle.SetValue(static_cast<uint32_t>(angle));
    received.frame.SetValue(static_cast<int32_t>(frame));
    // Without colour fields the three words still hold the defaults they were loaded with, so
    // storing them changes nothing. The background has to be in place before barBlock.Apply
    // compares the bars with it.
    received.bgColor.SetValue(static_cast<uint32_t>(words[0]));
    received.scaleColor.SetValue(static_cast<uint32_t>(words[1]));
    received.needleColor.SetValue(static_cast<uint32_t>(words[2]));
    if (bars)
        barBlock.Apply(received);
    received.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    // The record holds the corner where the model resizes objects.
    const int64_t shift = hasResizableObjects(terminal) ? radius : 0;
    // Comes after angle and frame are stored, since the layout measures with both. The Q700
    // override of GetRectFromCentre also applies the label font its layout picks, which happens
    // later than the record's font index.
    if (!requireDial(reader, family, received, GrPoint(static_cast<int32_t>(x + shift), static_cast<int32_t>(y + shift)),
                     radius, rect))
        return 0;
    received.DGrObject::SetRect(rect);
    meter.CopyFrom(received);
    return 1;
}

} // namespace

int32_t TOGrAnaSMeter_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    // A field adds its size only where it differs from a fresh meter, and the sum starts at 1: a
    // changed offset and angle, for example, add 5 + 3 = 8. An object of another type gets the
    // fixed parts alone.
    if (auto* meter = dynamic_cast<DGrAnaSMeter*>(&object)) {
        const DGrAnaSMeter fresh;
        const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
        const int32_t color = terminal.GetRecordExtraSize() + 1;
        const auto add = [&size](bool differs, int32_t increment) { size += differs ? increment : 0; };
        add(meter->GetX() != fresh.GetX(), coordinate);
        add(meter->GetY() != fresh.GetY(), coordinate);
        add(meter->GetRight() != fresh.GetRight(), coordinate);
        add(meter->GetXSize() != fresh.GetXSize(), coordinate);
        add(!meter->Font().IsEqual(fresh.Font()), 2);
        add(!meter->io.IsEqual(fresh.io), terminal.GetIOReferenceSize() + 1);
        for (const auto& [field, freshField] :
             {std::pair<const DDataField*, const DDataField*> {&meter->minValue, &fresh.minValue},
              {&meter->maxValue, &fresh.maxValue},
              {&meter->offset, &fresh.offset},
              {&meter->gain, &fresh.gain},
              {&meter->scaleDiv, &fresh.scaleDiv},
              {&meter->scaleTic, &fresh.scaleTic}})
            add(!field->IsEqual(*freshField), 5);
        add(!meter->frame.IsEqual(fresh.frame), 2);
        add(!meter->angle.IsEqual(fresh.angle), 3);
        add(IsBgColorSupported(meter->bgColor) && !meter->bgColor.IsEqual(fresh.bgColor), color);
        add(IsScaleColorSupported(meter->scaleColor) && !meter->scaleColor.IsEqual(fresh.scaleColor), color);
        add(IsNeedleColorSupported(meter->needleColor) && !meter->needleColor.IsEqual(fresh.needleColor), color);
        add(IsBarColor1Supported(meter->barColor1) && !meter->barColor1.IsEqual(fresh.barColor1), color);
        add(IsBarColor2Supported(meter->barColor2) && !meter->barColor2.IsEqual(fresh.barColor2), color);
        add(IsBarColor3Supported(meter->barColor3) && !meter->barColor3.IsEqual(fresh.barColor3), color);
        add(IsBarValue1Supported(meter->barValue1) && !meter->barValue1.IsEqual(fresh.barValue1), 5);
        add(IsBarValue2Supported(meter->barValue2) && !meter->barValue2.IsEqual(fresh.barValue2), 5);
        add(IsIndicatorSupported(meter->indicator) && !meter->indicator.IsEqual(fresh.indicator), 2);
        size += FunctionsReferenceSize(terminal, *meter);
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

bool TOGrAnaSMeter_Q700::IsNeedleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaSMeter_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAnaSMeter_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

void TOGrAnaSMeter_Q700::SetDefaults(DBase& object)
{
    TOGrAnaSMeter::SetDefaults(object);
    DGrAnaSMeter& meter = meterOf(object);
    Terminal& terminal = *GetTerminal();
    meter.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    meter.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    meter.needleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    meter.frame.SetValue(1);
}

bool TOGrAnaSMeter_Q700::SendsBars(DBase& object)
{
    // The first bar colour stands for the whole block: its answer decides whether all six bar
    // fields are sent and expected.
    return IsBarColor1Supported(meterOf(object).barColor1);
}

int32_t TOGrAnaSMeter_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    // The bars sit between the three colours and the object ID. If SendsBars is false, the ||
    // skips the block and the chain goes on to the ID.
    return writeMeterLaterHead(message, *this, *GetTerminal(), meter) && message.AddWord(meter.bgColor.GetValue())
                   && message.AddWord(meter.scaleColor.GetValue()) && message.AddWord(meter.needleColor.GetValue())
                   && (!SendsBars(meter) || BarBlock(meter).Write(message))
                   && message.AddWord(meter.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaSMeter_Q700::Read(TransferMessage& message, DBase& object)
{
    return readLater(*this, *GetTerminal(), message, meterOf(object), true, SendsBars(object));
}

bool TOGrAnaSMeter_Q700::GetCentre(DBase& object, const GrRect& rect, GrPoint& centre, int32_t& radius)
{
    DGrAnaSMeter& meter = meterOf(object);
    const bool resizable = hasResizableObjects(*GetTerminal());
    // The layout for resizable objects is not told of the frame, so no margin is kept for it
    // there.
    const int32_t margin = isFramed(meter) && !resizable ? kFrameMargin : 0;
    const int32_t height = rect.Bottom() - rect.Top();
    // For a height difference of 63 and an angle below 180, the radius is 63 - 10 = 53 on a
    // resizable model, otherwise 63 - 6 - 8 = 49 with a frame and 63 - 6 + 3 = 60 without.
    if (angleOf(meter) < 180)
        radius = resizable ? height - 10 : height - 6 - 2 * margin + (isFramed(meter) ? 0 : 3);
    else
        radius = (rect.Right() - rect.Left() - 2 * margin) / 2;
    centre = GrPoint((rect.Left() + rect.Right()) / 2, rect.Top() + radius + margin);
    GrRect covered;
    if (!GetRectFromCentre(meter, covered, centre, radius))
        return false;
    centre.x += rect.Left() - covered.Left();
    centre.y += rect.Top() - covered.Top();
    return true;
}

bool TOGrAnaSMeter_Q700::GetRectFromCentre(DBase& object, GrRect& rect, const GrPoint& centre, int32_t radius)
{
    DGrAnaSMeter& meter = meterOf(object);
    Terminal& terminal = *GetTerminal();
    if (radius < 1)
        return false;
    LayoutBox box;
    uint32_t font = 0;
    if (hasResizableObjects(terminal)) {
        // This layout takes the corner of the dial, one radius from the centre, and can refuse;
        // rect and the meter's font then stay as they were.
        if (!RasterQ700::MeterLayout(centre.x - radius, centre.y - radius, radius, angleOf(meter), box, font))
            return false;
    } else {
        RasterQ700::MeterOutline(centre.x, centre.y, radius, angleOf(meter), isFramed(meter), box, font);
    }
    rect = rectOf(box);
    // Measuring changes the meter: its label font becomes the one the layout chose for this
    // radius. GetCentre, Write and each pass of FitRect therefore set it too, so a caller that
    // needs the old font must measure on a copy.
    ApplyFontIndex(terminal, meter, font);
    return true;
}

int32_t TOGrAnaSMeter_Q700::LeastSize(DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    const int32_t labels = MaxScaleLabelLength(static_cast<float>(meter.minValue.GetValue()),
                                               static_cast<float>(meter.maxValue.GetValue()),
                                               static_cast<float>(meter.scaleDiv.GetValue()));
    // Room for the bar band outside the scale.
    return leastDialSize(labels, isFramed(meter)) + (meter.showBar.GetValue() ? 24 : 0);
}

int32_t TOGrAnaSMeter_Q700::ScaledWidth(int32_t width, int32_t height, int32_t currentHeight)
{
    // The factor is kept in floating point and cut off after the multiplication: width 64 with the
    // height going from 64 to 96 gives 64 * 1.5 = 96. With no current height the width stays as it
    // is, which avoids a division by zero.
    return currentHeight > 0 ? static_cast<int32_t>(width * (static_cast<double>(height) / currentHeight)) : width;
}

void TOGrAnaSMeter_Q300::SetDefaults(DBase& object)
{
    TOGrAnaSMeter_Q700::SetDefaults(object);
    // Set after the call above, which leaves the frame at 1. readLater starts from this value, so
    // an empty frame field means no frame on Q300.
    meterOf(object).frame.SetValue(0);
}

int32_t TOGrAnaSMeter_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrAnaSMeter& meter = meterOf(object);
    // The object ID follows the head at once, with no colours or bars between; Read passes false
    // for both to match.
    return writeMeterLaterHead(message, *this, *GetTerminal(), meter) && message.AddWord(meter.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrAnaSMeter_Q300::Read(TransferMessage& message, DBase& object)
{
    return readLater(*this, *GetTerminal(), message, meterOf(object), false, false);
}

void TOGrAnaSMeter_TAVIRO41_420::SetDefaults(DBase& object)
{
    TOGrAnaSMeter_Q700_600::SetDefaults(object);
    DGrAnaSMeter& meter = meterOf(object);
    // These replace the bar colours the call above leaves, so they must come after it.
    meter.barColor1.SetValue(0);
    meter.barColor2.SetValue(7);
    meter.barColor3.SetValue(0);
}

} // namespace td
