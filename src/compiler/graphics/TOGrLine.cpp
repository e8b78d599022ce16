/*
 * Converts lines between their objects and the transfer records of three generations. All of them
 * begin with the two end points, handled by the shared writeEnds and readEnds, and differ in what
 * follows: the root sends pattern and width, Q700 width, colour and object id, Q300 pattern, width
 * and object id. Put and Get check the type and call the virtual Write and Read. Each Read fills
 * local variables, has the reader accept them and then changes the line, so a refused record
 * leaves it alone.
 */
#include "compiler/graphics/TOGrLine.h"

#include "compiler/graphics/ShapeRecord.h"
#include "objects/graphics/DGrLine.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kLineRootSize = 7;
constexpr int32_t kLineLaterFixedPart = 3;

DGrLine& lineOf(DBase& object)
{
    return static_cast<DGrLine&>(object);
}

// End points as read, kept in 64 bits so that the distance between them can be computed and
// checked before anything is narrowed to 32 bits.
struct Ends {
    int64_t x1 = 0;
    int64_t y1 = 0;
    int64_t x2 = 0;
    int64_t y2 = 0;
};

bool writeEnds(TransferMessage& message, DGrLine& line)
{
    GrPoint start;
    GrPoint end;
    // The corners come as start and end, and the record keeps that order, so the line's direction
    // is not lost.
    line.GetCorners(start, end);
    return message.AddShort(start.x) && message.AddShort(start.y) && message.AddShort(end.x)
           && message.AddShort(end.y);
}

void readEnds(ShapeRecordReader& reader, Ends& ends)
{
    reader.Short(ends.x1).Short(ends.y1).Short(ends.x2).Short(ends.y2);
    // The extent is checked along with the start point, because two valid coordinates can lie too
    // far apart: from -2000000000 to 2000000000 is about 4000000000, more than a 32-bit size
    // holds.
    for (int64_t value : {ends.x1, ends.y1, DGrLine::SizeBetween(ends.x1, ends.x2), DGrLine::SizeBetween(ends.y1, ends.y2)})
        reader.RequireInteger(value);
}

void setEnds(DGrLine& line, const Ends& ends)
{
    line.SetEnds(GrPoint(static_cast<int32_t>(ends.x1), static_cast<int32_t>(ends.y1)),
                 GrPoint(static_cast<int32_t>(ends.x2), static_cast<int32_t>(ends.y2)));
}

} // namespace

int32_t TOGrLine::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrLine*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrLine::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrLine*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrLine::GetCompiledSize(DBase&)
{
    return kLineRootSize;
}

int32_t TOGrLine::CheckAll(DBase& object, DDataField*& failing)
{
    DGrLine& line = lineOf(object);
    // Filled in by CheckPrimitiveStyle and needed by the width and pattern check, so the two calls
    // cannot be swapped.
    bool patternSupported = false;
    if (const int32_t code = CheckPrimitiveStyle(*this, line, failing, patternSupported))
        return code;
    // This check is not given failing, so its code comes back without naming a field.
    return CheckLineWidthAndPattern(line, patternSupported);
}

int32_t TOGrLine::CheckLineWidth(DUnsigned& lineWidth)
{
    return CheckShapeLineWidth(lineWidth);
}

void TOGrLine::SetDefaults(DBase& object)
{
    DGrLine& line = lineOf(object);
    line.LineWidth().SetValue(1);
    line.Pattern().SetValue(DGrPrimitive::kSolid);
}

int32_t TOGrLine::Write(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    // The bool result becomes 1 or 0, the same convention Put uses. The pattern goes out as a
    // code, which Read turns back with PatternFromCode.
    return writeEnds(message, line) && message.AddShort(PatternToCode(line.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(line.LineWidth().GetValue()));
}

int32_t TOGrLine::Read(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    ShapeRecordReader reader(message, false);
    Ends ends;
    // Pattern and width start from 0 here, not from the line's present values as the pattern does
    // in Q300.
    int64_t patternCode = 0;
    int64_t lineWidth = 0;
    readEnds(reader, ends);
    reader.Short(patternCode).Short(lineWidth);
    reader.RequireUnsigned(lineWidth);
    if (!reader.Accept())
        return 0;
    setEnds(line, ends);
    line.Pattern().SetValue(PatternFromCode(patternCode));
    line.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    return 1;
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrLine_Q700::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    const int32_t size = ShapeRecordSize(terminal, kLineLaterFixedPart);
    // The shape size is computed without dynamics; a terminal that has them adds 2.
    return HasDynamics(terminal) ? size + 2 : size;
}

bool TOGrLine_Q700::IsFgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrLine_Q700::CheckFgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

// The pattern is left alone, unlike in the root: this generation's record has no field for it, so
// a line keeps its pattern through Read.
void TOGrLine_Q700::SetDefaults(DBase& object)
{
    DGrLine& line = lineOf(object);
    line.LineWidth().SetValue(1);
    line.FgColor().SetValue(0);
}

int32_t TOGrLine_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    return writeEnds(message, line) && message.AddShort(static_cast<int32_t>(line.LineWidth().GetValue()))
           && message.AddWord(line.FgColor().GetValue()) && message.AddWord(line.GetObjectId().GetValue());
}

int32_t TOGrLine_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    ShapeRecordReader reader(message, true);
    Ends ends;
    // Width 1 and colour 0 are the values SetDefaults uses, so an empty field ends up at the
    // default. The object id starts from the line and is kept when its field is empty.
    int64_t lineWidth = 1;
    int64_t color = 0;
    int64_t objectId = line.GetObjectId().GetValue();
    readEnds(reader, ends);
    reader.Short(lineWidth).Word(color).Word(objectId);
    for (int64_t value : {lineWidth, color, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // Must come before the record's values are stored, or the width and colour just read would be
    // reset to 1 and 0.
    SetDefaults(line);
    setEnds(line, ends);
    line.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    line.FgColor().SetValue(static_cast<uint32_t>(color));
    line.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q300 -----------------------------------------------------------------------------

void TOGrLine_Q300::SetDefaults(DBase& object)
{
    // Just the width is reset. Read relies on the pattern staying untouched, since it takes the
    // present one as its starting value.
    lineOf(object).LineWidth().SetValue(1);
}

int32_t TOGrLine_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    // Pattern before width, as in the root's record, with the object id added at the end.
    return writeEnds(message, line) && message.AddShort(PatternToCode(line.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(line.LineWidth().GetValue()))
           && message.AddWord(line.GetObjectId().GetValue());
}

int32_t TOGrLine_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrLine& line = lineOf(object);
    ShapeRecordReader reader(message, true);
    Ends ends;
    // The present pattern is put into code form, so an empty field passes through PatternFromCode
    // like a code that was sent.
    int64_t patternCode = PatternToCode(line.Pattern().GetValue());
    int64_t lineWidth = 1;
    int64_t objectId = line.GetObjectId().GetValue();
    readEnds(reader, ends);
    reader.Short(patternCode).Short(lineWidth).Word(objectId);
    for (int64_t value : {lineWidth, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // The call is virtual, so a derived version may reset more than the width; the values read are
    // stored afterwards for that reason.
    SetDefaults(line);
    setEnds(line, ends);
    line.Pattern().SetValue(PatternFromCode(patternCode));
    line.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    line.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
