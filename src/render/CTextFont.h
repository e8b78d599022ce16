#pragma once
// A raster text font of the terminal: a strip of fixed cells holding the glyphs of a range
// of codes, drawn glyph by glyph, stretched, into an 8-bit bitmap in a foreground and a
// background colour index. The strip is a 1-bit bitmap made from the renderer's glyph
// tables for the bitmap resource the terminal model names; a 0 bit is ink.

#include "objects/lists/Dib.h"

#include <cstdint>
#include <string_view>

namespace td {

class CTextFont {
public:
    // Makes the strip of the resource's glyphs for the cell and code range; a resource
    // without a glyph table, an empty cell or an empty range leaves the font without one.
    CTextFont(int32_t cellHeight, int32_t cellWidth, int32_t horizontalSpacing, int32_t verticalSpacing,
              int32_t firstCode, int32_t lastCode, int32_t resource, int32_t zoom = 1);

    // Draws each byte of the text with DrawGlyph at (x, y), advancing x by
    // (cell width + horizontal spacing) x zoom x scale. Answers 1.
    int32_t DrawText(DibBytes& dc, int32_t x, int32_t y, std::string_view text, uint32_t foreground,
                     uint32_t background, int32_t scale) const;
    // Draws one code at (x, y). Answers 1.
    int32_t DrawChar(DibBytes& dc, int32_t x, int32_t y, uint8_t code, uint32_t foreground, uint32_t background,
                     int32_t scale) const;
    // Stretches the code's strip cell to cell width x zoom x scale by cell height x zoom x
    // scale at (x, y), ink in the foreground and the rest in the background colour. A code
    // outside the strip, a font without a strip or a size below 1 draws nothing.
    void DrawGlyph(DibBytes& dc, int32_t x, int32_t y, uint8_t code, uint32_t foreground, uint32_t background,
                   int32_t scale) const;

    int32_t GetCellHeight() const { return m_cellHeight; }
    int32_t GetCellWidth() const { return m_cellWidth; }
    int32_t GetHorizontalSpacing() const { return m_horizontalSpacing; }
    int32_t GetVerticalSpacing() const { return m_verticalSpacing; }
    int32_t GetFirstCode() const { return m_firstCode; }
    int32_t GetLastCode() const { return m_lastCode; }
    int32_t GetZoom() const { return m_zoom; }
    // The bitmap resource the font was made from.
    int32_t GetKey() const { return m_key; }
    // The glyph strip; null when the resource has no glyph table.
    const DibBytes* GetGlyphBitmap() const { return m_glyphBitmap.get(); }

private:
    int32_t m_cellHeight;
    int32_t m_cellWidth;
    int32_t m_horizontalSpacing;
    int32_t m_verticalSpacing;
    int32_t m_firstCode;
    int32_t m_lastCode;
    int32_t m_zoom;
    HDIB m_glyphBitmap;
    int32_t m_key;
};

} // namespace td
