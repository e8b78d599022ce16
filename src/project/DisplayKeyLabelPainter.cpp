/*
 * Passes a block's key labels on to the raster display's key field drawing; narrow text is first
 * converted by OemToText, so both overloads end in the same call.
 */
#include "project/DisplayKeyLabelPainter.h"

#include "objects/blocks/KeyLabelPainterSeam.h"
#include "project/CurrentProjectText.h"
#include "render/KeyObjects.h"
#include "render/RenderText.h"

namespace td {

void DisplayKeyLabelPainter::PaintKeyLabel(int32_t keyIndex, int32_t line, std::string_view text)
{
    RasterQ300::DrawKeyFieldLabel(keyIndex, line, OemToText(text), GetCurrentLanguageFont());
}

void DisplayKeyLabelPainter::PaintKeyLabelW(int32_t keyIndex, int32_t line, std::u16string_view text)
{
    RasterQ300::DrawKeyFieldLabel(keyIndex, line, RenderText(text), GetCurrentLanguageFont());
}

KeyLabelPainter& GetDisplayKeyLabelPainter()
{
    // Built on the first call; every caller shares this one object.
    static DisplayKeyLabelPainter painter;
    return painter;
}

} // namespace td
