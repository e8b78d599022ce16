// Makes the firmware-style renderer's glyph tables as C++ sources: for the layouts 4 by 5,
// 6 by 8, 8 by 8 and 8 by 16 a lower table (codes below 128) for each drawing set and an
// upper table (codes 128 to 254) for each of the code pages 437, 850, 852, 866 and 869.
// The 8 by 8 and 8 by 16 glyphs come from the console PSF fonts of the Debian package
// console-data, looked up by Unicode through each font's Unicode table (the first font of a
// layout's list that has the character wins; blank when none has it). The 4 by 5 and 6 by 8
// glyphs of the printable ASCII codes are drawn below; their other glyphs are reduced from
// the 8 by 8 ones. A few glyphs are fixed whatever the fonts hold: the letter A of every
// layout, the 6 by 8 u with diaeresis of code page 437 and the digit zero, which the
// two-colour set draws with a centre dot and the colour set plain.
//
// Usage: make_glyph_tables <console font folder> <output folder>
// Writes GlyphTables4x5.cpp, GlyphTables6x8.cpp, GlyphTables8x8.cpp and GlyphTables8x16.cpp
// (declared in src/render/GlyphTables.h); the same fonts always give the same bytes.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Glyph = std::vector<uint8_t>;

constexpr std::array<int, 5> kCodePages = {437, 850, 852, 866, 869};
constexpr int kUpperCount = 127;

// A console font: its glyph rows (one byte a row, 8 pixels wide) by Unicode character.
struct ConsoleFont {
    int height = 0;
    std::map<char32_t, Glyph> glyphs;
};

std::optional<std::vector<uint8_t>> readGzip(const std::filesystem::path& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    int read = 0;
    while ((read = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + read);
    const bool ok = read == 0;
    gzclose(file);
    if (!ok)
        return std::nullopt;
    return bytes;
}

uint32_t little32(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// The characters of one UTF-8 entry of a version 2 Unicode table.
std::vector<char32_t> decodeUtf8(const uint8_t* p, const uint8_t* end)
{
    std::vector<char32_t> characters;
    while (p < end) {
        const uint8_t lead = *p;
        int more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0 || end - p <= more)
            break;
        char32_t c = more == 0 ? lead : lead & (0x3F >> more);
        for (int i = 1; i <= more; ++i)
            c = c << 6 | (p[i] & 0x3F);
        characters.push_back(c);
        p += more + 1;
    }
    return characters;
}

// A PSF font of either version that is 8 pixels wide and carries a Unicode table; none
// otherwise.
std::optional<ConsoleFont> readFont(const std::filesystem::path& path)
{
    const auto bytes = readGzip(path);
    if (!bytes)
        return std::nullopt;
    const std::vector<uint8_t>& d = *bytes;
    ConsoleFont font;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        const int mode = d[2];
        const size_t height = d[3];
        const size_t count = (mode & 1) ? 512 : 256;
        if (!(mode & 2) || d.size() < 4 + count * height)
            return std::nullopt;
        font.height = int(height);
        size_t at = 4 + count * height;
        for (size_t glyph = 0; glyph < count && at + 1 < d.size();) {
            const char32_t unit = char32_t(d[at] | d[at + 1] << 8);
            at += 2;
            if (unit == 0xFFFF) {
                ++glyph;
                continue;
            }
            if (unit == 0xFFFE)
                continue;  // the character sequences after it map no single character
            const uint8_t* rows = d.data() + 4 + glyph * height;
            font.glyphs.emplace(unit, Glyph(rows, rows + height));
        }
        return font;
    }
    if (d.size() >= 32 && little32(d, 0) == 0x864AB572) {
        const size_t header = little32(d, 8);
        const uint32_t flags = little32(d, 12);
        const size_t count = little32(d, 16);
        const size_t size = little32(d, 20);
        const size_t height = little32(d, 24);
        const size_t width = little32(d, 28);
        if (!(flags & 1) || width != 8 || size != height || d.size() < header + count * size)
            return std::nullopt;
        font.height = int(height);
        size_t at = header + count * size;
        for (size_t glyph = 0; glyph < count && at < d.size(); ++glyph) {
            size_t end = at;
            while (end < d.size() && d[end] != 0xFF)
                ++end;
            size_t single = at;
            while (single < end && d[single] != 0xFE)
                ++single;
            const uint8_t* rows = d.data() + header + glyph * size;
            for (char32_t c : decodeUtf8(d.data() + at, d.data() + single))
                font.glyphs.emplace(c, Glyph(rows, rows + height));
            at = end + 1;
        }
        return font;
    }
    return std::nullopt;
}

// The Unicode character of each code 128 to 254 of a code page; 0 where it has none.
std::vector<char32_t> upperCharacters(int codePage)
{
    std::vector<char32_t> characters(kUpperCount, 0);
    const std::string name = "IBM" + std::to_string(codePage);
    iconv_t converter = iconv_open("UTF-32LE", name.c_str());
    if (converter == iconv_t(-1))
        return characters;
    for (int code = 128; code < 255; ++code) {
        char in = char(code);
        uint8_t out[8] = {};
        char* inAt = &in;
        char* outAt = reinterpret_cast<char*>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != size_t(-1) && outLeft == 4)
            characters[size_t(code - 128)] = char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }
    iconv_close(converter);
    return characters;
}

// The pictures codes 0 to 31 and 127 show on an OEM display.
constexpr std::array<char32_t, 32> kControlPictures = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t kHouse = 0x2302;

char32_t lowerCharacter(int code)
{
    if (code < 32)
        return kControlPictures[size_t(code)];
    return code == 127 ? kHouse : char32_t(code);
}

// The glyph of the first font that has the character; blank rows when none has.
Glyph lookUp(const std::vector<ConsoleFont>& fonts, int height, char32_t c)
{
    if (c != 0) {
        for (const ConsoleFont& font : fonts) {
            const auto found = font.glyphs.find(c);
            if (found != font.glyphs.end())
                return found->second;
        }
    }
    return Glyph(size_t(height), 0);
}

// Picks source rows and columns of an 8 by 8 glyph: columns 0, 2, 3, 4 and 6 give the
// five pixels of a 6 by 8 row (bits 4 to 0); rows 0, 2, 3, 4 and 6 with columns 0, 2, 4
// and 6 give a 4 by 5 glyph.
Glyph reduce(const Glyph& source, const std::vector<int>& rows, const std::vector<int>& columns)
{
    Glyph glyph;
    for (int row : rows) {
        uint8_t bits = 0;
        for (int column : columns)
            bits = uint8_t(bits << 1 | ((source[size_t(row)] >> (7 - column)) & 1));
        glyph.push_back(bits);
    }
    return glyph;
}

Glyph to6x8(const Glyph& glyph8x8)
{
    return reduce(glyph8x8, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 2, 3, 4, 6});
}

Glyph to4x5(const Glyph& glyph8x8)
{
    return reduce(glyph8x8, {0, 2, 3, 4, 6}, {0, 2, 4, 6});
}

// A drawn glyph: rows separated by spaces, '#' a set pixel, the leftmost character the
// highest used bit; missing rows at the bottom are blank.
Glyph drawn(const char* picture, int height)
{
    Glyph glyph(size_t(height), 0);
    std::istringstream rows(picture);
    std::string row;
    for (size_t r = 0; r < glyph.size() && rows >> row; ++r)
        for (char pixel : row)
            glyph[r] = uint8_t(glyph[r] << 1 | (pixel == '#'));
    return glyph;
}

// Codes 32 to 127 of the 4 by 5 layout (bits 3 to 0).
constexpr std::array<const char*, 96> k4x5 = {
    "", ".#.. .#.. .#.. .... .#..", "#.#. #.#.", "#.#. #### #.#. #### #.#.", ".### ##.. .##. ..## ###.",
    "#..# ..#. .#.. #... #..#", ".#.. #.#. .#.. #.#. .#.#", ".#.. .#..", "..#. .#.. .#.. .#.. ..#.",
    ".#.. ..#. ..#. ..#. .#..", ".... #.#. .#.. #.#.", ".... .#.. ###. .#..", ".... .... .... .#.. #...",
    ".... .... ###.", ".... .... .... .... .#..", "...# ..#. .#.. #...", ".##. #..# #..# #..# .##.",
    "..#. .##. ..#. ..#. .###", ".##. #..# ..#. .#.. ####", "###. ...# .##. ...# ###.", "#..# #..# #### ...# ...#",
    "#### #... ###. ...# ###.", ".##. #... ###. #..# .##.", "#### ...# ..#. .#.. .#..", ".##. #..# .##. #..# .##.",
    ".##. #..# .### ...# .##.", ".... .#.. .... .#..", ".... .#.. .... .#.. #...", "..#. .#.. #... .#.. ..#.",
    ".... ###. .... ###.", "#... .#.. ..#. .#.. #...", ".##. #..# ..#. .... ..#.", ".##. #.## #.## #... .##.",
    ".##. #..# #..# #### #..#", "###. #..# ###. #..# ###.", ".### #... #... #... .###", "###. #..# #..# #..# ###.",
    "#### #... ###. #... ####", "#### #... ###. #... #...", ".### #... #.## #..# .###", "#..# #..# #### #..# #..#",
    "###. .#.. .#.. .#.. ###.", "...# ...# ...# #..# .##.", "#..# #.#. ##.. #.#. #..#", "#... #... #... #... ####",
    "#..# #### #### #..# #..#", "#..# ##.# #.## #..# #..#", ".##. #..# #..# #..# .##.", "###. #..# ###. #... #...",
    ".##. #..# #..# #.#. .#.#", "###. #..# ###. #.#. #..#", ".### #... .##. ...# ###.", "###. .#.. .#.. .#.. .#..",
    "#..# #..# #..# #..# .##.", "#..# #..# #..# .##. .##.", "#..# #..# #### #### #..#", "#..# #..# .##. #..# #..#",
    "#.#. #.#. .#.. .#.. .#..", "#### ..#. .#.. #... ####", ".##. .#.. .#.. .#.. .##.", "#... .#.. ..#. ...#",
    ".##. ..#. ..#. ..#. .##.", ".#.. #.#.", ".... .... .... .... ####", "#... .#..",
    ".... .### #..# #..# .###", "#... ###. #..# #..# ###.", ".... .### #... #... .###", "...# .### #..# #..# .###",
    ".##. #..# #### #... .###", "..#. .#.. ###. .#.. .#..", ".### #..# .### ...# .##.", "#... ###. #..# #..# #..#",
    ".#.. .... .#.. .#.. .#..", "..#. .... ..#. #.#. .#..", "#... #.#. ##.. #.#. #..#", ".#.. .#.. .#.. .#.. ..#.",
    ".... #.#. #### #..# #..#", ".... ###. #..# #..# #..#", ".... .##. #..# #..# .##.", ".... ###. #..# ###. #...",
    ".... .### #..# .### ...#", ".... #.## ##.. #... #...", ".... .### ##.. ..## ###.", ".#.. ###. .#.. .#.. ..#.",
    ".... #..# #..# #..# .###", ".... #..# #..# .##. .##.", ".... #..# #..# #### .##.", ".... #..# .##. .##. #..#",
    ".... #..# .### ...# .##.", ".... #### ..#. .#.. ####", "..#. .#.. ##.. .#.. ..#.", ".#.. .#.. .#.. .#.. .#..",
    ".#.. ..#. ..## ..#. .#..", ".... .#.# #.#.", ".#.. #.#. #..# #..# ####",
};

// Codes 32 to 127 of the 6 by 8 layout (bits 4 to 0; bit 5 stays a blank column).
constexpr std::array<const char*, 96> k6x8 = {
    "",
    "..#.. ..#.. ..#.. ..#.. ..... ..... ..#..",
    ".#.#. .#.#. .#.#.",
    ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#.",
    "..#.. .#### #.#.. .###. ..#.# ####. ..#..",
    "##... ##..# ...#. ..#.. .#... #..## ...##",
    ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#",
    ".##.. ..#.. .#...",
    "...#. ..#.. .#... .#... .#... ..#.. ...#.",
    ".#... ..#.. ...#. ...#. ...#. ..#.. .#...",
    "..... ..#.. #.#.# .###. #.#.# ..#..",
    "..... ..#.. ..#.. ##### ..#.. ..#..",
    "..... ..... ..... ..... .##.. ..#.. .#...",
    "..... ..... ..... #####",
    "..... ..... ..... ..... ..... .##.. .##..",
    "..... ....# ...#. ..#.. .#... #....",
    ".###. #...# #...# #...# #...# #...# .###.",
    "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.",
    ".###. #...# ....# ...#. ..#.. .#... #####",
    "##### ...#. ..#.. ...#. ....# #...# .###.",
    "...#. ..##. .#.#. #..#. ##### ...#. ...#.",
    "##### #.... ####. ....# ....# #...# .###.",
    "..##. .#... #.... ####. #...# #...# .###.",
    "##### ....# ...#. ..#.. .#... .#... .#...",
    ".###. #...# #...# .###. #...# #...# .###.",
    ".###. #...# #...# .#### ....# ...#. .##..",
    "..... .##.. .##.. ..... .##.. .##..",
    "..... .##.. .##.. ..... .##.. ..#.. .#...",
    "...#. ..#.. .#... #.... .#... ..#.. ...#.",
    "..... ..... ##### ..... #####",
    ".#... ..#.. ...#. ....# ...#. ..#.. .#...",
    ".###. #...# ....# ...#. ..#.. ..... ..#..",
    ".###. #...# ....# .##.# #.#.# #.#.# .###.",
    ".###. #...# #...# ##### #...# #...# #...#",
    "####. #...# #...# ####. #...# #...# ####.",
    ".###. #...# #.... #.... #.... #...# .###.",
    "###.. #..#. #...# #...# #...# #..#. ###..",
    "##### #.... #.... ####. #.... #.... #####",
    "##### #.... #.... ####. #.... #.... #....",
    ".###. #...# #.... #.### #...# #...# .####",
    "#...# #...# #...# ##### #...# #...# #...#",
    ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    "..### ...#. ...#. ...#. ...#. #..#. .##..",
    "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "#.... #.... #.... #.... #.... #.... #####",
    "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "#...# #...# ##..# #.#.# #..## #...# #...#",
    ".###. #...# #...# #...# #...# #...# .###.",
    "####. #...# #...# ####. #.... #.... #....",
    ".###. #...# #...# #...# #.#.# #..#. .##.#",
    "####. #...# #...# ####. #.#.. #..#. #...#",
    ".#### #.... #.... .###. ....# ....# ####.",
    "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "#...# #...# #...# #...# #...# #...# .###.",
    "#...# #...# #...# #...# #...# .#.#. ..#..",
    "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "#...# #...# #...# .#.#. ..#.. ..#.. ..#..",
    "##### ....# ...#. ..#.. .#... #.... #####",
    ".###. .#... .#... .#... .#... .#... .###.",
    "..... #.... .#... ..#.. ...#. ....#",
    ".###. ...#. ...#. ...#. ...#. ...#. .###.",
    "..#.. .#.#. #...#",
    "..... ..... ..... ..... ..... ..... #####",
    ".#... ..#.. ...#.",
    "..... ..... .###. ....# .#### #...# .####",
    "#.... #.... #.##. ##..# #...# #...# ####.",
    "..... ..... .###. #.... #.... #...# .###.",
    "....# ....# .##.# #..## #...# #...# .####",
    "..... ..... .###. #...# ##### #.... .###.",
    "..##. .#..# .#... ###.. .#... .#... .#...",
    "..... ..... .#### #...# #...# .#### ....# .###.",
    "#.... #.... #.##. ##..# #...# #...# #...#",
    "..#.. ..... .##.. ..#.. ..#.. ..#.. .###.",
    "...#. ..... ..##. ...#. ...#. ...#. #..#. .##..",
    "#.... #.... #..#. #.#.. ##... #.#.. #..#.",
    ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    "..... ..... ##.#. #.#.# #.#.# #...# #...#",
    "..... ..... #.##. ##..# #...# #...# #...#",
    "..... ..... .###. #...# #...# #...# .###.",
    "..... ..... ####. #...# #...# ####. #.... #....",
    "..... ..... .#### #...# #...# .#### ....# ....#",
    "..... ..... #.##. ##..# #.... #.... #....",
    "..... ..... .###. #.... .###. ....# ####.",
    ".#... .#... ###.. .#... .#... .#..# ..##.",
    "..... ..... #...# #...# #...# #..## .##.#",
    "..... ..... #...# #...# #...# .#.#. ..#..",
    "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    "..... ..... #...# .#.#. ..#.. .#.#. #...#",
    "..... ..... #...# #...# #...# .#### ....# .###.",
    "..... ..... ##### ...#. ..#.. .#... #####",
    "...#. ..#.. ..#.. .#... ..#.. ..#.. ...#.",
    "..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    ".#... ..#.. ..#.. ...#. ..#.. ..#.. .#...",
    "..... ..... .#... #.#.# ...#.",
    "..... ..#.. .#.#. #...# #...# #...# #####",
};

// The glyphs fixed whatever the fonts hold.
const Glyph kA4x5 = {0x06, 0x09, 0x09, 0x0F, 0x09};
const Glyph kA6x8 = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00};
const Glyph kA8x8 = {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00};
const Glyph kA8x16 = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
const Glyph kUDiaeresis6x8 = {0x00, 0x0A, 0x00, 0x11, 0x11, 0x13, 0x0D, 0x00};
// The digit zero: [0] the two-colour set's, with a centre dot; [1] the colour set's.
const std::array<Glyph, 2> kZero6x8 = {Glyph {0x0E, 0x11, 0x11, 0x15, 0x11, 0x11, 0x0E, 0x00},
                                       Glyph {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E, 0x00}};
const std::array<Glyph, 2> kZero8x8 = {Glyph {0x38, 0x6C, 0xC6, 0xD6, 0xC6, 0x6C, 0x38, 0x00},
                                       Glyph {0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0x6C, 0x38, 0x00}};
const std::array<Glyph, 2> kZero8x16 = {
    Glyph {0x00, 0x00, 0x38, 0x6C, 0xC6, 0xC6, 0xD6, 0xD6, 0xC6, 0xC6, 0x6C, 0x38, 0x00, 0x00, 0x00, 0x00},
    Glyph {0x00, 0x00, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x6C, 0x38, 0x00, 0x00, 0x00, 0x00}};

void put(std::vector<uint8_t>& table, int index, const Glyph& glyph)
{
    std::copy(glyph.begin(), glyph.end(), table.begin() + std::ptrdiff_t(index) * std::ptrdiff_t(glyph.size()));
}

// One layout's tables: the lower tables of the two sets and the five upper tables.
struct Layout {
    std::string name;
    int height = 0;
    int firstCode = 0;
    std::array<std::vector<uint8_t>, 2> lower;
    std::array<std::vector<uint8_t>, 5> upper;
};

void writeTable(std::ostream& out, const std::string& name, const std::vector<uint8_t>& table, int height)
{
    out << "const uint8_t " << name << "[" << table.size() << "] = {\n";
    for (size_t at = 0; at < table.size(); at += size_t(height)) {
        out << "   ";
        for (size_t i = at; i < at + size_t(height); ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, " 0x%02X,", table[i]);
            out << hex;
        }
        out << "\n";
    }
    out << "};\n";
}

bool writeLayout(const std::filesystem::path& folder, const Layout& layout)
{
    const std::filesystem::path path = folder / ("GlyphTables" + layout.name + ".cpp");
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "// Made by tools/make_glyph_tables.cpp from the console fonts; do not edit.\n"
            << "#include \"render/GlyphTables.h\"\n\nnamespace td::GlyphTables {\n\n";
        writeTable(out, "kLower" + layout.name + "Q300", layout.lower[0], layout.height);
        writeTable(out, "kLower" + layout.name + "Q700", layout.lower[1], layout.height);
        for (size_t page = 0; page < kCodePages.size(); ++page)
            writeTable(out, "kUpper" + layout.name + "_" + std::to_string(kCodePages[page]), layout.upper[page],
                       layout.height);
        out << "\n} // namespace td::GlyphTables\n";
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::vector<ConsoleFont> readFonts(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                   int height)
{
    std::vector<ConsoleFont> fonts;
    for (const std::string& name : names) {
        auto font = readFont(folder / (name + ".psf.gz"));
        if (!font || font->height != height) {
            std::cerr << "cannot read the console font " << name << " (" << height << " rows, Unicode table)\n";
            std::exit(1);
        }
        fonts.push_back(std::move(*font));
    }
    return fonts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_glyph_tables <console font folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path fontFolder = argv[1];
    const std::filesystem::path outFolder = argv[2];
    const auto fonts8 = readFonts(fontFolder, {"iso01.f08", "Cyr_a8x8", "iso07.f08", "LatArCyrHeb-08"}, 8);
    const auto fonts16 = readFonts(fontFolder, {"default8x16", "latarcyrheb-sun16", "iso07.f16"}, 16);

    Layout l4x5 {"4x5", 5, 32, {}, {}};
    Layout l6x8 {"6x8", 8, 0, {}, {}};
    Layout l8x8 {"8x8", 8, 0, {}, {}};
    Layout l8x16 {"8x16", 16, 32, {}, {}};
    for (Layout* layout : {&l4x5, &l6x8, &l8x8, &l8x16}) {
        for (auto& table : layout->lower)
            table.assign(size_t(128 - layout->firstCode) * size_t(layout->height), 0);
        for (auto& table : layout->upper)
            table.assign(size_t(kUpperCount) * size_t(layout->height), 0);
    }

    for (size_t set = 0; set < 2; ++set) {
        for (int code = 0; code < 128; ++code) {
            const Glyph glyph8 = lookUp(fonts8, 8, lowerCharacter(code));
            put(l8x8.lower[set], code, glyph8);
            put(l6x8.lower[set], code, code < 32 ? to6x8(glyph8) : drawn(k6x8[size_t(code - 32)], 8));
            if (code >= 32) {
                put(l4x5.lower[set], code - 32, drawn(k4x5[size_t(code - 32)], 5));
                put(l8x16.lower[set], code - 32, lookUp(fonts16, 16, lowerCharacter(code)));
            }
        }
        put(l4x5.lower[set], 'A' - 32, kA4x5);
        put(l6x8.lower[set], 'A', kA6x8);
        put(l8x8.lower[set], 'A', kA8x8);
        put(l8x16.lower[set], 'A' - 32, kA8x16);
        put(l6x8.lower[set], '0', kZero6x8[set]);
        put(l8x8.lower[set], '0', kZero8x8[set]);
        put(l8x16.lower[set], '0' - 32, kZero8x16[set]);
    }
    for (size_t page = 0; page < kCodePages.size(); ++page) {
        const std::vector<char32_t> characters = upperCharacters(kCodePages[page]);
        for (int index = 0; index < kUpperCount; ++index) {
            const Glyph glyph8 = lookUp(fonts8, 8, characters[size_t(index)]);
            put(l8x8.upper[page], index, glyph8);
            put(l6x8.upper[page], index, to6x8(glyph8));
            put(l4x5.upper[page], index, to4x5(glyph8));
            put(l8x16.upper[page], index, lookUp(fonts16, 16, characters[size_t(index)]));
        }
        if (kCodePages[page] == 437)
            put(l6x8.upper[page], 0x81 - 128, kUDiaeresis6x8);
    }
    for (const Layout* layout : {&l4x5, &l6x8, &l8x8, &l8x16}) {
        if (!writeLayout(outFolder, *layout)) {
            std::cerr << "cannot write the glyph tables of " << layout->name << " to " << outFolder << "\n";
            return 1;
        }
    }
    return 0;
}
