// The generated glyph tables: the rows every drawing set must show, the code-page tables,
// and a rebuild giving the same bytes.

#include "render/RasterGlyphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace td {
namespace {

std::vector<uint8_t> rowsOf(RasterSet set, GlyphLayout layout, uint8_t code)
{
    const GlyphRows glyph = FindGlyph(set, layout, code);
    if (!glyph.rows)
        return {};
    return {glyph.rows, glyph.rows + glyph.height};
}

class GlyphTables : public ::testing::Test {
protected:
    ~GlyphTables() override { ResetGlyphCodePages(); }
};

// A wrong row shows a letter every terminal draws the same way differently in the preview.
TEST_F(GlyphTables, TheLetterAAndTheDigitZeroHaveTheirRowsInEverySet)
{
    struct Case {
        GlyphLayout layout;
        uint8_t code;
        std::vector<uint8_t> q300;
        std::vector<uint8_t> q700;
    };
    const std::vector<uint8_t> a8x16 = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                        0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
    std::vector<uint8_t> zero8x16q300 = rowsOf(RasterSet::Q300, GlyphLayout::k8x16, '0');
    const std::vector<Case> cases = {
        {GlyphLayout::k4x5, 'A', {0x06, 0x09, 0x09, 0x0F, 0x09}, {0x06, 0x09, 0x09, 0x0F, 0x09}},
        {GlyphLayout::k6x8, 'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00},
         {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00}},
        {GlyphLayout::k8x8, 'A', {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00},
         {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00}},
        {GlyphLayout::k8x16, 'A', a8x16, a8x16},
        {GlyphLayout::k6x8, '0', {0x0E, 0x11, 0x11, 0x15, 0x11, 0x11, 0x0E, 0x00},
         {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E, 0x00}},
        {GlyphLayout::k8x8, '0', {0x38, 0x6C, 0xC6, 0xD6, 0xC6, 0x6C, 0x38, 0x00},
         {0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0x6C, 0x38, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.layout) << " code " << int(c.code));
        EXPECT_EQ(rowsOf(RasterSet::Q300, c.layout, c.code), c.q300);
        EXPECT_EQ(rowsOf(RasterSet::Q700, c.layout, c.code), c.q700);
    }
    // The 8 by 16 zero differs only in its rows 6 and 7: dotted in one set, plain in the other.
    const std::vector<uint8_t> zero8x16q700 = rowsOf(RasterSet::Q700, GlyphLayout::k8x16, '0');
    ASSERT_EQ(zero8x16q300.size(), 16u);
    ASSERT_EQ(zero8x16q700.size(), 16u);
    EXPECT_EQ(zero8x16q300[6], 0xD6);
    EXPECT_EQ(zero8x16q300[7], 0xD6);
    EXPECT_EQ(zero8x16q700[6], 0xC6);
    EXPECT_EQ(zero8x16q700[7], 0xC6);
    zero8x16q300[6] = zero8x16q300[7] = 0xC6;
    EXPECT_EQ(zero8x16q300, zero8x16q700);
}

// Codes without a table entry must draw nothing, not the bytes behind a table.
TEST_F(GlyphTables, CodesOutsideTheTablesHaveNoGlyph)
{
    struct Case {
        GlyphLayout layout;
        uint8_t code;
        bool hasGlyph;
    };
    const Case cases[] = {
        {GlyphLayout::k4x5, 31, false}, {GlyphLayout::k4x5, 32, true},   {GlyphLayout::k8x16, 0, false},
        {GlyphLayout::k8x16, 32, true}, {GlyphLayout::k6x8, 0, true},    {GlyphLayout::k8x8, 1, true},
        {GlyphLayout::k8x8, 254, true}, {GlyphLayout::k8x8, 255, false}, {GlyphLayout::k8x16, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.layout) << " code " << int(c.code));
        EXPECT_EQ(FindGlyph(RasterSet::Q700, c.layout, c.code).rows != nullptr, c.hasGlyph);
    }
}

// A code page switch that misses one table shows the wrong national letters in previews.
TEST_F(GlyphTables, CodePagesSwitchTheUpperTablesAndOnlyKnownPagesAreTaken)
{
    SetGlyphCodePage(RasterSet::Q300, 437);
    const std::vector<uint8_t> uDiaeresis = {0x00, 0x0A, 0x00, 0x11, 0x11, 0x13, 0x0D, 0x00};
    EXPECT_EQ(rowsOf(RasterSet::Q300, GlyphLayout::k6x8, 0x81), uDiaeresis);
    const auto box437 = rowsOf(RasterSet::Q300, GlyphLayout::k8x16, 0xC9);
    const auto cyrillic437 = rowsOf(RasterSet::Q300, GlyphLayout::k8x16, 0xE0);

    SetGlyphCodePage(RasterSet::Q300, 866);
    EXPECT_EQ(GetGlyphCodePage(RasterSet::Q300), 866);
    // Box drawing sits at the same codes in both pages; code 0xE0 is alpha in 437 and a
    // Cyrillic letter in 866.
    EXPECT_EQ(rowsOf(RasterSet::Q300, GlyphLayout::k8x16, 0xC9), box437);
    EXPECT_NE(rowsOf(RasterSet::Q300, GlyphLayout::k8x16, 0xE0), cyrillic437);
    // The 6 by 8 table is each set's own; the others are shared.
    EXPECT_EQ(GetGlyphCodePage(RasterSet::Q700), 437);
    SetGlyphCodePage(RasterSet::Q700, 437);
    EXPECT_EQ(rowsOf(RasterSet::Q300, GlyphLayout::k8x16, 0xE0), cyrillic437);
    EXPECT_EQ(GetGlyphCodePage(RasterSet::Q300), 866);

    SetGlyphCodePage(RasterSet::Q300, 1252);
    EXPECT_EQ(GetGlyphCodePage(RasterSet::Q300), 866);
}

std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A generator that depends on anything but the fonts makes builds differ from machine to
// machine.
TEST_F(GlyphTables, RebuildingTheTablesGivesTheSameBytes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("glyph-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string command = std::string("'") + TD_GLYPH_TABLE_TOOL + "' '" + TD_CONSOLE_FONT_DIR + "' '" +
                                folder.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* layout : {"4x5", "6x8", "8x8", "8x16"}) {
        const std::string name = std::string("GlyphTables") + layout + ".cpp";
        const std::string rebuilt = contentOf(folder / name);
        EXPECT_FALSE(rebuilt.empty()) << name;
        EXPECT_EQ(rebuilt, contentOf(std::filesystem::path(TD_GLYPH_TABLE_DIR) / name)) << name;
    }
    std::filesystem::remove_all(folder);
}

// A missing font folder must fail the build step, not write empty tables.
TEST_F(GlyphTables, TheGeneratorRefusesAFolderWithoutTheFonts)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("glyph-tables-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string command = std::string("'") + TD_GLYPH_TABLE_TOOL + "' '" + folder.string() + "' '" +
                                folder.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace td
