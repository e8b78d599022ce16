/*
 * Holds a one-bit screen image on top of a DIB and remembers which part was drawn on. A cleared
 * bit is a lit pixel, so lighting means masking bits away and unlighting means setting them.
 * Single pixels pass through SetBit, while rectangles and wide lines are clipped and then written
 * by whole bytes in FillRect. Both paths grow the dirty rectangle, which Init and Clear empty
 * again. Init has to succeed before there are bits to draw on.
 */
#include "render/TerminalScreen.h"

#include "core/ProjectAccessors.h"
#include "core/ReverseDisplay.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace td {

namespace {

// The colour table of the current terminal's display; a two-colour display shown reversed
// swaps its two entries.
void fillColorTable(DibBytes& dib)
{
    // Without a current terminal or display the bitmap keeps the colour table it was created with.
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display)
        return;
    std::vector<uint32_t> colors = display->GetColorTable();
    // Takes the smaller of the table's size and the reported colour count, a negative count being
    // 0.
    const size_t count = std::min<size_t>(colors.size(), size_t(std::max(display->GetColorCount(), 0)));
    colors.resize(count);
    if (count == 2 && GetProjectReverseDisplay())
        std::swap(colors[0], colors[1]);
    DibSetColorTable(dib, colors);
}

} // namespace

// The background must be set before Clear, which reads it.
TerminalScreen::TerminalScreen(int32_t width, int32_t height, uint8_t background)
{
    Init(width, height, 1);
    m_background = background;
    Clear();
}

void TerminalScreen::Init(int32_t width, int32_t height, int32_t bitsPerPixel)
{
    m_bitmap = DibCreate(width, height, bitsPerPixel);
    // Zeroed before the check, so a failed DibCreate leaves a screen of size 0, on which ClipRect
    // rejects every rectangle.
    m_width = m_height = m_stride = 0;
    m_bits = nullptr;
    m_dirtyLeft = m_dirtyTop = m_dirtyRight = m_dirtyBottom = 0;
    if (!m_bitmap)
        return;
    fillColorTable(*m_bitmap);
    m_width = DibWidth(*m_bitmap);
    m_height = DibHeight(*m_bitmap);
    m_stride = int32_t(DibStride(*m_bitmap));
    m_bits = DibBits(*m_bitmap);
    ResetDirtyRect();
}

// The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1. No bounds are checked here;
// callers test Inside first.
void TerminalScreen::SetBit(uint32_t x, uint32_t y, bool lit)
{
    uint8_t& byte = Row(int32_t(y))[x / 8];
    const uint8_t bit = uint8_t(0x80 >> (x % 8));
    byte = lit ? uint8_t(byte & ~bit) : uint8_t(byte | bit);
    GrowDirtyRect(x, y);
}

void TerminalScreen::PixelOn(uint32_t x, uint32_t y)
{
    if (Inside(x, y))
        SetBit(x, y, true);
}

void TerminalScreen::PutPixel(uint32_t x, uint32_t y, int32_t on)
{
    if (Inside(x, y))
        SetBit(x, y, on != 0);
}

uint32_t TerminalScreen::GetPixel(uint32_t x, uint32_t y) const
{
    if (!Inside(x, y))
        return 0;
    return (Row(int32_t(y))[x / 8] & (0x80 >> (x % 8))) == 0 ? 1 : 0;
}

// Sorts the corners and cuts them to the screen, limits inclusive. On false the values may already
// be swapped or cut, so they are not to be used.
bool TerminalScreen::ClipRect(int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2) const
{
    if (y1 > y2)
        std::swap(y1, y2);
    if (y2 < 0 || y1 >= m_height)
        return false;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, m_height - 1);
    if (x1 > x2)
        std::swap(x1, x2);
    if (x2 < 0 || x1 >= m_width)
        return false;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    return true;
}

void TerminalScreen::ClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Only the part on the screen is visited, so corners far off the screen cost nothing.
    if (!ClipRect(x1, x2, y1, y2))
        return;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            PutPixel(uint32_t(x), uint32_t(y), 0);
}

void TerminalScreen::Clear()
{
    // A background other than 0 sets the bits and leaves the screen dark; 0 lights it.
    if (m_bitmap)
        std::fill_n(m_bits, size_t(m_stride) * size_t(m_height), m_background != 0 ? 0xFF : 0x00);
    ResetDirtyRect();
}

// An even width has its extra pixel before the centre: width 3 around 10 is 9 to 11, width 4 is 8
// to 11. Computing in 64 bits avoids overflow near the int32_t limits.
void TerminalScreen::BandOf(int32_t centre, int32_t width, int32_t& first, int32_t& last)
{
    const int64_t from = int64_t(centre) - width / 2;
    const auto clamp = [](int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); };
    first = clamp(from);
    last = clamp(from + width - 1);
}

void TerminalScreen::HLineWide(int32_t x1, int32_t x2, int32_t y, int32_t width, int32_t value)
{
    int32_t first = 0, last = 0;
    BandOf(y, width, first, last);
    FillRect(x1, x2, first, last, value);
}

void TerminalScreen::VLineWide(int32_t x, int32_t y1, int32_t y2, int32_t width, int32_t value)
{
    int32_t first = 0, last = 0;
    BandOf(x, width, first, last);
    FillRect(first, last, y1, y2, value);
}

// Lights pixels and never darkens one, since bits are only masked away: a halftone leaves the
// pixels between its dots as they were.
void TerminalScreen::FillRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t halftone)
{
    if (!ClipRect(x1, x2, y1, y2))
        return;
    // A zero bit lights a pixel: the masks keep the bits outside the rectangle.
    const uint8_t leftMask = uint8_t(0xFF00 >> (x1 % 8));
    // For x1 = 10 and x2 = 13 the masks are 0xC0 and 0x03; both fall in byte 1, where together
    // they keep 0xC3 and free the four bits between.
    const uint8_t rightMask = uint8_t(0x7F >> (x2 % 8));
    const int32_t first = x1 / 8;
    const int32_t last = x2 / 8;
    GrowDirtyRect(uint32_t(x1), uint32_t(y1));
    GrowDirtyRect(uint32_t(x2), uint32_t(y2));
    // The phase follows the absolute row, lighting pixels whose x + y is even, so adjoining
    // halftone areas fit together without a seam.
    uint8_t pattern = halftone == 0 ? 0x00 : (y1 % 2 == 0 ? 0x55 : 0xAA);
    for (int32_t y = y1; y <= y2; ++y) {
        uint8_t* row = Row(y);
        if (first == last) {
            row[first] &= uint8_t(pattern | leftMask | rightMask);
        } else {
            row[first] &= uint8_t(pattern | leftMask);
            for (int32_t i = first + 1; i < last; ++i)
                row[i] &= pattern;
            row[last] &= uint8_t(pattern | rightMask);
        }
        if (halftone != 0)
            pattern = uint8_t(~pattern);
    }
    MarkDirty();
}

int32_t TerminalScreen::GetDirtyRect(uint32_t& left, uint32_t& top, uint32_t& right, uint32_t& bottom) const
{
    left = m_dirtyLeft;
    top = m_dirtyTop;
    right = m_dirtyRight;
    bottom = m_dirtyBottom;
    return 1;
}

int32_t TerminalScreen::ResetDirtyRect()
{
    // Left and top start at the far edge and right and bottom at 0, so the first point drawn pulls
    // both corners onto itself. m_dirty tells this empty state from a drawn one.
    m_dirtyLeft = uint32_t(m_width - 1);
    m_dirtyTop = uint32_t(m_height - 1);
    m_dirtyRight = 0;
    m_dirtyBottom = 0;
    m_dirty = 0;
    return 0;
}

void TerminalScreen::GrowDirtyRect(uint32_t x, uint32_t y)
{
    m_dirtyLeft = std::min(m_dirtyLeft, x);
    m_dirtyTop = std::min(m_dirtyTop, y);
    m_dirtyRight = std::max(m_dirtyRight, x);
    m_dirtyBottom = std::max(m_dirtyBottom, y);
    m_dirty = 1;
}

} // namespace td
