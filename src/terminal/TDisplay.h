#pragma once
// The display of a terminal model as plain data: its kind, character grid, size in
// pixels, colours and palette. The palette is kept as a colour table and as the header
// of an 8-bit device-independent bitmap followed by that table, which the preview copies
// for its emulated screen.

#include "terminal/THardware.h"

#include <cstdint>
#include <vector>

namespace td {

class DFColor;

class TDisplay : public THardware {
public:
    static constexpr int32_t kCharacterDisplay = 1;
    static constexpr int32_t kGraphicDisplay = 2;
    static constexpr int32_t kBitmapHeaderSize = 40;

    struct Layout {
        int32_t kind = kGraphicDisplay;
        int32_t characterColumns = 0;
        int32_t characterRows = 0;
        int32_t width = 0;
        int32_t height = 0;
        int32_t colorCount = 2;  // 2, 16 or 256
        // Only on 16 colours: the grey tones of the second 16-colour table.
        bool alternativePalette = false;
        // The preview draws every colour but 0 and 15 as a checkerboard of the two.
        bool greyDither = false;
    };

    explicit TDisplay(const Layout& layout);

    int32_t GetHardwareType() const override { return 2; }
    int32_t GetDisplayKind() const { return m_layout.kind; }
    int32_t GetColorCount() const { return m_layout.colorCount; }
    // The character grid of the whole display.
    int32_t GetCharacterColumns() const { return m_layout.characterColumns; }
    int32_t GetCharacterRows() const { return m_layout.characterRows; }
    int32_t GetWidth() const { return m_layout.width; }
    int32_t GetHeight() const { return m_layout.height; }
    bool UsesAlternativePalette() const { return m_layout.alternativePalette; }
    bool HasGreyDither() const { return m_layout.greyDither; }

    // The grid of text blocks on models whose text blocks have a screen of their own.
    void SetTextSize(int32_t columns, int32_t rows);
    bool IsTextDisplay() const { return m_textDisplay; }
    int32_t GetTextColumns() const { return m_textColumns; }
    int32_t GetTextRows() const { return m_textRows; }

    // The colour of an index as 0xRRGGBB from the table of this display's colour count;
    // black for an index outside the table.
    uint32_t GetPaletteColor(int64_t index) const;
    uint32_t GetColorRGB(const DFColor& color) const;
    // One 0xRRGGBB entry per colour index.
    const std::vector<uint32_t>& GetColorTable() const { return m_colorTable; }
    // 40-byte bitmap header (width, height, 1 plane, 8 bits, no compression), then one
    // entry of blue, green, red, 0 per colour; numbers little-endian.
    const std::vector<uint8_t>& GetBitmapInfo() const { return m_bitmapInfo; }

private:
    Layout m_layout;
    bool m_textDisplay = false;
    int32_t m_textColumns = 0;
    int32_t m_textRows = 0;
    std::vector<uint32_t> m_colorTable;
    std::vector<uint8_t> m_bitmapInfo;
};

} // namespace td
