// Writes the glyphs the terminal font files are made from as text: the 6 by 8 glyphs of
// the two-colour drawing set for each code page of the glyph tables, one line a glyph: the
// code page, the code and the eight row bytes from the top in hex (the glyph's six columns
// in the low bits, the highest of them the leftmost pixel). Codes without a glyph (255) are
// left out.
//
// Usage: make_font_glyphs <output file>

#include "render/GlyphTables.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

struct UpperTable {
    int codePage;
    const uint8_t* rows;
};

} // namespace

int main(int argc, char** argv)
{
    using namespace td::GlyphTables;
    if (argc != 2) {
        std::cerr << "usage: make_font_glyphs <output file>\n";
        return 2;
    }
    const UpperTable uppers[] = {{437, kUpper6x8_437}, {850, kUpper6x8_850}, {852, kUpper6x8_852},
                                 {866, kUpper6x8_866}, {869, kUpper6x8_869}};
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    for (const UpperTable& upper : uppers) {
        for (int code = 0; code < 255; ++code) {
            const uint8_t* rows = code < 128 ? kLower6x8Q300 + code * 8 : upper.rows + (code - 128) * 8;
            out << upper.codePage << ' ' << code;
            for (int r = 0; r < 8; ++r) {
                char hex[4];
                std::snprintf(hex, sizeof hex, " %02X", rows[r]);
                out << hex;
            }
            out << '\n';
        }
    }
    out.close();
    if (!out) {
        std::cerr << "make_font_glyphs: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
