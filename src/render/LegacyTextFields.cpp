/*
 * Measures, clears and fills one-line text fields for the oldest drawing set. Lengths in
 * characters become pixels through the font's cell metrics. Jump text does all its steps itself;
 * the other framed objects draw the frame at the position given, then pass that same position and
 * the framed flag to a field function, which moves the text inwards. A field function can
 * therefore be called alone to show a new value inside a frame already drawn.
 */
#include "render/LegacyTextFields.h"

#include "render/ClockText.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterCurves.h"
#include "render/RasterPrimitives.h"
#include "render/ValueFormat.h"

#include <algorithm>

namespace td::LegacyRasterRenderer {

namespace {

// The longest text a field shows, as DrawString draws no more.
constexpr int32_t kLongestField = 256;
// The frame ends 11 pixels past the unshifted field while the text moves by 6, which leaves 5
// pixels to the right of and below the shifted field.
constexpr int32_t kFrameShift = 6;
constexpr int32_t kFrameMargin = 11;

using Cell = FontKindMetrics;

// A length of -3 counts as 0 and one of 1000 as 256, so the casts to size_t further down never see
// a negative number.
int32_t fieldLength(int32_t n)
{
    return std::clamp(n, 0, kLongestField);
}

// Coordinates off any display stay inside 32 bits.
int32_t moved(int32_t x, int64_t by)
{
    // The sum is taken in 64 bits and narrowed only after clamping.
    return RasterCurves::Clamped(x + by);
}

// The right edge of a field of n characters starting at x.
int32_t fieldRight(int32_t x, int32_t n, const Cell& cell)
{
    // With x = 10, n = 4, a cell width of 6 and a gap of 1 the edge is 10 + 24 - 1 = 33.
    return moved(x, int64_t(fieldLength(n)) * cell.width - cell.gapX);
}

int32_t fieldBottom(int32_t y, const Cell& cell)
{
    return moved(y, cell.height - cell.gapY);
}

// Expects the position before shiftIfFramed; after the shift the box would sit 6 pixels too far
// right and down.
void drawFrame(int32_t x, int32_t y, int32_t n, uint32_t kind)
{
    const Cell cell = GetFontMetrics(kind);
    DrawFrameBox(x, y, moved(fieldRight(x, n, cell), kFrameMargin), moved(fieldBottom(y, cell), kFrameMargin));
}

// Changes the caller's coordinates in place, so it may run only once per field and must come
// before clearing and drawing.
void shiftIfFramed(int32_t& x, int32_t& y, bool framed)
{
    if (framed) {
        x = moved(x, kFrameShift);
        y = moved(y, kFrameShift);
    }
}

void clearField(int32_t x, int32_t y, int32_t n, const Cell& cell)
{
    RasterClearRect(x, y, fieldRight(x, n, cell), fieldBottom(y, cell));
}

// The text at x, or centred in the field of n characters.
void drawInField(int32_t x, int32_t y, int32_t n, std::string_view text, uint32_t kind, bool centred)
{
    // The centre is the mean of both field edges, added in 64 bits and rounded down: 10 and 33
    // give 21.
    if (centred)
        DrawStringCenteredX(static_cast<int32_t>((int64_t(x) + fieldRight(x, n, GetFontMetrics(kind))) >> 1), y, text, kind);
    else
        DrawString(x, y, text, kind);
}

// For a text of blanks alone the search returns npos; the minimum turns that into the text's size,
// for which substr gives an empty view instead of throwing. The result points into the caller's
// characters, which must outlive it.
std::string_view withoutLeadingBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

int32_t longestChoice(const ChoiceTexts& texts)
{
    int32_t n = 0;
    for (const std::string& text : texts)
        n = std::max(n, MaxTextLength(text, {}));
    return n;
}

} // namespace

// The field is measured over both texts, so switching from the longer to the shorter one leaves no
// old characters behind.
void DrawTextField(int32_t x, int32_t y, std::string_view text1, std::string_view text2, uint32_t kind,
                   bool centred, bool framed, bool useText2)
{
    const int32_t n = MaxTextLength(text1, text2);
    shiftIfFramed(x, y, framed);
    clearField(x, y, n, GetFontMetrics(kind));
    drawInField(x, y, n, useText2 ? text2 : text1, kind, centred);
}

void DrawTwoStateText(int32_t x, int32_t y, std::string_view offText, std::string_view onText, uint32_t kind,
                      bool centred, bool framed)
{
    if (framed)
        drawFrame(x, y, MaxTextLength(offText, onText), kind);
    // The last argument is useText2, so an empty off text selects the on text.
    DrawTextField(x, y, offText, onText, kind, centred, framed, offText.empty());
}

void DrawJumpText(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, std::string_view text, bool framed)
{
    if (framed)
        drawFrame(x, y, n, kind);
    shiftIfFramed(x, y, framed);
    drawInField(x, y, n, centred ? withoutLeadingBlanks(text) : text, kind, centred);
}

void DrawChoiceField(int32_t x, int32_t y, const ChoiceTexts& texts, uint32_t kind, uint8_t index, bool centred,
                     bool framed)
{
    const int32_t n = longestChoice(texts);
    shiftIfFramed(x, y, framed);
    clearField(x, y, n, GetFontMetrics(kind));
    // The mask keeps the index inside the eight entries: 9 shows entry 1.
    drawInField(x, y, n, texts[index & 7], kind, centred);
}

void DrawMultipleChoice(int32_t x, int32_t y, const ChoiceTexts& texts, uint32_t kind, bool centred, bool framed)
{
    if (framed)
        drawFrame(x, y, longestChoice(texts), kind);
    // The frame is measured over all the entries, not just the one found here, so it matches the
    // field DrawChoiceField clears.
    const auto shown = std::find_if(texts.begin(), texts.end(), [](const std::string& text) { return !text.empty(); });
    if (shown != texts.end())
        DrawChoiceField(x, y, texts, kind, static_cast<uint8_t>(shown - texts.begin()), centred, framed);
}

void DrawAsciiField(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, bool framed, std::string_view text)
{
    // Must come before the cast below, which would turn a negative length into a huge one.
    n = fieldLength(n);
    text = text.substr(0, static_cast<size_t>(n));
    shiftIfFramed(x, y, framed);
    clearField(x, y, n, GetFontMetrics(kind));
    // The cut to n characters comes first, so characters beyond the field do not affect the
    // centring. "  AB \n" becomes "AB"; tabs in front stay, as only blanks are dropped there.
    if (centred) {
        const size_t last = text.find_last_not_of(" \t\n");
        text = withoutLeadingBlanks(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
    }
    drawInField(x, y, n, text, kind, centred);
}

void DrawAscii(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, bool framed)
{
    n = fieldLength(n);
    if (framed)
        drawFrame(x, y, n, kind);
    // The temporary string lives until the call returns, so the view made from it stays valid
    // throughout.
    DrawAsciiField(x, y, kind, n, centred, framed, std::string(static_cast<size_t>(n), 'A'));
}

void DrawBannerField(int32_t x, int32_t y, uint32_t kind, int32_t n, std::string_view text)
{
    n = fieldLength(n);
    clearField(x, y, n, GetFontMetrics(kind));
    DrawString(x, y, text.substr(0, static_cast<size_t>(n)), kind);
}

void DrawAlarmBanner(int32_t x, int32_t y, uint32_t kind, int32_t n)
{
    n = fieldLength(n);
    DrawBannerField(x, y, kind, n, std::string(static_cast<size_t>(n), 'A'));
}

void DrawNumericField(int32_t x, int32_t y, uint32_t kind, int32_t width, int32_t decimals, bool leadingZeros,
                      bool centred, float offset, float scale, bool framed, uint8_t type, uint32_t raw, uint8_t flags)
{
    // Blanks are the fill when leading zeros are wanted, because PadWithZeros works on them
    // afterwards; otherwise underscores stay visible as placeholders.
    std::string text = LegacyFormatValue(width, decimals, type, offset, scale, raw, flags, leadingZeros ? ' ' : '_');
    if (leadingZeros)
        PadWithZeros(text);
    shiftIfFramed(x, y, framed);
    clearField(x, y, width, GetFontMetrics(kind));
    drawInField(x, y, width, centred ? withoutLeadingBlanks(text) : std::string_view(text), kind, centred);
}

void DrawNumeric(int32_t x, int32_t y, uint32_t kind, int32_t width, int32_t decimals, bool leadingZeros,
                 bool centred, float offset, float scale, bool framed)
{
    if (framed)
        drawFrame(x, y, width, kind);
    DrawNumericField(x, y, kind, width, decimals, leadingZeros, centred, offset, scale, framed, 1, 0, 0);
}

void DrawClockField(int32_t x, int32_t y, bool weekday, bool date, bool time, uint32_t kind, bool framed)
{
    const std::string text = ClockText(weekday, date, time);
    const Cell cell = GetFontMetrics(kind);
    shiftIfFramed(x, y, framed);
    // The cleared area goes down the full cell height, including the gap that clearField leaves
    // out.
    RasterClearRect(x, y, fieldRight(x, MaxTextLength(text, {}), cell), moved(y, cell.height));
    DrawString(x, y, text, kind);
}

// The text is made here only to measure the frame; DrawClockField makes its own.
void DrawDigitalClock(int32_t x, int32_t y, bool weekday, bool date, bool time, uint32_t kind, bool framed)
{
    if (framed)
        drawFrame(x, y, MaxTextLength(ClockText(weekday, date, time), {}), kind);
    DrawClockField(x, y, weekday, date, time, kind, framed);
}

} // namespace td::LegacyRasterRenderer
