// Drawing one text strip into a device rectangle, on screen and on paper.

#include "render/front/TerminalPainter.h"

#include "objects/lists/DTextStrip.h"

#include <cstdlib>
#include <string>

namespace td {

// Looks the strip's definition up by number and leaves the drawing to DrawStripText, unturned and
// with long lines broken. A strip without a definition still shows its place as a plain rectangle,
// with no text.
void TerminalPainter::DrawTextStrip(FrontCanvas& dc, const DeviceRect& rect, const TermObject& strip, double scale,
                                    bool printing, bool)
{
    const DTextStrip* definition = FindStripDefinition(strip.number);
    if (!definition) {
        dc.Rectangle(rect);
        return;
    }
    DrawStripText(dc, rect, *definition, scale, printing, false, true);
}

void TerminalPainter::DrawStripText(FrontCanvas& dc, const DeviceRect& r, const DTextStrip& definition, double scale,
                                    bool printing, bool turned, bool breakLines) const
{
    LogFont font;
    int32_t pointSize = 0;
    definition.font.GetLogFont(font, pointSize);
    const int32_t ppi = dc.GetPixelsPerInchY();
    // The height comes out negative, which in a LOGFONT asks for character height without internal
    // leading. At 96 pixels per inch, 12 points give 96 * 12 / -72 = -16, and a scale of 0.5 makes
    // that -8.
    const int32_t h = ppi * pointSize / -72;
    font.height = static_cast<int32_t>(h * scale);
    // Angles count in tenths of a degree, so turned text runs at 270 degrees, from top to bottom,
    // and its lines follow each other from right to left.
    if (turned) {
        font.escapement = 2700;
        font.orientation = 2700;
    }
    const uint32_t background = definition.colorBg.GetRgb();
    dc.Save();
    // Pen and brush share the background colour, so the rectangle below has no visible border; it
    // must be drawn before the text, which it would otherwise cover.
    dc.SelectSolidPen(background);
    dc.SelectSolidBrush(background);
    dc.SelectFont(font);
    dc.SetTextColor(definition.colorText.GetRgb());

    const FrontCanvas::Metrics m = dc.GetMetrics();
    const int32_t advance = m.height >= 0 ? m.height + m.externalLeading
                                          : std::abs(m.height) + m.externalLeading + m.internalLeading;
    const int32_t adjust = definition.adjust.GetValue();
    const FrontCanvas::Align align = adjust == 1   ? FrontCanvas::Align::Right
                                     : adjust == 3 ? FrontCanvas::Align::Center
                                                   : FrontCanvas::Align::Left;
    int32_t x = 0;
    int32_t y = 0;
    if (turned) {
        x = r.right;
        y = adjust == 1 ? r.bottom : adjust == 3 ? (r.top + r.bottom) / 2 : r.top;
    } else {
        x = adjust == 1 ? r.right : adjust == 3 ? (r.left + r.right) / 2 : r.left;
        y = r.top;
    }
    const int lineCount = definition.text.GetLineCount();
    // Height of the whole block, with the definition's lines counted before any is broken; the
    // extra external leading matches the shift made further down for fonts without internal
    // leading.
    const int32_t t = (m.internalLeading == 0 ? m.externalLeading : 0) + lineCount * advance;
    const int32_t vertical = definition.vertAdjust.GetValue();
    if (turned) {
        // Turned text starts at the right edge and moves left. With a width of 100 and t of 40,
        // centring shifts x by 60 / -2 = -30.
        if (vertical == 2)
            x += (r.right - r.left - t) / -2;
        else if (vertical == 3)
            x = r.left + t;
    } else {
        if (vertical == 2)
            y += (r.bottom - r.top - t) / 2;
        else if (vertical == 3)
            y = r.bottom - t;
    }

    if (printing) {
        // The cutting frame lies one millimetre (at the drawing's scale) outside the text.
        const auto e = static_cast<int32_t>(ppi * scale / 25.4);
        dc.Rectangle({r.left - e, r.top - e, r.right + e, r.bottom + e});
    } else {
        dc.Rectangle(r);
    }
    if (m.internalLeading == 0) {
        if (turned)
            x -= m.externalLeading;
        else
            y += m.externalLeading;
    }

    const auto draw = [&](std::string_view text) {
        dc.TextOut(x, y, align, r, text);
        if (turned)
            x -= advance;
        else
            y += advance;
    };
    const int32_t width = r.right - r.left;
    for (int i = 0; i < lineCount; ++i) {
        const std::string line = definition.text.GetLine(i);
        if (!breakLines || dc.GetTextExtent(line) < width) {
            draw(line);
            continue;
        }
        std::string_view piece = line;
        // Cuts off the longest prefix narrower than the width until the rest fits. With characters
        // 10 wide and a width of 35, ten characters come out as 3, 3, 3 and 1.
        for (;;) {
            size_t k = piece.size();
            while (k > 0 && dc.GetTextExtent(piece.substr(0, --k)) >= width) {
            }
            draw(piece.substr(0, k));
            const std::string_view rest = piece.substr(k);
            if (dc.GetTextExtent(rest) <= width) {
                draw(rest);
                break;
            }
            // Not one character fits: the rest of the line is dropped.
            if (k == 0)
                break;
            piece = rest;
        }
    }
    dc.Restore();
}

} // namespace td
