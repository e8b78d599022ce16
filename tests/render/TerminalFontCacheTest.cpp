// The raster text fonts (their glyph strips made from the glyph tables, drawn stretched in
// two colours) and the terminal fonts made from font files, with a recording registrar.

#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "render/CFontCache.h"
#include "render/CTextFontCache.h"
#include "render/FontFileRegistrar.h"
#include "render/RasterGlyphs.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace td {
namespace {

// The tests compare what the raster and file-made fonts yield with the glyph tables and with
// recorded calls. For raster fonts, picture reads a bitmap region back as a string and
// expectedGlyph builds the same kind of string straight from the table through tableInk, so a
// wrong pixel shows as a text difference. The cache tests then compare returned pointers to see
// when a font is shared. The file-font tests also need a registrar that outlives the cache's
// clean-up, because the cache hands its registrations back when it ends.
constexpr uint32_t kInk = 4;
constexpr uint32_t kPaper = 9;
// The three values must stay distinct, and this one must equal the pixel value of a fresh bitmap,
// or picture could not tell an untouched pixel from a painted one.
constexpr uint32_t kUntouched = 0;

// Whether the table glyph of the code has ink at (column, row).
bool tableInk(const GlyphRows& glyph, int32_t column, int32_t row)
{
    // The leftmost column is the highest of the width bits: at width 6, column 0 reads bit 5 and
    // column 5 reads bit 0. The width check comes first so that the shift count never goes
    // negative. A missing glyph or a position beyond its edge counts as paper.
    return glyph.rows && column < glyph.width && row < glyph.height &&
           (glyph.rows[row] >> (glyph.width - 1 - column) & 1);
}

TEST(TextFont, EachResourceStripHoldsItsCodePageGlyphsWithZeroBitsAsInk)
{
    struct Case {
        int32_t resource;
        GlyphLayout layout;
        RasterSet set;
        int32_t codePage;
    };
    // Resources 446 and 504 name the same set, layout and code page, so two resource numbers may
    // lead to equal strips.
    const Case cases[] = {
        {440, GlyphLayout::k8x8, RasterSet::Q700, 437}, {441, GlyphLayout::k8x8, RasterSet::Q700, 850},
        {442, GlyphLayout::k8x8, RasterSet::Q700, 852}, {443, GlyphLayout::k8x8, RasterSet::Q700, 866},
        {544, GlyphLayout::k8x8, RasterSet::Q700, 869}, {445, GlyphLayout::k6x8, RasterSet::Q300, 437},
        {446, GlyphLayout::k6x8, RasterSet::Q300, 850}, {447, GlyphLayout::k6x8, RasterSet::Q300, 852},
        {448, GlyphLayout::k6x8, RasterSet::Q300, 866}, {545, GlyphLayout::k6x8, RasterSet::Q300, 869},
        {504, GlyphLayout::k6x8, RasterSet::Q300, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        const int32_t cell = c.layout == GlyphLayout::k8x8 ? 8 : 6;
        // The arguments run cell height, cell width, two spacings, first code, last code, resource
        // and zoom.
        const CTextFont font(8, cell, 0, 0, 0, 255, c.resource, 1);
        const DibBytes* strip = font.GetGlyphBitmap();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(DibBitCount(*strip), 1);
        EXPECT_EQ(DibWidth(*strip), cell * 256);
        EXPECT_EQ(DibHeight(*strip), 8);
        // Counting the differences gives one failure per resource instead of up to 16384, one for
        // each pixel of an 8 by 8 strip.
        int32_t mismatches = 0;
        for (int32_t code = 0; code < 256; ++code) {
            const GlyphRows glyph = FindGlyphOfCodePage(c.set, c.layout, uint8_t(code), c.codePage);
            // The cells lie side by side in one row, so code 65 of a 6 wide font starts at strip
            // column 390. A strip bit of 0 has to coincide with table ink, hence the comparison
            // with zero.
            for (int32_t row = 0; row < 8; ++row)
                for (int32_t column = 0; column < cell; ++column)
                    mismatches += (DibGetPixel(*strip, uint32_t(cell * code + column), uint32_t(row)) == 0) !=
                                  tableInk(glyph, column, row);
        }
        EXPECT_EQ(mismatches, 0);
    }
    // The code pages really differ where the strips were told apart: 0x9B is a cent sign
    // in 437 and an o with a stroke in 850.
    const GlyphRows cent = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, 0x9B, 437);
    const GlyphRows slashed = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, 0x9B, 850);
    EXPECT_NE(std::vector<uint8_t>(cent.rows, cent.rows + 8), std::vector<uint8_t>(slashed.rows, slashed.rows + 8));
}

// The pixels of a rectangle: '#' foreground, '.' background, ' ' untouched, rows split by '|'.
std::string picture(const DibBytes& dib, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // With its separator, row r starts at index r * (width + 1). A pixel of an unexpected value
    // becomes '?', which no expected string contains.
    std::string rows;
    for (int32_t r = 0; r < height; ++r) {
        if (r)
            rows += '|';
        for (int32_t c = 0; c < width; ++c) {
            const uint32_t pixel = DibGetPixel(dib, uint32_t(x + c), uint32_t(y + r));
            rows += pixel == kInk ? '#' : pixel == kPaper ? '.' : pixel == kUntouched ? ' ' : '?';
        }
    }
    return rows;
}

// The table glyph grown by blocks of block x block pixels, as picture writes it.
std::string expectedGlyph(const GlyphRows& glyph, int32_t cellWidth, int32_t cellHeight, int32_t block)
{
    std::string rows;
    for (int32_t r = 0; r < cellHeight * block; ++r) {
        if (r)
            rows += '|';
        // Integer division maps a whole block back to one table pixel: with block 2, drawn columns
        // 6 and 7 both read table column 3.
        for (int32_t c = 0; c < cellWidth * block; ++c)
            rows += tableInk(glyph, c / block, r / block) ? '#' : '.';
    }
    return rows;
}

TEST(TextFont, DrawTextStretchesEachGlyphByZoomAndScaleAndAdvancesByTheStretchedCell)
{
    struct Case {
        int32_t zoom;
        int32_t scale;
    };
    // Zoom is fixed when the font is made and scale is given per draw. The pairs 1 by 2 and 2 by 1
    // must give the same blocks of 2, and 3 by 2 gives blocks of 6.
    for (const Case& c : {Case{1, 2}, Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " scale " << c.scale);
        const CTextFont font(8, 6, 0, 0, 0, 255, 446, c.zoom);
        const int32_t block = c.zoom * c.scale;
        // The bitmap leaves a margin round the text at (3, 2) for the stray pixel checks: with
        // block 2 it is 46 by 20, and the cells cover columns 3 to 38 and rows 2 to 17.
        HDIB screen = DibCreate(3 * 6 * block + 10, 8 * block + 4, 8);
        ASSERT_EQ(font.DrawText(*screen, 3, 2, "A0\x9B", kInk, kPaper, c.scale), 1);
        int32_t x = 3;
        for (const uint8_t code : {uint8_t('A'), uint8_t('0'), uint8_t(0x9B)}) {
            const GlyphRows glyph = FindGlyphOfCodePage(RasterSet::Q300, GlyphLayout::k6x8, code, 850);
            EXPECT_EQ(picture(*screen, x, 2, 6 * block, 8 * block), expectedGlyph(glyph, 6, 8, block)) << x;
            x += 6 * block;
        }
        // Nothing beside the three cells.
        EXPECT_EQ(picture(*screen, 0, 0, 3, 1), "   ");
        EXPECT_EQ(picture(*screen, x, 2, 1, 1), " ");
        EXPECT_EQ(picture(*screen, 3, 1, 1, 1), " ");
        EXPECT_EQ(picture(*screen, 3, 2 + 8 * block, 1, 1), " ");
    }
}

TEST(TextFont, SpacingAdvancesWithoutDrawingAndDrawCharDoesNotAdvance)
{
    const CTextFont font(8, 8, 2, 0, 0, 255, 441, 1);
    HDIB screen = DibCreate(40, 8, 8);
    font.DrawText(*screen, 0, 0, "AB", kInk, kPaper, 1);
    // The two spacing columns after A stay as they were; B starts at 10.
    EXPECT_EQ(picture(*screen, 8, 0, 2, 8), "  |  |  |  |  |  |  |  ");
    const GlyphRows b = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, 'B', 850);
    EXPECT_EQ(picture(*screen, 10, 0, 8, 8), expectedGlyph(b, 8, 8, 1));

    HDIB single = DibCreate(20, 8, 8);
    EXPECT_EQ(font.DrawChar(*single, 4, 0, 'B', kInk, kPaper, 1), 1);
    EXPECT_EQ(picture(*single, 4, 0, 8, 8), expectedGlyph(b, 8, 8, 1));
    EXPECT_EQ(picture(*single, 12, 0, 1, 1), " ");
}

TEST(TextFont, FontsWithoutStripOrOutsideTheirRangeDrawNothing)
{
    // All the calls that should draw nothing share this screen, so a single look at it further
    // down catches a stray pixel from any of them.
    HDIB screen = DibCreate(32, 16, 8);
    // A resource without a glyph table: the font is made, draws nothing and answers 1.
    const CTextFont unknown(8, 8, 0, 0, 0, 255, 9999, 1);
    EXPECT_EQ(unknown.GetGlyphBitmap(), nullptr);
    EXPECT_EQ(unknown.DrawText(*screen, 0, 0, "ABC", kInk, kPaper, 1), 1);
    // Codes outside the strip's range, a scale below 1, an empty cell or range.
    const CTextFont narrow(8, 8, 0, 0, 65, 70, 441, 1);
    // '@' is 64 and 'G' is 71, the codes just outside 65 to 70 on either side.
    narrow.DrawText(*screen, 0, 0, "@G", kInk, kPaper, 1);
    narrow.DrawText(*screen, 0, 0, "A", kInk, kPaper, 0);
    narrow.DrawText(*screen, 0, 0, "A", kInk, kPaper, -1);
    EXPECT_EQ(CTextFont(0, 8, 0, 0, 0, 255, 441, 1).GetGlyphBitmap(), nullptr);
    EXPECT_EQ(CTextFont(8, 8, 0, 0, 10, 9, 441, 1).GetGlyphBitmap(), nullptr);
    EXPECT_EQ(CTextFont(8, 8, 0, 0, 0, 256, 441, 1).GetGlyphBitmap(), nullptr);
    // This width times 256 codes does not fit in 32 bits, and the expected answer is no strip at
    // all.
    EXPECT_EQ(CTextFont(8, INT32_MAX, 0, 0, 0, 255, 441, 1).GetGlyphBitmap(), nullptr);
    EXPECT_EQ(picture(*screen, 0, 0, 32, 16).find_first_not_of(" |"), std::string::npos);

    // A strip of a partial range puts code first at cell 0.
    const GlyphRows c = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, 'C', 850);
    // 'C' is 67, so in a strip that starts at 65 its cell begins at column 16, not at 536 as in a
    // full strip.
    narrow.DrawChar(*screen, 0, 0, 'C', kInk, kPaper, 1);
    EXPECT_EQ(picture(*screen, 0, 0, 8, 8), expectedGlyph(c, 8, 8, 1));
}

TEST(TextFont, GlyphsPartlyOffTheBitmapAreCut)
{
    const CTextFont font(8, 8, 0, 0, 0, 255, 441, 1);
    const GlyphRows a = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, 'A', 850);
    const std::string whole = expectedGlyph(a, 8, 8, 2);
    HDIB screen = DibCreate(10, 10, 8);
    // At scale 2 a cell is 16 pixels wide, so the first one covers -6 to 9 and fills the bitmap
    // exactly. The second starts at 10, already outside.
    font.DrawText(*screen, -6, -6, "AAAA", kInk, kPaper, 2);
    // The first glyph's bottom right 10 by 10 pixels land at the top left.
    std::string cut;
    for (int32_t r = 6; r < 16; ++r) {
        if (r > 6)
            cut += '|';
        // A row of whole takes 17 characters, 16 pixels and the separator, so the first cut row
        // starts at 6 * 17 + 6 = 108.
        cut += whole.substr(size_t(r * 17 + 6), 10);
    }
    EXPECT_EQ(picture(*screen, 0, 0, 10, 10), cut);
    // One advance of 8000 pixels from here passes INT32_MAX. No expectation follows: the call only
    // has to return.
    font.DrawText(*screen, INT32_MAX - 20, INT32_MIN + 5, "AAAA", kInk, kPaper, 1000);
}

TEST(TextFontCache, FontsMatchOnResourceZoomAndSpacingsOnly)
{
    CTextFontCache cache;
    CTextFont* first = cache.GetFont(8, 6, 0, 0, 0, 255, 446, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(cache.Contains(446));
    EXPECT_FALSE(cache.Contains(445));
    // Another cell width or code range: the same font.
    EXPECT_EQ(cache.GetFont(8, 8, 0, 0, 32, 127, 446, 1), first);
    // The width of the first request stays, so a caller asking for 8 here gets a font 6 wide.
    EXPECT_EQ(first->GetCellWidth(), 6);
    // Zoom, either spacing or the resource: a font of its own.
    CTextFont* zoomed = cache.GetFont(8, 6, 0, 0, 0, 255, 446, 2);
    EXPECT_NE(zoomed, first);
    EXPECT_EQ(cache.GetFont(8, 6, 0, 0, 0, 255, 446, 2), zoomed);
    EXPECT_NE(cache.GetFont(8, 6, 1, 0, 0, 255, 446, 1), first);
    EXPECT_NE(cache.GetFont(8, 6, 0, 1, 0, 255, 446, 1), first);
    EXPECT_NE(cache.GetFont(8, 6, 0, 0, 0, 255, 445, 1), first);
    EXPECT_TRUE(cache.Holds(first));
    EXPECT_TRUE(cache.Holds(zoomed));
    // Built with the same arguments as first, it shows that Holds goes by address and not by equal
    // values.
    const CTextFont stranger(8, 6, 0, 0, 0, 255, 446, 1);
    EXPECT_FALSE(cache.Holds(&stranger));
    EXPECT_FALSE(cache.Holds(nullptr));
}

// Registers files as the windowing side would, answering the faces set per file name.
class RecordingRegistrar : public FontFileRegistrar {
public:
    // Installs itself and keeps the registrar it replaced, which the destructor puts back. Nested
    // registrars must therefore end in reverse order.
    RecordingRegistrar() : m_previous(SetFontFileRegistrar(this)) {}
    ~RecordingRegistrar() override { SetFontFileRegistrar(m_previous); }

    std::vector<std::string> RegisterFontFile(const std::string& path) override
    {
        registered.push_back(path);
        // The lookup uses the bare file name, so a test can set faces without knowing the folder,
        // while the full path is what gets recorded. A name that was not set answers with no
        // faces.
        const auto found = faces.find(std::filesystem::path(path).filename().string());
        return found == faces.end() ? std::vector<std::string>{} : found->second;
    }
    void UnregisterFontFile(const std::string& path) override { unregistered.push_back(path); }

    std::map<std::string, std::vector<std::string>> faces;
    std::vector<std::string> registered;
    std::vector<std::string> unregistered;

private:
    FontFileRegistrar* m_previous;
};

class FontCache : public ::testing::Test {
protected:
    // Settings go to a file in the test's own folder, so a font folder written by one test does
    // not reach the next.
    void SetUp() override { SettingsStore::UseFile(m_program.Path() / "settings.ini"); }

    test::ProgramFolder m_program;
    ScriptedUserPrompt m_prompt;
    // Declared after m_prompt because it refers to it and has to be destroyed first.
    UserPromptScope m_promptScope{m_prompt};
};

TEST_F(FontCache, OneFontAndOneRegistrationPerFaceFromTheFontFolder)
{
    RecordingRegistrar registrar;
    registrar.faces["6x8_850.fnt"] = {"Tolvane Terminal 6x8_850"};
    {
        // The inner block ends the cache while the registrar is still installed, so the counts
        // after it include what the cache's destructor hands back.
        CFontCache cache;
        const std::string folder = (m_program.Path() / "fonts").string();
        CCachedFont* font = cache.GetFont("6x8_850.fnt", "Tolvane Terminal 6x8_850", 255);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetPath(), folder + "/6x8_850.fnt");
        EXPECT_EQ(font->GetCharSet(), 255);
        EXPECT_TRUE(font->HasFace());
        // The face is what matches: another file or byte gives the first font.
        EXPECT_EQ(cache.GetFont("6x8_850.fnt", "Tolvane Terminal 6x8_850", 255), font);
        EXPECT_EQ(cache.GetFont("other.fnt", "Tolvane Terminal 6x8_850", 204), font);
        EXPECT_EQ(registrar.registered, std::vector<std::string>{folder + "/6x8_850.fnt"});

        // The folder comes from the settings.
        SettingsStore::Instance().WriteProfileString("Terminal Fonts", "Dir", "/opt/terminal fonts");
        // The registrar has no faces for this file, yet the font is returned and its registration
        // is later taken back like the other.
        CCachedFont* other = cache.GetFont("6x8_437.fnt", "Tolvane Terminal 6x8_437", 255);
        EXPECT_EQ(other->GetPath(), "/opt/terminal fonts/6x8_437.fnt");
        EXPECT_TRUE(registrar.unregistered.empty());
    }
    // The cache's end takes every registration back.
    EXPECT_EQ(registrar.unregistered.size(), 2u);
    EXPECT_EQ(registrar.registered.size(), 2u);
}

TEST_F(FontCache, AFaceTheFileDoesNotGiveIsReportedOnce)
{
    struct Case {
        std::vector<std::string> faces;
        bool reported;
    };
    // The face may differ in case and stand anywhere in the list. Only a list without it, or an
    // empty one, is reported.
    const Case cases[] = {
        {{"Tolvane Terminal 6x8_852"}, false},
        {{"tolvane terminal 6X8_852"}, false},
        {{"Other", "Tolvane Terminal 6x8_852"}, false},
        {{"Tolvane Terminal 6x8_850"}, true},
        {{}, true},
    };
    for (const Case& c : cases) {
        RecordingRegistrar registrar;
        registrar.faces["6x8_852.fnt"] = c.faces;
        m_prompt.ClearAsked();
        // A new cache each round, since one kept from an earlier case would already hold the face
        // and not ask the registrar again.
        CFontCache cache;
        cache.GetFont("6x8_852.fnt", "Tolvane Terminal 6x8_852", 238);
        cache.GetFont("6x8_852.fnt", "Tolvane Terminal 6x8_852", 238);
        // An assertion, because reading the first message below needs the count to be right.
        ASSERT_EQ(m_prompt.Asked().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(m_prompt.Asked()[0].text, "Could not load font Tolvane Terminal 6x8_852 from font file " +
                                                    (m_program.Path() / "fonts" / "6x8_852.fnt").string());
        }
    }
}

TEST_F(FontCache, WithoutRegistrarNoFileIsRegisteredAndNothingReported)
{
    CFontCache cache;
    CCachedFont* font = cache.GetFont("6x8_850.fnt", "Tolvane Terminal 6x8_850", 255);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->IsRegistered());
    EXPECT_TRUE(m_prompt.Asked().empty());
    // A registrar installed later is not asked to take back what it never registered.
    RecordingRegistrar registrar;
    // Called explicitly because the cache was declared first and so outlives the registrar: its
    // destructor alone would run too late to show anything.
    cache.RemoveAll();
    EXPECT_TRUE(registrar.unregistered.empty());
}

} // namespace
} // namespace td
