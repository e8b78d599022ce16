/*
 * Checks, sizes, fits and transfers analog clocks, which are kept square and travel as a corner
 * and a radius. Put and Get filter the object type and pass on to the virtual Write and Read of
 * the version. Records are read into a ClockFields, checked as a whole and applied only when
 * accepted. The root reads over the clock's own values, while the later versions go through
 * readLater, which fills empty fields from the version's SetDefaults. FitRect turns a dragged
 * rectangle into a square through fitSquare, with a least side and margin that depend on the
 * version.
 */
#include "compiler/graphics/TOGrClockAnalog.h"

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kClockAnalogRootSize = 6;
constexpr int32_t kClockAnalogNotApplicable = 1001;

// Unchecked cast: Put and Get test the type beforehand, and a caller of the other methods has to
// pass a clock.
DGrClockAnalog& clockOf(DBase& object)
{
    return static_cast<DGrClockAnalog&>(object);
}

// The centre pixel is dropped by the integer division: a side of 81 gives 40, and Apply turns 40
// back into 2 * 40 + 1 = 81. Odd sides therefore survive a write and a read unchanged.
int32_t radiusOf(const DGrClockAnalog& clock)
{
    return clock.GetXSize() / 2;
}

// The values of a record, starting from those an empty field of a later generation
// keeps; applied once the whole record has been read.
struct ClockFields {
    // Held in 64 bits so that Require can judge the values before Apply narrows them.
    int64_t x;
    int64_t y;
    int64_t radius;
    int64_t seconds;
    int64_t frame;
    int64_t bgColor;
    int64_t scaleColor;
    int64_t handColor;
    int64_t objectId;

    // Takes over every value, including those a version's record does not carry, so that Apply can
    // set them all without losing anything. The const_cast serves only to read the object id.
    explicit ClockFields(const DGrClockAnalog& clock)
        : x(clock.GetX()), y(clock.GetY()), radius(radiusOf(clock)), seconds(clock.seconds.GetValue() ? 1 : 0),
          frame(clock.frame.GetValue()), bgColor(clock.bgColor.GetValue()), scaleColor(clock.scaleColor.GetValue()),
          handColor(clock.handColor.GetValue()), objectId(const_cast<DGrClockAnalog&>(clock).GetObjectId().GetValue())
    {
    }
    // Mirrors writeHead field by field. The radius is a word while its neighbours are shorts, so
    // both places must change together.
    void ReadHead(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y).Word(radius).Short(seconds).Short(frame);
    }
    // A side 2r + 1 whose right or bottom edge lies beyond 16 bits, a frame outside the
    // table or a number beyond its field spoils the record.
    void Require(ShapeRecordReader& reader) const
    {
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        // The larger coordinate sets the limit. With x = 100 and y = 50 the radius may be at most
        // (32767 - 100) / 2 = 16333, which puts the right edge at 100 + 32666 = 32766; one more
        // would reach 32768.
        reader.Require(radius, 0, (32767 - std::max(x, y)) / 2);
        reader.RequireUnsigned(frame);
        for (int64_t word : {bgColor, scaleColor, handColor, objectId})
            reader.RequireUnsigned(word);
    }
    // Expects values that have passed Require. It sets the colours and the object id even for a
    // version that did not read them, which then puts back what the constructor took over.
    void Apply(DGrClockAnalog& clock) const
    {
        clock.SetX(static_cast<int32_t>(x));
        clock.SetY(static_cast<int32_t>(y));
        clock.SetXSize(static_cast<int32_t>(2 * radius + 1));
        clock.seconds.SetValue(seconds != 0);
        clock.frame.SetValue(static_cast<int32_t>(frame));
        clock.bgColor.SetValue(static_cast<uint32_t>(bgColor));
        clock.scaleColor.SetValue(static_cast<uint32_t>(scaleColor));
        clock.handColor.SetValue(static_cast<uint32_t>(handColor));
        clock.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    }
};

// Stops at the first field that cannot be added, so a false result can leave a partly filled
// message.
bool writeHead(TransferMessage& message, DGrClockAnalog& clock)
{
    return message.AddShort(clock.GetX()) && message.AddShort(clock.GetY()) && message.AddWord(radiusOf(clock))
           && message.AddShort(clock.seconds.GetValue() ? 1 : 0) && message.AddShort(clock.frame.GetValue());
}

// Reads a later generation's record onto the clock with the version's defaults: the head,
// then the words the version sends after it in order. A refused record leaves the clock
// as it was.
int32_t readLater(TOGrClockAnalog& family, TransferMessage& message, DGrClockAnalog& clock,
                  std::initializer_list<int64_t ClockFields::*> words)
{
    // The defaults are set on a copy, so the clock stays untouched until the record is accepted.
    // What SetDefaults does not set, such as the corner, keeps the value copied from the clock.
    DGrClockAnalog defaults;
    defaults.CopyFrom(clock);
    // The call is virtual, so each version supplies its own values for empty fields: an empty
    // radius becomes 40 from the Q700 side of 81 and 30 from the Q300 side of 61.
    family.SetDefaults(defaults);
    ClockFields fields(defaults);
    ShapeRecordReader reader(message, true);
    fields.ReadHead(reader);
    // The list gives the order in the message and must match the order in which the version's
    // Write adds these words.
    for (int64_t ClockFields::*word : words)
        reader.Word(fields.*word);
    fields.Require(reader);
    if (!reader.Accept())
        return 0;
    fields.Apply(clock);
    return 1;
}

// The square fit: a side below the least is raised to it, one beyond the display lowered
// to the display's smaller size; the corner is pulled back so the square fits, and the
// radius follows the side the user dragged (the later generations keep one pixel less
// margin at the right and bottom edge).
void fitSquare(DGrClockAnalog& clock, const GrRect& rect, Terminal& terminal, int32_t least, bool later)
{
    const int32_t displayWidth = DisplayWidthOf(terminal);
    const int32_t displayHeight = DisplayHeightOf(terminal);
    int32_t width = rect.Width();
    int32_t height = rect.Height();
    // One side that is too small is enough to set both: with a least side of 16, a rectangle of 10
    // by 200 becomes 16 by 16. This test goes first, so the display limit is not applied in that
    // case.
    if (width < least || height < least) {
        width = height = least;
    } else if (width > displayWidth || height > displayHeight) {
        // A rectangle of 400 by 100 on a display of 320 by 240 becomes 240 by 240.
        width = height = std::min(displayWidth, displayHeight);
    }
    const int32_t d = width / 2;
    const int32_t e = height / 2;
    // The corner is placed for the larger half, so the square fits whichever of the two radii is
    // chosen below.
    const int32_t m = std::max(d, e);
    // The radius before the fit. A half side still equal to it was not dragged, which is how the
    // code tells which side the user moved.
    const int32_t c = radiusOf(clock);
    const int32_t margin = later ? 1 : 2;
    // On a display 320 wide with m = 50, the left edge may be at most 219 for a later version and
    // 218 for the root, which puts the right edge at 319 or 318.
    const int32_t left = std::min(rect.Left(), displayWidth - 2 * m - margin);
    const int32_t top = std::min(rect.Top(), displayHeight - 2 * m - margin);
    int32_t radius = d;
    if (later) {
        // A changed width wins: with c = 40, d = 50 and e = 30 the radius is 50. If the width is
        // unchanged, the height decides: with c = 40, d = 40 and e = 60 it is 60. If neither
        // changed, m equals the old radius and the size stays.
        if (d == c || left + 2 * m >= displayWidth || top + 2 * m >= displayHeight)
            radius = (e == c || left + 2 * m > displayWidth || top + 2 * m >= displayHeight) ? m : e;
    } else {
        const bool beyond = left + 2 * m + 2 > displayWidth || top + 2 * m + 2 > displayHeight;
        // The same preference as above: a changed width is taken first, then a changed height, and
        // otherwise the larger half.
        if (d == c || beyond)
            radius = (e != c && !beyond) ? e : m;
    }
    // The qualified name calls the base class's SetRect directly, without virtual dispatch. Right
    // and bottom are the last pixels inside the square, so a radius of 40 spans 81 pixels.
    clock.DGrObject::SetRect(GrRect(left, top, left + 2 * radius, top + 2 * radius));
}

} // namespace

int32_t TOGrClockAnalog::Put(TransferMessage& message, DBase& object)
{
    // Write is virtual, so the later versions need no Put of their own to send their longer
    // records.
    return dynamic_cast<DGrClockAnalog*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrClockAnalog::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrClockAnalog*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrClockAnalog::GetCompiledSize(DBase&)
{
    return kClockAnalogRootSize;
}

void TOGrClockAnalog::SetDefaultSize(DBase& object)
{
    // The root keeps its size apart from SetDefaults, whereas the later versions set the side
    // there, so that readLater can fall back on it.
    clockOf(object).SetXSize(64);
}

// Returns the first failing code in the order frame, background, scale, hands. A colour is checked
// only when the version says it supports it, which keeps the 1001 answers of the root's colour
// checks away from versions without that colour.
int32_t TOGrClockAnalog::CheckAll(DBase& object, DDataField*& failing)
{
    DGrClockAnalog& clock = clockOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckFrame(clock.frame), clock.frame, failing))
        return code;
    if (IsBgColorSupported(clock.bgColor) && FailsWith(code = CheckBgColor(clock.bgColor), clock.bgColor, failing))
        return code;
    if (IsScaleColorSupported(clock.scaleColor)
        && FailsWith(code = CheckScaleColor(clock.scaleColor), clock.scaleColor, failing))
        return code;
    if (IsHandColorSupported(clock.handColor)
        && FailsWith(code = CheckHandColor(clock.handColor), clock.handColor, failing))
        return code;
    return 0;
}

int32_t TOGrClockAnalog::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrClockAnalog::CheckHandColor(DDataField&)
{
    // Means that the root has no such colour to check; the Q700 version overrides this and asks
    // the terminal.
    return kClockAnalogNotApplicable;
}

int32_t TOGrClockAnalog::CheckScaleColor(DDataField&)
{
    return kClockAnalogNotApplicable;
}

int32_t TOGrClockAnalog::CheckBgColor(DDataField&)
{
    return kClockAnalogNotApplicable;
}

void TOGrClockAnalog::SetDefaults(DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    clock.seconds.SetValue(true);
    clock.frame.SetValue(0);
}

int32_t TOGrClockAnalog::Write(TransferMessage& message, DBase& object)
{
    return writeHead(message, clockOf(object)) ? 1 : 0;
}

int32_t TOGrClockAnalog::Read(TransferMessage& message, DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    // Starts from the clock itself, not from defaults. The root's record carries no colours or
    // object id, so those pass through Apply with the values the clock already had.
    ClockFields fields(clock);
    ShapeRecordReader reader(message, false);
    fields.ReadHead(reader);
    fields.Require(reader);
    // A refusal returns before Apply and leaves the clock as it was.
    if (!reader.Accept())
        return 0;
    fields.Apply(clock);
    return 1;
}

void TOGrClockAnalog::FitRect(DBase& object, const GrRect& rect)
{
    // The root allows a side down to 16 and keeps the wider margin of two pixels.
    fitSquare(clockOf(object), rect, *GetTerminal(), 16, false);
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrClockAnalog_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    // Another object type skips the block below and is answered with just the fixed parts.
    int32_t size = 1;
    if (auto* clock = dynamic_cast<DGrClockAnalog*>(&object)) {
        // The comparison is with a newly constructed clock, not with the values of SetDefaults, so
        // a default set by the version can still add to the size.
        const DGrClockAnalog fresh;
        // What one changed coordinate costs: with an extra size of 1 it adds 2.
        const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
        const auto add = [&size](bool differs, int32_t increment) { size += differs ? increment : 0; };
        add(clock->GetX() != fresh.GetX(), coordinate);
        add(clock->GetY() != fresh.GetY(), coordinate);
        // The right edge stands for the size; as the clock is square, no bottom edge is counted.
        add(clock->GetRight() != fresh.GetRight(), coordinate);
        add(!clock->frame.IsEqual(fresh.frame), 2);
        add(!clock->seconds.IsEqual(fresh.seconds), 2);
        add(IsBgColorSupported(clock->bgColor) && !clock->bgColor.IsEqual(fresh.bgColor), 2);
        add(IsScaleColorSupported(clock->scaleColor) && !clock->scaleColor.IsEqual(fresh.scaleColor), 2);
        add(IsHandColorSupported(clock->handColor) && !clock->handColor.IsEqual(fresh.handColor), 2);
        size += FunctionsReferenceSize(terminal, *clock);
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

bool TOGrClockAnalog_Q700::IsHandColorSupported(DDataField&)
{
    // Decides about checks and compiled size, not about the record: Write sends the three colours
    // on any display.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrClockAnalog_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrClockAnalog_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrClockAnalog_Q700::CheckHandColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrClockAnalog_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrClockAnalog_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

// Does not build on the root's defaults but sets each value itself. As readLater runs it on a
// copy, these are also the values an empty field of a received record takes.
void TOGrClockAnalog_Q700::SetDefaults(DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    Terminal& terminal = *GetTerminal();
    clock.seconds.SetValue(false);
    clock.frame.SetValue(1);
    clock.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    clock.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    clock.handColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    // An odd side, so the radius of 40 gives back exactly 81.
    clock.SetXSize(81);
}

int32_t TOGrClockAnalog_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    // After the head come background, scale, hands and object id. The list in Read has to name
    // them in this same order.
    return writeHead(message, clock) && message.AddWord(clock.bgColor.GetValue())
                   && message.AddWord(clock.scaleColor.GetValue()) && message.AddWord(clock.handColor.GetValue())
                   && message.AddWord(clock.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrClockAnalog_Q700::Read(TransferMessage& message, DBase& object)
{
    // Passing this object lets readLater call the SetDefaults of the actual version.
    return readLater(*this, message, clockOf(object),
                     {&ClockFields::bgColor, &ClockFields::scaleColor, &ClockFields::handColor, &ClockFields::objectId});
}

void TOGrClockAnalog_Q700::FitRect(DBase& object, const GrRect& rect)
{
    // Later versions need a side of at least 24, but may come one pixel closer to the right and
    // bottom edges than the root.
    fitSquare(clockOf(object), rect, *GetTerminal(), 24, true);
}

// Sets no colours, as this version's record carries none; on a read the clock's own colours stay
// in place.
void TOGrClockAnalog_Q300::SetDefaults(DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    clock.seconds.SetValue(false);
    clock.frame.SetValue(0);
    clock.SetXSize(61);
}

int32_t TOGrClockAnalog_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrClockAnalog& clock = clockOf(object);
    // The object id follows the frame directly, without the three colour words of the Q700 record.
    return writeHead(message, clock) && message.AddWord(clock.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrClockAnalog_Q300::Read(TransferMessage& message, DBase& object)
{
    // Only the object id is listed, to match Write; naming a colour here would shift the id to the
    // wrong word.
    return readLater(*this, message, clockOf(object), {&ClockFields::objectId});
}

} // namespace td
