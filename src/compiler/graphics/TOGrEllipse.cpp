/*
 * Moves ellipses between their objects and the terminal's record, checks them and computes their
 * editor geometry. Put and Get confirm the object's class and hand over to the virtual Write and
 * Read, which the version classes replace where the record differs. The object stores full sizes
 * and the record stores radii, tied together by size = 2 * radius + 1. Each Read collects the
 * record in local values and changes the ellipse only after the reader has accepted all of it, and
 * its field order must match that of the Write beside it.
 */
#include "compiler/graphics/TOGrEllipse.h"

#include "compiler/graphics/ShapeRecord.h"
#include "objects/graphics/DGrEllipse.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kEllipseRootSize = 7;
constexpr int32_t kEllipseLaterFixedPart = 6;

// The cast is unchecked, so the object must already be known to be an ellipse. Put and Get make
// sure of that; callers of the other methods have to do so themselves.
DGrEllipse& ellipseOf(DBase& object)
{
    return static_cast<DGrEllipse&>(object);
}

// Position and the two radii: vertical first.
bool writeGeometry(TransferMessage& message, DGrEllipse& ellipse)
{
    // The chain stops at the first field that cannot be added, and the caller then reports
    // failure.
    return message.AddShort(ellipse.GetX()) && message.AddShort(ellipse.GetY())
           && message.AddWord(static_cast<uint32_t>(RadiusOf(ellipse.GetYSize())))
           && message.AddWord(static_cast<uint32_t>(RadiusOf(ellipse.GetXSize())));
}

// Values are held in 64 bits so that an oversized radius can be doubled without overflow before it
// is checked. The zeros it starts with describe a single pixel at the origin.
struct Geometry {
    int64_t x = 0;
    int64_t y = 0;
    int64_t vertical = 0;
    int64_t horizontal = 0;
};

void readGeometry(ShapeRecordReader& reader, Geometry& geometry)
{
    reader.Short(geometry.x).Short(geometry.y).Word(geometry.vertical).Word(geometry.horizontal);
    // The check covers the sizes that will be stored, not just the radii: a radius of 1073741824
    // fits into 32 bits, but its size of 2147483649 is beyond a signed 32-bit field.
    for (int64_t value : {geometry.x, geometry.y, 2 * geometry.vertical + 1, 2 * geometry.horizontal + 1})
        reader.RequireInteger(value);
}

// The sizes are odd: the radii on either side of a centre pixel.
void setGeometry(DGrEllipse& ellipse, const Geometry& geometry)
{
    ellipse.XPos().SetValue(static_cast<int32_t>(geometry.x));
    ellipse.YPos().SetValue(static_cast<int32_t>(geometry.y));
    // A radius of 20 becomes a size of 41. The casts rely on the range checks made in
    // readGeometry.
    ellipse.XSize().SetValue(static_cast<int32_t>(2 * geometry.horizontal + 1));
    ellipse.YSize().SetValue(static_cast<int32_t>(2 * geometry.vertical + 1));
}

} // namespace

int32_t TOGrEllipse::Put(TransferMessage& message, DBase& object)
{
    // The class is tested here because Write and Read cast without a check.
    return dynamic_cast<DGrEllipse*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrEllipse::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrEllipse*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrEllipse::GetCompiledSize(DBase&)
{
    return kEllipseRootSize;
}

int32_t TOGrEllipse::CheckAll(DBase& object, DDataField*& failing)
{
    DGrEllipse& ellipse = ellipseOf(object);
    bool patternSupported = false;
    // The style check comes first because it also fills in patternSupported, which the line check
    // needs; its first nonzero code ends the whole check.
    if (const int32_t code = CheckPrimitiveStyle(*this, ellipse, failing, patternSupported))
        return code;
    return CheckLineWidthAndPattern(ellipse, patternSupported);
}

int32_t TOGrEllipse::CheckLineWidth(DUnsigned& lineWidth)
{
    return CheckShapeLineWidth(lineWidth);
}

const char* TOGrEllipse::GetFilledCode(DBase& object)
{
    return ellipseOf(object).IsFilled() ? "FC" : GetTypeCode();
}

int32_t TOGrEllipse::Write(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    // The root's record ends with pattern and line width; fill, colour and object ID are not sent.
    return writeGeometry(message, ellipse) && message.AddShort(PatternToCode(ellipse.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(ellipse.LineWidth().GetValue()));
}

int32_t TOGrEllipse::Read(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    ShapeRecordReader reader(message, false);
    Geometry geometry;
    int64_t patternCode = 0;
    int64_t lineWidth = 0;
    readGeometry(reader, geometry);
    reader.Short(patternCode).Short(lineWidth);
    reader.RequireUnsigned(lineWidth);
    // Up to here the ellipse is untouched, so a rejected record leaves it as it was.
    if (!reader.Accept())
        return 0;
    setGeometry(ellipse, geometry);
    ellipse.Pattern().SetValue(PatternFromCode(patternCode));
    ellipse.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    return 1;
}

void TOGrEllipse::FitRect(DBase& object, const GrRect& rect)
{
    DGrEllipse& ellipse = ellipseOf(object);
    // The line's half width sets the least height. A line of 9 gives 4, so a rectangle 6 high,
    // with half height 3, is raised to 9.
    const int32_t halfLine = static_cast<int32_t>(ellipse.LineWidth().GetValue() / 2);
    GrRect fitted = rect;
    if (fitted.Height() / 2 < halfLine)
        fitted.SetHeight(halfLine * 2 + 1);
    // Even sizes grow by one, 40 to 41, because a size read back from a record is 2 * radius + 1
    // and can only be odd.
    if (fitted.Height() % 2 == 0)
        fitted.SetHeight(fitted.Height() + 1);
    if (fitted.Width() % 2 == 0)
        fitted.SetWidth(fitted.Width() + 1);
    // The qualified call goes straight to the base class's SetRect, past any override in the
    // ellipse's own class.
    ellipse.DGrObject::SetRect(fitted);
}

void TOGrEllipse::GetPaintRect(DBase& object, GrRect& rect)
{
    DGrEllipse& ellipse = ellipseOf(object);
    const InscribedEllipse outline(ellipse);
    rect.SetPoint(GrPoint(ellipse.GetX(), ellipse.GetY()));
    // The ends of the two axes are the outermost points of an upright ellipse, so four steps are
    // enough for its box.
    for (int32_t degrees = 0; degrees < 360; degrees += 90)
        rect.IncludePoint(outline.PointAt(degrees));
}

GrPoint TOGrEllipse::GetEllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees)
{
    return EllipsePoint(cx, cy, radius, aspect, degrees);
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrEllipse_Q700::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    const int32_t size = ShapeRecordSize(terminal, kEllipseLaterFixedPart);
    // A terminal without dynamics has a record 2 smaller.
    return HasDynamics(terminal) ? size : size - 2;
}

bool TOGrEllipse_Q700::IsFgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrEllipse_Q700::CheckFgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrEllipse_Q700::SetDefaults(DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    ellipse.FgColor().SetValue(DefaultTextColor(*GetTerminal()));
    // An empty Geometry puts the ellipse at 0, 0 with both sizes 1, not 0, since setGeometry adds
    // the centre pixel.
    setGeometry(ellipse, Geometry());
    ellipse.LineWidth().SetValue(1);
    ellipse.Filled().SetValue(false);
}

// Compared with the root's record, the pattern is gone, and colour, fill and object ID follow the
// line width.
int32_t TOGrEllipse_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    return writeGeometry(message, ellipse) && message.AddShort(static_cast<int32_t>(ellipse.LineWidth().GetValue()))
           && message.AddWord(ellipse.FgColor().GetValue()) && message.AddShort(ellipse.IsFilled() ? 1 : 0)
           && message.AddWord(ellipse.GetObjectId().GetValue());
}

int32_t TOGrEllipse_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    ShapeRecordReader reader(message, true);
    Geometry geometry;
    // These starting values stand for any field the reader leaves untouched: the defaults for the
    // style and the object's present ID.
    int64_t lineWidth = 1;
    int64_t color = DefaultTextColor(*GetTerminal());
    int64_t filled = 0;
    int64_t objectId = ellipse.GetObjectId().GetValue();
    readGeometry(reader, geometry);
    reader.Short(lineWidth).Word(color).Short(filled).Word(objectId);
    for (int64_t value : {lineWidth, color, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    SetDefaults(ellipse);
    setGeometry(ellipse, geometry);
    ellipse.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    ellipse.FgColor().SetValue(static_cast<uint32_t>(color));
    // Any nonzero value means filled, so this field needs no range check.
    ellipse.Filled().SetValue(filled != 0);
    ellipse.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

void TOGrEllipse_Q700::GetPaintRect(DBase& object, GrRect& rect)
{
    TOGrEllipse::GetPaintRect(object, rect);
    // The box is extended downwards only; its position and width stay as the root computed them.
    if (ellipseOf(object).IsFilled())
        rect.SetHeight(rect.Height() + 1);
}

// ---- Q300 -----------------------------------------------------------------------------

int32_t TOGrEllipse_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    // The pattern takes the place that colour has in the Q700 record, but stands before the line
    // width.
    return writeGeometry(message, ellipse) && message.AddShort(PatternToCode(ellipse.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(ellipse.LineWidth().GetValue()))
           && message.AddShort(ellipse.IsFilled() ? 1 : 0) && message.AddWord(ellipse.GetObjectId().GetValue());
}

int32_t TOGrEllipse_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrEllipse& ellipse = ellipseOf(object);
    ShapeRecordReader reader(message, true);
    Geometry geometry;
    // Starts from the object's own pattern, which SetDefaults does not reset, so a field left
    // untouched keeps it.
    int64_t patternCode = PatternToCode(ellipse.Pattern().GetValue());
    int64_t lineWidth = 1;
    int64_t filled = 0;
    int64_t objectId = ellipse.GetObjectId().GetValue();
    readGeometry(reader, geometry);
    reader.Short(patternCode).Short(lineWidth).Short(filled).Word(objectId);
    for (int64_t value : {lineWidth, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // This record carries no colour, so the call gives the ellipse the terminal's default colour;
    // the other values it sets are overwritten below.
    SetDefaults(ellipse);
    setGeometry(ellipse, geometry);
    ellipse.Pattern().SetValue(PatternFromCode(patternCode));
    ellipse.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    ellipse.Filled().SetValue(filled != 0);
    ellipse.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
