/*
 * Converts arcs to and from transfer records, checks them, and works out the rectangle they are
 * stored with and the one they paint in. The versions share the geometry helpers: a point, two
 * radii and two angles open the record, and each version adds its own style fields behind them.
 * The oldest record gives the arc's centre, the later ones the corner just before its top left, so
 * reading has to know which one it gets. Values are stored only after the reader has accepted the
 * whole record.
 */
#include "compiler/graphics/TOGrArc.h"

#include "compiler/graphics/ShapeRecord.h"
#include "objects/graphics/DGrArc.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kArcRootSize = 11;
constexpr int32_t kLaterFixedPart = 9;
constexpr uint32_t kDefaultStartAngle = 180;
constexpr uint32_t kDefaultEndAngle = 360;
constexpr int32_t kMinGreaterThanMax = 1006;

DGrArc& arcOf(DBase& object)
{
    return static_cast<DGrArc&>(object);
}

// The record's geometry: a point (the centre on the oldest generation, the corner before
// the object's top left on the later ones), the radii (vertical first) and the angles.
struct Geometry {
    int64_t x = 0;
    int64_t y = 0;
    int64_t vertical = 0;
    int64_t horizontal = 0;
    int64_t start = kDefaultStartAngle;
    int64_t end = kDefaultEndAngle;
};

bool writeGeometry(TransferMessage& message, DGrArc& arc, int32_t x, int32_t y)
{
    // The vertical radius, taken from the height, goes before the horizontal one. The caller
    // chooses the point, centre or corner, and readGeometry must be told the same choice through
    // fromCentre.
    return message.AddShort(x) && message.AddShort(y) && message.AddWord(static_cast<uint32_t>(RadiusOf(arc.GetYSize())))
           && message.AddWord(static_cast<uint32_t>(RadiusOf(arc.GetXSize())))
           && message.AddShort(static_cast<int32_t>(arc.StartAngle().GetValue()))
           && message.AddShort(static_cast<int32_t>(arc.EndAngle().GetValue()));
}

// Reads the geometry; left and top are the object's position the record's point gives.
void readGeometry(ShapeRecordReader& reader, Geometry& geometry, int64_t& left, int64_t& top, bool fromCentre)
{
    reader.Short(geometry.x).Short(geometry.y).Word(geometry.vertical).Word(geometry.horizontal);
    reader.Short(geometry.start).Short(geometry.end);
    // A centre x of 50 with a horizontal radius of 20 gives a left of 50 - 20 + 1 = 31 and, in
    // setGeometry, a width of 40. As a corner, an x of 30 gives the same left of 31.
    left = fromCentre ? geometry.x - geometry.horizontal + 1 : geometry.x + 1;
    top = fromCentre ? geometry.y - geometry.vertical + 1 : geometry.y + 1;
    // The derived values are checked, not just the raw ones, because setGeometry narrows them to
    // 32 bits. A radius of 2000000000 fits by itself, but its double does not; the sums are done
    // in 64 bits so that this can be seen.
    for (int64_t value : {left, top, 2 * geometry.vertical, 2 * geometry.horizontal})
        reader.RequireInteger(value);
    reader.RequireUnsigned(geometry.start);
    reader.RequireUnsigned(geometry.end);
}

void setGeometry(DGrArc& arc, const Geometry& geometry, int64_t left, int64_t top)
{
    arc.XPos().SetValue(static_cast<int32_t>(left));
    arc.YPos().SetValue(static_cast<int32_t>(top));
    // The record holds radii, so a size read back is twice a whole number and thus even. FitRect
    // keeps to even sizes as well.
    arc.XSize().SetValue(static_cast<int32_t>(2 * geometry.horizontal));
    arc.YSize().SetValue(static_cast<int32_t>(2 * geometry.vertical));
    arc.StartAngle().SetValue(static_cast<uint32_t>(geometry.start));
    arc.EndAngle().SetValue(static_cast<uint32_t>(geometry.end));
}

// The record's geometry after the later generations' defaults: the corner before (1, 1)
// and the default angles; the radii keep the sizes the object has.
Geometry laterDefaults(DGrArc& arc)
{
    // The point stays at 0, 0, which readGeometry turns into a position of 1, 1. A width of 40
    // becomes a radius of 20 and comes back as 40 if the record leaves the field empty.
    Geometry geometry;
    geometry.vertical = arc.GetYSize() / 2;
    geometry.horizontal = arc.GetXSize() / 2;
    return geometry;
}

} // namespace

int32_t TOGrArc::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrArc*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrArc::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrArc*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrArc::GetCompiledSize(DBase&)
{
    return kArcRootSize;
}

int32_t TOGrArc::CheckAll(DBase& object, DDataField*& failing)
{
    DGrArc& arc = arcOf(object);
    // The style check fills this in, and the line width and pattern check after it depends on the
    // answer, so the two cannot change places.
    bool patternSupported = false;
    if (const int32_t code = CheckPrimitiveStyle(*this, arc, failing, patternSupported))
        return code;
    if (const int32_t code = CheckLineWidthAndPattern(arc, patternSupported))
        return code;
    // The start must lie strictly below the end: 180 to 360 passes, while 90 to 90 gives 1006.
    return arc.StartAngle().GetValue() < arc.EndAngle().GetValue() ? 0 : kMinGreaterThanMax;
}

int32_t TOGrArc::CheckLineWidth(DUnsigned& lineWidth)
{
    return CheckShapeLineWidth(lineWidth);
}

void TOGrArc::SetDefaults(DBase& object)
{
    DGrArc& arc = arcOf(object);
    arc.StartAngle().SetValue(kDefaultStartAngle);
    arc.EndAngle().SetValue(kDefaultEndAngle);
}

int32_t TOGrArc::Write(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    // The centre is the whole-number middle of the edges. Read undoes this by subtracting the
    // radii.
    return writeGeometry(message, arc, (arc.GetX() + arc.GetRight()) / 2, (arc.GetY() + arc.GetBottom()) / 2)
           && message.AddShort(PatternToCode(arc.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(arc.LineWidth().GetValue()));
}

int32_t TOGrArc::Read(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    ShapeRecordReader reader(message, false);
    Geometry geometry;
    int64_t left = 0;
    int64_t top = 0;
    int64_t patternCode = 0;
    int64_t lineWidth = 0;
    readGeometry(reader, geometry, left, top, true);
    reader.Short(patternCode).Short(lineWidth);
    reader.RequireUnsigned(lineWidth);
    // The arc is first touched after this point, so a refused record leaves it as it was.
    if (!reader.Accept())
        return 0;
    setGeometry(arc, geometry, left, top);
    arc.Pattern().SetValue(PatternFromCode(patternCode));
    arc.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    return 1;
}

void TOGrArc::FitRect(DBase& object, const GrRect& rect)
{
    DGrArc& arc = arcOf(object);
    const int32_t halfLine = static_cast<int32_t>(arc.LineWidth().GetValue() / 2);
    GrRect fitted = rect;
    // The height is raised to suit the line, then made even. With a line width of 9 the half is 4,
    // so a height of 6 becomes 9 and then 10. Since 2 * half + 1 is odd, the evening has to come
    // second. The width is only made even, not raised.
    if (fitted.Height() / 2 < halfLine)
        fitted.SetHeight(halfLine * 2 + 1);
    if (fitted.Height() % 2 != 0)
        fitted.SetHeight(fitted.Height() + 1);
    if (fitted.Width() % 2 != 0)
        fitted.SetWidth(fitted.Width() + 1);
    arc.DGrObject::SetRect(fitted);
}

void TOGrArc::GetPaintRect(DBase& object, GrRect& rect)
{
    DGrArc& arc = arcOf(object);
    const InscribedEllipse outline(arc);
    const int32_t start = static_cast<int32_t>(arc.StartAngle().GetValue());
    const int32_t end = static_cast<int32_t>(arc.EndAngle().GetValue());
    // SetPoint starts the rectangle afresh from the arc's first point, so it has to come before
    // the points that are included.
    rect.SetPoint(outline.PointAt(start));
    rect.IncludePoint(outline.PointAt(end));
    // Between its ends an arc reaches furthest at multiples of 90 degrees, so those points are
    // added. From 100 to 300 they are 180 and 270. A start of exactly 90 goes on with 180, as the
    // start point is already in; the end is left out for the same reason.
    for (int32_t degrees = (start / 90 + 1) * 90; degrees < end; degrees += 90)
        rect.IncludePoint(outline.PointAt(degrees));
}

GrPoint TOGrArc::GetEllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees)
{
    return EllipsePoint(cx, cy, radius, aspect, degrees);
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrArc_Q700::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    const int32_t size = ShapeRecordSize(terminal, kLaterFixedPart);
    // A terminal without dynamics has a record 2 smaller.
    return HasDynamics(terminal) ? size : size - 2;
}

bool TOGrArc_Q700::IsFgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrArc_Q700::CheckFgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrArc_Q700::SetDefaults(DBase& object)
{
    DGrArc& arc = arcOf(object);
    arc.LineWidth().SetValue(1);
    arc.FgColor().SetValue(DefaultTextColor(*GetTerminal()));
    // The root's version is called by name for the angles; a plain call would come back to this
    // method. Pattern and size are not set here.
    TOGrArc::SetDefaults(arc);
    arc.XPos().SetValue(1);
    arc.YPos().SetValue(1);
}

int32_t TOGrArc_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    // One is taken off each coordinate because readGeometry adds it again: an x of 31 travels as
    // 30.
    return writeGeometry(message, arc, arc.GetX() - 1, arc.GetY() - 1)
           && message.AddShort(static_cast<int32_t>(arc.LineWidth().GetValue()))
           && message.AddWord(arc.FgColor().GetValue()) && message.AddWord(arc.GetObjectId().GetValue());
}

int32_t TOGrArc_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    ShapeRecordReader reader(message, true);
    Geometry geometry = laterDefaults(arc);
    int64_t left = 0;
    int64_t top = 0;
    int64_t lineWidth = 1;
    // These starting values hold for fields the record leaves empty: line width 1, the terminal's
    // text colour and the arc's own object id.
    int64_t color = DefaultTextColor(*GetTerminal());
    int64_t objectId = arc.GetObjectId().GetValue();
    readGeometry(reader, geometry, left, top, false);
    reader.Short(lineWidth).Word(color).Word(objectId);
    for (int64_t value : {lineWidth, color, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // Defaults first, then the values read, or the position, angles, line width and colour would
    // be lost. The record carries no pattern, and the arc keeps the one it has.
    SetDefaults(arc);
    setGeometry(arc, geometry, left, top);
    arc.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    arc.FgColor().SetValue(static_cast<uint32_t>(color));
    arc.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q300 -----------------------------------------------------------------------------

int32_t TOGrArc_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    // The pattern code takes its place before the line width, and no colour is sent. Read expects
    // the same order.
    return writeGeometry(message, arc, arc.GetX() - 1, arc.GetY() - 1)
           && message.AddShort(PatternToCode(arc.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(arc.LineWidth().GetValue()))
           && message.AddWord(arc.GetObjectId().GetValue());
}

int32_t TOGrArc_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrArc& arc = arcOf(object);
    ShapeRecordReader reader(message, true);
    Geometry geometry = laterDefaults(arc);
    int64_t left = 0;
    int64_t top = 0;
    // The arc's present pattern is the fallback, turned into a code so that it passes through
    // PatternFromCode like one that was read.
    int64_t patternCode = PatternToCode(arc.Pattern().GetValue());
    int64_t lineWidth = 1;
    int64_t objectId = arc.GetObjectId().GetValue();
    readGeometry(reader, geometry, left, top, false);
    reader.Short(patternCode).Short(lineWidth).Word(objectId);
    for (int64_t value : {lineWidth, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    SetDefaults(arc);
    setGeometry(arc, geometry, left, top);
    arc.Pattern().SetValue(PatternFromCode(patternCode));
    arc.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    arc.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
