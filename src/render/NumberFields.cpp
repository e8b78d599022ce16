/*
 * Formats a raw value as text and shows it in a text field of either drawing set. NumberText picks
 * the formatter by data type, DrawNumber draws its result without touching the frame, and
 * DrawNumberObject draws the frame first and then goes through DrawNumber.
 */
#include "render/NumberFields.h"

#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/TimeFormat.h"
#include "render/ValueFormat.h"

namespace td {

namespace {

constexpr uint8_t kDurationSeconds = 19;
constexpr uint8_t kDurationSecondsLong = 20;

TextFieldSet& fieldSetOf(RasterSet set)
{
    return set == RasterSet::Q300 ? RasterQ300::FieldSet() : RasterQ700::FieldSet();
}

} // namespace

std::string NumberText(RasterSet set, int32_t length, int32_t alignment, const NumberFormat& format, uint32_t value)
{
    std::string text;
    // Durations read the raw bits as a signed number, so 0xFFFFFFFF counts as -1.
    if (format.type == kDurationSeconds || format.type == kDurationSecondsLong)
        text = FormatDuration(length, format.decimals, format.offset, format.gain, static_cast<int32_t>(value),
                              format.leadingZeros, static_cast<uint8_t>(alignment));
    else
        text = FormatValue(set, length, format.decimals, format.type, format.offset, format.gain, value, format.flags,
                           format.leadingZeros ? ' ' : '-');
    // Comes last because it works on the blanks that the formatter was told to fill with.
    if (format.leadingZeros)
        PadWithZeros(text);
    return text;
}

void DrawNumber(RasterSet set, TextField field, const NumberFormat& format, uint32_t value)
{
    const RenderText text = OemToText(NumberText(set, field.length, field.alignment, format, value));
    // field is a copy, so the caller's flag keeps its value.
    field.frameDrawing = false;
    DrawTextField(fieldSetOf(set), field, &text);
}

void DrawNumberObject(RasterSet set, TextField field, const NumberFormat& format)
{
    TextField frame = field;
    frame.frameDrawing = true;
    // A null text asks for the frame alone.
    DrawTextField(fieldSetOf(set), frame, nullptr);
    NumberFormat shown = format;
    shown.flags = 0;
    DrawNumber(set, field, shown, 0);
}

} // namespace td
