// Makes the terminal Unicode font file from a GNU Unifont hex file: for every character
// of the Basic Multilingual Plane a record of its code (16 bits, little-endian) and 32
// bytes of 16 rows of 16 pixels from the top, two bytes a row. Glyphs 8 pixels wide take
// the left byte of each row. Lines that are no glyph of the plane are skipped.
//
// Usage: make_glyph_file <unifont.hex> <glyph16.dat>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool parseHex(const std::string& text, std::vector<uint8_t>& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(uint8_t(high << 4 | low));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_glyph_file <unifont.hex> <glyph16.dat>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string temporary = std::string(argv[2]) + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    std::string line;
    std::vector<uint8_t> code;
    std::vector<uint8_t> rows;
    size_t written = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t colon = line.find(':');
        if (colon != 4 || !parseHex(line.substr(0, 4), code) || !parseHex(line.substr(5), rows))
            continue;
        if (rows.size() != 16 && rows.size() != 32)
            continue;
        uint8_t record[34] = {code[1], code[0]};
        for (size_t row = 0; row < 16; ++row) {
            record[2 + row * 2] = rows.size() == 16 ? rows[row] : rows[row * 2];
            record[3 + row * 2] = rows.size() == 16 ? 0 : rows[row * 2 + 1];
        }
        out.write(reinterpret_cast<const char*>(record), sizeof record);
        ++written;
    }
    out.close();
    if (!out || written == 0 || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::remove(temporary.c_str());
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
