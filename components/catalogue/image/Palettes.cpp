/*
 * Builds the fixed palettes and finds the table entry closest to a colour. The 16-entry palette is
 * cut from the start of the 256-entry one and then extended, so the order of those first entries
 * serves both. PaletteColors turns either palette into the colour list that MatchPaletteIndex
 * searches.
 */
#include "Palettes.h"

#include <array>
#include <cstdint>
#include <limits>

namespace td {

namespace {

constexpr PALETTEENTRY entry(uint8_t red, uint8_t green, uint8_t blue) { return {red, green, blue, 0}; }

// The parts must add up to 256: 10 leading entries, 216 - 3 from the cube, 23 greys and 10 closing
// entries. Some colours occur twice; pure red is both 14 and 249, and a search from the front
// finds 14.
std::vector<PALETTEENTRY> halftone256()
{
    std::vector<PALETTEENTRY> entries = {
        entry(0, 0, 0),     entry(128, 0, 0),     entry(0, 128, 0),     entry(128, 128, 0),
        entry(0, 0, 128),   entry(128, 0, 128),   entry(0, 128, 128),   entry(192, 192, 192),
        entry(192, 220, 192), entry(166, 202, 240)};
    constexpr std::array<uint8_t, 6> levels = {0, 44, 86, 135, 192, 255};
    for (uint8_t blue : levels)
        for (uint8_t green : levels)
            for (uint8_t red : levels) {
                // These three cube colours are left out because the leading and closing entries
                // already hold them.
                const bool system = (red == 0 && green == 0 && blue == 0) || (red == 192 && green == 192 && blue == 192)
                    || (red == 0 && green == 255 && blue == 255);
                if (!system)
                    entries.push_back(entry(red, green, blue));
            }
    for (uint8_t grey : {17, 24, 30, 37, 44, 52, 60, 68, 77, 86, 95, 105, 114, 125, 146, 157, 168, 180, 204, 216, 229,
                         242, 255})
        entries.push_back(entry(grey, grey, grey));
    for (const PALETTEENTRY& last : {entry(255, 251, 240), entry(160, 160, 164), entry(128, 128, 128), entry(255, 0, 0),
                                     entry(0, 255, 0), entry(255, 255, 0), entry(0, 0, 255), entry(255, 0, 255),
                                     entry(0, 255, 255), entry(255, 255, 255)})
        entries.push_back(last);
    return entries;
}

} // namespace

std::vector<PALETTEENTRY> StandardPaletteEntries(int colors)
{
    // 1 or 2 colours take the two-entry palette; 0 or a count beyond 16 the full one.
    if (colors == 1 || colors == 2)
        return {entry(0, 0, 0), entry(255, 255, 255)};
    std::vector<PALETTEENTRY> entries = halftone256();
    if (colors < 3 || colors > 16)
        return entries;
    // The first eight entries, black to light grey, are kept, and the eight added below make 16,
    // even when only 3 colours were asked for.
    entries.resize(8);
    for (const PALETTEENTRY& bright : {entry(128, 128, 128), entry(255, 0, 0), entry(0, 255, 0), entry(255, 255, 0),
                                       entry(0, 0, 255), entry(255, 0, 255), entry(0, 255, 255), entry(255, 255, 255)})
        entries.push_back(bright);
    return entries;
}

QList<QRgb> PaletteColors(const std::vector<PALETTEENTRY>& entries)
{
    QList<QRgb> colors;
    for (const PALETTEENTRY& e : entries)
        colors.push_back(qRgb(e.peRed, e.peGreen, e.peBlue));
    return colors;
}

uint32_t MatchPaletteIndex(QRgb color, const QList<QRgb>& table)
{
    uint32_t best = 0;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (qsizetype i = 0; i < table.size(); ++i) {
        const int64_t dr = qRed(color) - qRed(table[i]);
        const int64_t dg = qGreen(color) - qGreen(table[i]);
        const int64_t db = qBlue(color) - qBlue(table[i]);
        // Alpha plays no part. The largest possible distance is 3 x 255 x 255 = 195075, so the
        // first entry always replaces the starting value.
        const int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint32_t(i);
            // Nothing can be nearer than 0, so stopping here cannot change the result.
            if (distance == 0)
                break;
        }
    }
    return best;
}

} // namespace td
