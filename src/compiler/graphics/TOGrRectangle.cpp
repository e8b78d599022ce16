/*
 * Checks, sizes, writes and reads rectangles and fits them to the display, with one record layout
 * for the root, one for Q700 and one for Q300. Put and Get test the object's class and hand over
 * to the virtual Write and Read, so a version class changes the layout by overriding that pair,
 * whose field orders must match. Each Read gathers its fields in locals and changes the rectangle
 * once the reader has accepted them. FitRect and GetPaintRect share the half widths of the outline
 * and ask HasCentredOutline whether these apply.
 */
#include "compiler/graphics/TOGrRectangle.h"

#include "compiler/graphics/ShapeRecord.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrRectangle.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kRootSize = 7;
// Goes into the Q700 size, which Q300 inherits, so a change here moves the size of both versions.
constexpr int32_t kLaterFixedPart = 6;

// The cast is unchecked. Put and Get test the class first; a direct caller of the other methods
// must pass a DGrRectangle, or the behaviour is undefined.
DGrRectangle& rectangleOf(DBase& object)
{
    return static_cast<DGrRectangle&>(object);
}

// Half the line width before the edges; the part after them is one less for an even width.
int32_t halfBefore(const DGrRectangle& rectangle)
{
    return static_cast<int32_t>(const_cast<DGrRectangle&>(rectangle).LineWidth().GetValue() / 2);
}

// Together with the edge line itself the two halves make up the width: 4 gives 2 before and 1
// after (2 + 1 + 1), 3 gives 1 and 1, and 1 gives 0 and 0.
int32_t halfAfter(const DGrRectangle& rectangle)
{
    const uint32_t width = const_cast<DGrRectangle&>(rectangle).LineWidth().GetValue();
    return static_cast<int32_t>(width / 2) - (width % 2 == 0 ? 1 : 0);
}

// The geometry fields of a record: position and the inclusive right and bottom edges.
struct Corners {
    int64_t x = 0;
    int64_t y = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};

bool writeCorners(TransferMessage& message, DGrRectangle& rectangle)
{
    return message.AddShort(rectangle.GetX()) && message.AddShort(rectangle.GetY())
           && message.AddShort(rectangle.GetRight()) && message.AddShort(rectangle.GetBottom());
}

void readCorners(ShapeRecordReader& reader, Corners& corners)
{
    reader.Short(corners.x).Short(corners.y).Short(corners.right).Short(corners.bottom);
    // Width and height are derived in 64 bits and checked like the read fields, because setCorners
    // narrows them to 32: left -1 and right 2147483647 each fit, yet give a width of 2147483649.
    for (int64_t value : {corners.x, corners.y, corners.right, corners.bottom, corners.right - corners.x + 1,
                          corners.bottom - corners.y + 1})
        reader.RequireInteger(value);
}

void setCorners(DGrRectangle& rectangle, const Corners& corners)
{
    rectangle.XPos().SetValue(static_cast<int32_t>(corners.x));
    rectangle.YPos().SetValue(static_cast<int32_t>(corners.y));
    // The right and bottom edges are inclusive, hence the + 1: x 10 and right 19 make a width of
    // 10.
    rectangle.XSize().SetValue(static_cast<int32_t>(corners.right - corners.x + 1));
    rectangle.YSize().SetValue(static_cast<int32_t>(corners.bottom - corners.y + 1));
}

} // namespace

int32_t TOGrRectangle::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrRectangle*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrRectangle::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrRectangle*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrRectangle::GetCompiledSize(DBase&)
{
    return kRootSize;
}

int32_t TOGrRectangle::CheckAll(DBase& object, DDataField*& failing)
{
    DGrRectangle& rectangle = rectangleOf(object);
    bool patternSupported = false;
    // The style check comes first because patternSupported carries its answer on to the last step.
    if (const int32_t code = CheckPrimitiveStyle(*this, rectangle, failing, patternSupported))
        return code;
    // A model without frames skips this step, so a frame value left in the object cannot fail the
    // check.
    if (IsFrameSupported(rectangle.Frame())) {
        if (const int32_t code = CheckFrame(rectangle.Frame()); FailsWith(code, rectangle.Frame(), failing))
            return code;
    }
    return CheckLineWidthAndPattern(rectangle, patternSupported);
}

int32_t TOGrRectangle::CheckLineWidth(DUnsigned& lineWidth)
{
    return CheckShapeLineWidth(lineWidth);
}

const char* TOGrRectangle::GetFilledCode(DBase& object)
{
    return rectangleOf(object).IsFilled() ? "FS" : GetTypeCode();
}

int32_t TOGrRectangle::Write(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    // Read takes the fields in this same order. Unlike the later versions, the root record carries
    // no object id.
    return writeCorners(message, rectangle) && message.AddShort(PatternToCode(rectangle.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(rectangle.LineWidth().GetValue()));
}

int32_t TOGrRectangle::Read(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    ShapeRecordReader reader(message, false);
    Corners corners;
    int64_t patternCode = 0;
    int64_t lineWidth = 0;
    readCorners(reader, corners);
    reader.Short(patternCode).Short(lineWidth);
    reader.RequireUnsigned(lineWidth);
    // Nothing in the rectangle has changed yet, so a refused record leaves it as it was.
    if (!reader.Accept())
        return 0;
    setCorners(rectangle, corners);
    rectangle.Pattern().SetValue(PatternFromCode(patternCode));
    rectangle.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    return 1;
}

void TOGrRectangle::FitRect(DBase& object, const GrRect& rect)
{
    DGrRectangle& rectangle = rectangleOf(object);
    GrRect fitted = rect;
    if (HasCentredOutline(object)) {
        const int32_t before = halfBefore(rectangle);
        const int32_t after = halfAfter(rectangle);
        // Each edge is clamped by itself, so a rectangle reaching over the border shrinks instead
        // of moving. With a display width of 320 and line width 4, left is at least 2 and right at
        // most 318 (320 - 1 - 1); the outline then spans columns 0 to 319.
        fitted.topLeft.x = std::max(fitted.Left(), before);
        fitted.topLeft.y = std::max(fitted.Top(), before);
        fitted.bottomRight.x = std::min(fitted.Right(), GetDisplayWidth() - after - 1);
        fitted.bottomRight.y = std::min(fitted.Bottom(), GetDisplayHeight() - after - 1);
    }
    // The qualified call runs the DGrObject version even where DGrRectangle has an override.
    rectangle.DGrObject::SetRect(fitted);
}

void TOGrRectangle::GetPaintRect(DBase& object, GrRect& rect)
{
    DGrRectangle& rectangle = rectangleOf(object);
    rectangle.DGrObject::GetExtent(rect);
    if (!HasCentredOutline(object))
        return;
    // Edges 10 and 19 with line width 4 grow to 8 and 20, by the same halves that FitRect keeps
    // free at the border.
    rect.topLeft.x -= halfBefore(rectangle);
    rect.topLeft.y -= halfBefore(rectangle);
    rect.bottomRight.x += halfAfter(rectangle);
    rect.bottomRight.y += halfAfter(rectangle);
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrRectangle_Q700::GetCompiledSize(DBase&)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = ShapeRecordSize(terminal, kLaterFixedPart);
    if (terminal.IsColorDisplay())
        size += terminal.GetRecordExtraSize();
    return HasDynamics(terminal) ? size : size - 2;
}

bool TOGrRectangle_Q700::IsFgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrRectangle_Q700::CheckFrame(DDataField& frame)
{
    return GetTerminal()->CheckFrameType(static_cast<DEnumerated&>(frame));
}

int32_t TOGrRectangle_Q700::CheckFgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrRectangle_Q700::SetDefaults(DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    rectangle.LineWidth().SetValue(1);
    rectangle.FgColor().SetValue(DefaultTextColor(*GetTerminal()));
    rectangle.Filled().SetValue(false);
    rectangle.Frame().SetValue(0);
    // Zero corners are inclusive, so this gives a 1 by 1 rectangle at the origin, not an empty
    // one. Pattern and object id are left alone here.
    setCorners(rectangle, Corners());
}

int32_t TOGrRectangle_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    return writeCorners(message, rectangle) && message.AddShort(static_cast<int32_t>(rectangle.LineWidth().GetValue()))
           && message.AddWord(rectangle.FgColor().GetValue()) && message.AddShort(rectangle.IsFilled() ? 1 : 0)
           && message.AddShort(rectangle.Frame().GetValue()) && message.AddWord(rectangle.GetObjectId().GetValue());
}

int32_t TOGrRectangle_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    ShapeRecordReader reader(message, true);
    Corners corners;
    // The starting values stand for fields the reader leaves untouched: line width, colour, fill
    // and frame match SetDefaults, and the object id stays the rectangle's own.
    int64_t lineWidth = 1;
    int64_t color = DefaultTextColor(*GetTerminal());
    int64_t filled = 0;
    int64_t frame = 0;
    int64_t objectId = rectangle.GetObjectId().GetValue();
    readCorners(reader, corners);
    reader.Short(lineWidth).Word(color).Short(filled).Short(frame).Word(objectId);
    for (int64_t value : {lineWidth, color, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // Must run before the assignments below, which it would otherwise undo.
    SetDefaults(rectangle);
    setCorners(rectangle, corners);
    rectangle.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    rectangle.FgColor().SetValue(static_cast<uint32_t>(color));
    rectangle.Filled().SetValue(filled != 0);
    rectangle.Frame().SetValue(static_cast<int32_t>(frame));
    rectangle.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

bool TOGrRectangle_Q700::HasCentredOutline(DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    // A frame or a fill switches the outline margins off: FitRect then stores the rectangle
    // unclamped and GetPaintRect returns the plain extent.
    return rectangle.Frame().GetValue() == 0 && !rectangle.IsFilled();
}

// ---- Q300 -----------------------------------------------------------------------------

int32_t TOGrRectangle_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    // Colour and frame have no place in this record; the pattern code takes the spot after the
    // corners, ahead of the line width.
    return writeCorners(message, rectangle) && message.AddShort(PatternToCode(rectangle.Pattern().GetValue()))
           && message.AddShort(static_cast<int32_t>(rectangle.LineWidth().GetValue()))
           && message.AddShort(rectangle.IsFilled() ? 1 : 0) && message.AddWord(rectangle.GetObjectId().GetValue());
}

int32_t TOGrRectangle_Q300::Read(TransferMessage& message, DBase& object)
{
    DGrRectangle& rectangle = rectangleOf(object);
    ShapeRecordReader reader(message, true);
    Corners corners;
    // Seeded from the object because SetDefaults does not touch the pattern.
    int64_t patternCode = PatternToCode(rectangle.Pattern().GetValue());
    int64_t lineWidth = 1;
    int64_t filled = 0;
    int64_t objectId = rectangle.GetObjectId().GetValue();
    readCorners(reader, corners);
    reader.Short(patternCode).Short(lineWidth).Short(filled).Word(objectId);
    for (int64_t value : {lineWidth, objectId})
        reader.RequireUnsigned(value);
    if (!reader.Accept())
        return 0;
    // The record brings no colour or frame, so this call resets both. The frame matters to the
    // inherited HasCentredOutline: a stale value other than 0 would switch the outline margins
    // off.
    SetDefaults(rectangle);
    setCorners(rectangle, corners);
    rectangle.Pattern().SetValue(PatternFromCode(patternCode));
    rectangle.LineWidth().SetValue(static_cast<uint32_t>(lineWidth));
    rectangle.Filled().SetValue(filled != 0);
    rectangle.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
