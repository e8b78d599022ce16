/*
 * Draws text, lines, rectangles, knobs, ellipses and arcs by turning each into single pixels or
 * straight bands on the raster screen. Shapes are built on DrawLine or the ring walkers, and these
 * read the shared line width and pattern, so callers set both beforehand. Text depends on the
 * shared code page instead and ignores pattern and width. Coordinates are widened to 64 bits and
 * clamped in many places, because object data may hold extreme values.
 */
#include "render/LegacyRasterRenderer.h"

#include "core/SineTable.h"
#include "render/ColorScreen.h"
#include "render/LegacyLayouts.h"
#include "render/MeterLayouts.h"
#include "render/RasterCurves.h"
#include "render/RasterGlyphs.h"
#include "render/RasterPrimitives.h"
#include "render/TextBoxes.h"

#include <algorithm>
#include <array>

namespace td {

uint8_t LegacyLineWidth = 1;

namespace {

constexpr std::array<uint8_t, 3> kPatterns = {0xFF, 0xAA, 0x55};

// The index goes to horizontal and vertical lines, the flags to sloped lines and curves. Both
// start at 0, which for the flags means no step is plotted, so sloped lines and curves stay blank
// until SetRasterPattern runs.
uint8_t g_patternIndex = 0;
uint8_t g_patternFlags = 0;

} // namespace

void SetRasterPattern(uint8_t index)
{
    g_patternIndex = index < kPatterns.size() ? index : 0;
    g_patternFlags = kPatterns[g_patternIndex];
}

uint8_t GetRasterPattern()
{
    return g_patternIndex;
}

bool GetRasterPatternFlag(int32_t k)
{
    // Step 0 is the top bit, so 0xAA plots the even steps and 0x55 the odd ones.
    return (g_patternFlags & (0x80 >> (k & 7))) != 0;
}

namespace LegacyRasterRenderer {

namespace {

constexpr std::array<FontKindMetrics, 6> kKinds = {{
    {5, 5, 0, 0}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1}, {16, 16, 2, 2}, {32, 32, 4, 2},
}};
// How each kind enlarges a bit of its table's glyph.
constexpr std::array<std::array<int32_t, 2>, 6> kBlocks = {{{1, 1}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {4, 4}}};
constexpr uint8_t kFirst8x8Code = 30;
constexpr size_t kLongestString = 256;
// The other code pages share one version of the tables; the glyph store keeps it as 437.
constexpr int32_t kOtherTables = 437;

std::optional<int32_t> g_codePage;

std::string_view bounded(std::string_view text)
{
    // Without a terminating zero, find returns npos and the limit of 256 applies; an embedded zero
    // ends the text early.
    return text.substr(0, std::min(text.find('\0'), kLongestString));
}

// The first x of a text centred on x without the trailing gap.
int32_t centredX(int32_t x, std::string_view text, uint32_t kind)
{
    const FontKindMetrics cell = GetFontMetrics(kind);
    // Three characters of kind 1 span 3 * 8 - 1 = 23 pixels, so centred on x = 50 they start at 50
    // - 11 = 39.
    return RasterCurves::Clamped(int64_t(x) - ((static_cast<int32_t>(bounded(text).size()) * cell.width - cell.gapX) >> 1));
}

} // namespace

void SetCodePage(int32_t codePage)
{
    g_codePage = codePage;
}

std::optional<int32_t> GetCodePage()
{
    return g_codePage;
}

void ResetForTest()
{
    g_codePage.reset();
    g_patternIndex = 0;
    // Set directly, because SetRasterPattern(0) would leave the flags at 0xFF rather than clear.
    g_patternFlags = 0;
    LegacyLineWidth = 1;
}

void GetFontCell(uint32_t kind, int32_t& width, int32_t& height)
{
    if (const FontKindMetrics* metrics = FindFontKind(kKinds, kind)) {
        width = metrics->width;
        height = metrics->height;
    }
}

void GetFontGap(uint32_t kind, int32_t& columns, int32_t& rows)
{
    if (const FontKindMetrics* metrics = FindFontKind(kKinds, kind)) {
        columns = metrics->gapX;
        rows = metrics->gapY;
    }
}

FontKindMetrics GetFontMetrics(uint32_t kind)
{
    const FontKindMetrics* metrics = FindFontKind(kKinds, kind);
    return metrics ? *metrics : FontKindMetrics {};
}

void DrawGlyph(int32_t x, int32_t y, uint8_t code, uint32_t kind)
{
    // The kind must be checked before it indexes kBlocks below, and the code page before it is
    // dereferenced. The lower code limit applies to the 8x8 tables only.
    if (!g_codePage || kind >= kKinds.size() || (kind != 0 && code < kFirst8x8Code))
        return;
    const int32_t tables = *g_codePage == 850 ? 850 : kOtherTables;
    const GlyphLayout layout = kind == 0 ? GlyphLayout::k4x5 : GlyphLayout::k8x8;
    // Plain variables, not structured bindings: clang before 16 lets no lambda capture those.
    const int32_t blockWidth = kBlocks[kind][0];
    const int32_t blockHeight = kBlocks[kind][1];
    // Each set bit becomes a block: in kind 5, column 2 of row 1 covers x + 8 to x + 11 and y + 4
    // to y + 7.
    ForEachGlyphPixel(FindGlyphOfCodePage(RasterSet::Q300, layout, code, tables), [&](int32_t c, int32_t r) {
        for (int32_t dy = 0; dy < blockHeight; ++dy)
            for (int32_t dx = 0; dx < blockWidth; ++dx)
                RasterSetPixel(RasterCurves::Clamped(int64_t(x) + c * blockWidth + dx),
                               RasterCurves::Clamped(int64_t(y) + r * blockHeight + dy));
    });
}

void DrawString(int32_t x, int32_t y, std::string_view text, uint32_t kind)
{
    const int32_t width = GetFontMetrics(kind).width;
    for (const char code : bounded(text)) {
        DrawGlyph(x, y, static_cast<uint8_t>(code), kind);
        x = RasterCurves::Clamped(int64_t(x) + width);
    }
}

void DrawStringCentered(int32_t x, int32_t y, std::string_view text, uint32_t kind)
{
    // Kind 2 is 16 high with a gap of 2, so the text starts (16 - 2) >> 1 = 7 pixels above y.
    const FontKindMetrics cell = GetFontMetrics(kind);
    DrawString(centredX(x, text, kind), RasterCurves::Clamped(int64_t(y) - ((cell.height - cell.gapY) >> 1)), text,
               kind);
}

void DrawStringCenteredX(int32_t x, int32_t y, std::string_view text, uint32_t kind)
{
    DrawString(centredX(x, text, kind), y, text, kind);
}

int32_t MaxTextLength(std::string_view text1, std::string_view text2)
{
    return static_cast<int32_t>(std::max(bounded(text1).size(), bounded(text2).size()));
}

void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t w = LegacyLineWidth;
    // Straight lines leave here once RasterLineHV reports success; if it returns false they are
    // walked step by step like sloped ones.
    if ((x1 == x2 || y1 == y2) && RasterLineHV(x1, y1, x2, y2, w, g_patternIndex))
        return;
    RasterCurves::WalkLine(x1, y1, x2, y2, -(w >> 1), w >> 1, [](int32_t x, int32_t y, int32_t step) {
        if (GetRasterPatternFlag(step))
            RasterSetPixel(x, y);
    });
}

void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    using RasterCurves::Clamped;
    const int32_t w = LegacyLineWidth;
    const int32_t e = w >> 1;
    // The horizontal bands cover the corners and the vertical ones start e further in. With width
    // 3 the horizontals run from x1 - 1 to x2 + 1 and the verticals from y1 + 1 to y2 - 1; with
    // width 2 the right end stays at x2.
    const int32_t left = Clamped(int64_t(x1) - e);
    const int32_t right = Clamped(int64_t(x2) + ((w - 1) >> 1));
    DrawLine(left, y1, right, y1);
    DrawLine(left, y2, right, y2);
    DrawLine(x1, Clamped(int64_t(y1) + e), x1, Clamped(int64_t(y2) - e));
    DrawLine(x2, Clamped(int64_t(y1) + e), x2, Clamped(int64_t(y2) - e));
}

void DrawFrameBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawRect(x1, y1, x2, y2);
    DrawRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    // At line width 1 these two lines fill the one-pixel gap between the outlines on the right and
    // bottom sides, which gives the shadow.
    DrawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    DrawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
}

void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const ColorScreen* screen = RasterPaintScreen();
    if (!screen)
        return;
    // Only the lines whose band can reach the screen are drawn, so a rectangle from a
    // damaged file cannot walk billions of lines.
    const int32_t reach = LegacyLineWidth + 1;
    // Columns are used only when half the height exceeds the width: 10 wide and 30 high gives 15 >
    // 10 and columns, 10 by 15 gives 7 and rows. The choice matters for halftones, since the
    // pattern is applied along each line. A rectangle with its corners reversed in x or y draws
    // nothing.
    if ((int64_t(y2) - y1) >> 1 > int64_t(x2) - x1) {
        for (int32_t x = std::max(x1, -reach); x <= std::min(x2, screen->GetWidth() + reach); ++x)
            DrawLine(x, y1, x, y2);
    } else {
        for (int32_t y = std::max(y1, -reach); y <= std::min(y2, screen->GetHeight() + reach); ++y)
            DrawLine(x1, y, x2, y);
    }
}

void DrawKnobV(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Clearing has to come before the frame and the mark, as it would otherwise erase parts of
    // them.
    RasterClearRect(x1, y1 + 1, x2, y2 - 1);
    DrawFrameBox(x1, y1, x2, y2);
    DrawLine((x1 + x2) >> 1, y1 + 1, (x1 + x2) >> 1, (y1 + y2) >> 1);
}

void DrawKnobH(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    RasterClearRect(x1 + 1, y1, x2 - 1, y2);
    DrawFrameBox(x1, y1, x2, y2);
    DrawLine(x1 + 1, (y1 + y2) >> 1, (x1 + x2) >> 1, (y1 + y2) >> 1);
}

int32_t Sine(int32_t angle)
{
    // The td:: prefix is needed: an unqualified call would find this function again and recurse
    // without end.
    return td::Sine(angle);
}

// Degrees as 1080-unit angles, taken within one turn first so that no angle overflows.
int32_t SinDeg(int32_t r, int32_t degrees)
{
    return Sin(r, 3 * (degrees % 360));
}

int32_t CosDeg(int32_t r, int32_t degrees)
{
    return Cos(r, 3 * (degrees % 360));
}

int32_t SinDegUnit(int32_t degrees)
{
    return Sine(3 * (degrees % 360));
}

int32_t CosDegUnit(int32_t degrees)
{
    return Sine(3 * (degrees % 360) + kSineQuarterTurn);
}

void DrawRadius(int32_t cx, int32_t cy, int32_t r, int32_t angle)
{
    int32_t x = 0;
    int32_t y = 0;
    RadiusEnd(cx, cy, r, angle, x, y, true);
}

void RadiusEnd(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t& x, int32_t& y, bool draw)
{
    // Screen y grows downward, so 810 points up: at r = 100 the sine of -32767 gives -100 after
    // the shift and -99 after the correction, and the end lies 99 pixels above cy.
    x = cx + Cos(r, angle);
    y = cy + Sin(r, angle);
    if (draw)
        DrawLine(cx, cy, x, y);
}

int32_t RoundFixed16(int32_t value)
{
    // 0x1FF00 gives 1 and 0x1FF01 gives 2. The shift rounds negative values down as well.
    return (value >> 16) + ((value & 0xFFFF) > 0xFF00 ? 1 : 0);
}

int32_t ScaleDifference(int32_t a, int32_t b)
{
    return VuRadius(a, b);
}

namespace {

// The rings of the line width, each point the filter keeps plotted where the pattern flag
// of its step is set.
template <class Keep>
void drawRings(int32_t cx, int32_t cy, int32_t r, double aspect, Keep keep, bool restartRegionTwo)
{
    RasterCurves::DrawRings(
        cx, cy, r, LegacyLineWidth, aspect, keep,
        [](int32_t x, int32_t y, int32_t count) {
            if (!GetRasterPatternFlag(count))
                return false;
            RasterSetPixel(x, y);
            return true;
        },
        restartRegionTwo);
}

} // namespace

void DrawEllipse(int32_t cx, int32_t cy, int32_t r, double aspect)
{
    drawRings(cx, cy, r, aspect, [](int64_t) { return RasterCurves::KeepAll(); }, false);
}

void FillEllipse(int32_t cx, int32_t cy, int32_t r, double aspect)
{
    // Each ring point stands for its mirror images too: one vertical line joins top and bottom at
    // cx - dx and another at cx + dx. Where dx is 0 both are the same column, so it is drawn once.
    RasterCurves::WalkRings(r, LegacyLineWidth, aspect, [&](int64_t dx, int64_t dy, int32_t) {
        const auto top = static_cast<int32_t>(cy - dy);
        const auto bottom = static_cast<int32_t>(cy + dy);
        DrawLine(static_cast<int32_t>(cx - dx), top, static_cast<int32_t>(cx - dx), bottom);
        if (dx != 0)
            DrawLine(static_cast<int32_t>(cx + dx), top, static_cast<int32_t>(cx + dx), bottom);
    });
}

void DrawArc(int32_t cx, int32_t cy, int32_t r, int32_t startDegrees, int32_t endDegrees, double aspect)
{
    drawRings(
        cx, cy, r, aspect,
        [&](int64_t a) {
            // The filter gets both ends in degrees and also as table cosines of up to 32767 in
            // size, not yet multiplied by a radius.
            return RasterCurves::ArcFilter(startDegrees, endDegrees, cx, a, CosDegUnit(startDegrees),
                                           CosDegUnit(endDegrees));
        },
        true);
}

} // namespace LegacyRasterRenderer

} // namespace td
