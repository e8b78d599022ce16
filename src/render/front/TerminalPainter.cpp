/*
 * Holds the elements of a front panel, answers hit tests and lookups on them, and paints the front
 * on screen. DrawFront first has the picture painted with the display window and the strips cut
 * out of the clip region, then draws each visible strip into its gap. Element places are in
 * display coordinates; borders, scroll, zoom and origin turn them into device pixels only while
 * drawing. The picture is loaded on first need and kept in a slot chosen by its density.
 */
#include "render/front/TerminalPainter.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DTextStripContainer.h"

#include <algorithm>
#include <new>

namespace td {

// The terminal is not kept, which lets one painter serve several terminals.
TerminalPainter::TerminalPainter(Terminal*) {}

// The painter owns the bitmaps in its slots; copying is deleted, so no second painter frees them.
TerminalPainter::~TerminalPainter()
{
    for (HDIB& dib : m_frontDib)
        DibFree(dib);
}

// Where rectangles overlap, the element added first wins. 0 can mean a miss because real numbers
// start at 1.
int32_t TerminalPainter::hitTest(const ObjectList& list, int32_t x, int32_t y)
{
    for (const auto& object : list) {
        if (object->rect.Contains(x, y))
            return object->number;
    }
    return 0;
}

int32_t TerminalPainter::LedAtPoint(int32_t x, int32_t y) const { return hitTest(m_leds, x, y); }
int32_t TerminalPainter::KeyAtPoint(int32_t x, int32_t y) const { return hitTest(m_keys, x, y); }
int32_t TerminalPainter::TextStripAtPoint(int32_t x, int32_t y) const { return hitTest(m_textStrips, x, y); }

// The list owns the element, and the returned pointer stays valid as the list grows because only
// the owning pointers move. Null means no memory, and nothing was added.
TermObject* TerminalPainter::add(ObjectList& list, int32_t number, const FrontRect& rect)
{
    auto object = std::unique_ptr<TermObject>(new (std::nothrow) TermObject);
    if (!object)
        return nullptr;
    object->number = number;
    object->rect = rect;
    list.push_back(std::move(object));
    return list.back().get();
}

TermObject* TerminalPainter::AddKey(int32_t number, const FrontRect& rect) { return add(m_keys, number, rect); }
TermObject* TerminalPainter::AddLed(int32_t number, const FrontRect& rect) { return add(m_leds, number, rect); }

TermObject* TerminalPainter::AddTextStrip(int32_t number, const FrontRect& rect, int32_t ledNo, int32_t keyNo)
{
    TermObject* strip = add(m_textStrips, number, rect);
    if (strip) {
        strip->ledNo = ledNo;
        strip->keyNo = keyNo;
    }
    return strip;
}

TermObject* TerminalPainter::AddLabelArea(const FrontRect& mmRect)
{
    TermObject* area = add(m_labelAreas, 0, FrontRect());
    if (area)
        area->textRect = mmRect;
    return area;
}

namespace {

TermObject* findFirst(const TerminalPainter::ObjectList& list, auto matches)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& object) { return matches(*object); });
    return found == list.end() ? nullptr : found->get();
}

} // namespace

TermObject* TerminalPainter::FindTextStrip(int32_t number) const
{
    return findFirst(m_textStrips, [&](const TermObject& strip) { return strip.number == number; });
}

// Strips without an LED carry -1, so asking for -1 finds the first of those rather than nothing.
TermObject* TerminalPainter::FindTextStripOfLed(int32_t ledNo) const
{
    return findFirst(m_textStrips, [&](const TermObject& strip) { return strip.ledNo == ledNo; });
}

TermObject* TerminalPainter::FindTextStripOfKey(int32_t keyNo) const
{
    return findFirst(m_textStrips, [&](const TermObject& strip) { return strip.keyNo == keyNo; });
}

// A linked keyboard that lacks the strip gives null; the project's strips are not tried as a
// fallback.
DTextStrip* TerminalPainter::FindStripDefinition(int32_t number) const
{
    DTextStripContainer* strips = m_keyboard ? &m_keyboard->GetTextStrips() : GetTextStripContainer();
    return strips ? strips->FindStrip(number) : nullptr;
}

bool TerminalPainter::anyDibLoaded() const
{
    return std::any_of(m_frontDib.begin(), m_frontDib.end(), [](const HDIB& dib) { return dib != nullptr; });
}

void TerminalPainter::loadFrontOnce()
{
    if (m_frontLookedFor || anyDibLoaded())
        return;
    // Set before the call, so a load that gives nothing still counts as the one attempt.
    m_frontLookedFor = true;
    LoadFrontBitmap();
}

bool TerminalPainter::GetFrontSize(int32_t& width, int32_t& height)
{
    loadFrontOnce();
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (m_frontDib[slot]) {
            // Slots 0, 1 and 2 mean densities 1, 2 and 4: a bitmap 2560 pixels wide in slot 2
            // gives 640 display pixels.
            const int32_t density = 1 << slot;
            width = m_frontWidth[slot] / density;
            height = m_frontHeight[slot] / density;
            return true;
        }
    }
    return false;
}

void TerminalPainter::DrawFrontBitmap(FrontCanvas& dc, const DeviceRect& clip, int32_t zoom, int32_t sx, int32_t sy)
{
    // Each way out needs the matching Restore, since the clip exclusions below must not reach the
    // strip drawing that follows.
    dc.Save();
    loadFrontOnce();
    if (!anyDibLoaded()) {
        dc.Restore();
        return;
    }
    // Starts with the lowest density loaded and keeps it if it equals the zoom. Otherwise zoom 3
    // and up prefers density 4, and the rest prefer density 2. With all three loaded, zoom 1, 2, 3
    // and 4 use slots 0, 1, 2 and 2.
    int32_t slot = m_frontDib[0] ? 0 : m_frontDib[1] ? 1 : 2;
    if (zoom != 1 << slot) {
        if (zoom >= 3 && m_frontDib[2])
            slot = 2;
        else if (m_frontDib[1])
            slot = 1;
    }
    // The destination's right and bottom are the last pixels covered: w = 1280 at density 2 and
    // zoom 2, with no scroll and origin 0, runs from 0 to 1279.
    const int32_t density = 1 << slot;
    const int32_t w = m_frontWidth[slot];
    const int32_t h = m_frontHeight[slot];
    // The picture starts one display pixel above the front's origin.
    const DeviceRect destination{m_originX - zoom * sx, m_originY - zoom * (sy + 1),
                                 (w / density - sx) * zoom + m_originX - 1,
                                 (h / density - sy - 1) * zoom + m_originY - 1};
    const double bl = GetBorderLeft();
    const double bt = GetBorderTop();
    // A linked expansion keyboard has no display window to spare.
    if (!m_keyboard) {
        // The display's own W x H pixels at the zoom keep what the screen drew there.
        const double displayWidth = GetDisplayWidth();
        const double displayHeight = GetDisplayHeight();
        // Right and bottom are excluded edges: with border 40, width 640, zoom 1 and no scroll or
        // origin, the gap runs from 40 to 680.
        dc.ExcludeClip({static_cast<int32_t>((bl - sx) * zoom + m_originX), static_cast<int32_t>((bt - sy) * zoom + m_originY),
                        static_cast<int32_t>((bl + (displayWidth - sx)) * zoom + m_originX - 1.0) + 1,
                        static_cast<int32_t>((bt + (displayHeight - sy)) * zoom + m_originY - 1.0) + 1});
    }
    // Keeps the picture from overpainting strips, which matters when DrawFront leaves one
    // untouched.
    for (const auto& strip : m_textStrips)
        dc.ExcludeClip(ToDeviceRect(strip->rect, bl, bt, sx, sy, zoom, m_originX, m_originY));
    dc.PaintDib(destination, *m_frontDib[slot], {0, 0, w - 1, h - 1});

    PrepareDC(dc);
    dc.SelectStockPen(FrontCanvas::StockPen::Null);
    // Fills what the clip shows beyond the picture: first the full height at its right, then the
    // part below it, up to the picture's right edge.
    if (clip.right > destination.right)
        dc.Rectangle({destination.right, clip.top - 1, clip.right + 1, clip.bottom + 1});
    if (clip.bottom > destination.bottom)
        dc.Rectangle({clip.left, destination.bottom, destination.right + 1, clip.bottom + 1});
    dc.Restore();
}

void TerminalPainter::DrawFront(FrontCanvas& dc, const DeviceRect& clip, int32_t sx, int32_t sy, int32_t zoom)
{
    // The zoom comes before the scroll here but after it in DrawFront; all are integers, so a
    // mix-up would still compile.
    DrawFrontBitmap(dc, clip, zoom, sx, sy);
    dc.SelectStockPen(FrontCanvas::StockPen::White);
    dc.SelectStockBrush(FrontCanvas::StockBrush::White);
    const double bl = GetBorderLeft();
    const double bt = GetBorderTop();
    for (const auto& strip : m_textStrips) {
        const DeviceRect r = ToDeviceRect(strip->rect, bl, bt, sx, sy, zoom, m_originX, m_originY);
        const DeviceRect cut{std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
                             std::min(r.bottom, clip.bottom)};
        // Edges that only touch share no pixels: a strip ending at 100 is skipped by a clip
        // starting at 100.
        if (cut.left >= cut.right || cut.top >= cut.bottom)
            continue;
        // A repaint of a part inside one strip leaves that strip alone.
        if (cut == clip && r != clip)
            continue;
        // The factor from the sheet's millimetres to the strip's size on the device.
        const double paper = strip->textRect.bottom - strip->textRect.top;
        // A strip 60 device pixels high at 96 pixels per inch measures 15.875 mm; for 12 mm of
        // paper the scale is about 1.32. Without a paper height 1.0 avoids dividing by zero.
        const double scale = paper > 0 ? (r.bottom - r.top) * 25.4 / dc.GetPixelsPerInchY() / paper : 1.0;
        DrawTextStrip(dc, r, *strip, scale, false, false);
    }
}

} // namespace td
