// The font numbers and names, code pages, preview text fonts and terminal fonts of every
// model class against golden tables written from the model families, read back from the
// renderers, the font caches and the legacy renderer.

#include "ModelFactory.h"

#include "core/fields/DFFont.h"
#include "core/fields/DFScreenSize.h"
#include "render/CCachedFont.h"
#include "render/CTextFont.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterGlyphs.h"
#include "setup/DSetupMultiLanguage.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Checks the font numbering, code pages, preview fonts and terminal fonts of the model classes
// against expectations worked out from the class name alone. Small helper functions map a name
// prefix, and sometimes the firmware number, to a family and its expected table; the tests create
// each model with CreateModel and compare its answers with that table. The helpers group the
// models differently for each subject, so one model can share a family for preview fonts and not
// for terminal fonts. Glyph code pages, the legacy renderer and the raster pattern are global
// state, which the code page test sets to a known start for each model.
bool startsWithAny(const std::string& name, std::initializer_list<const char*> prefixes)
{
    // rfind with start position 0 can match only at the beginning, so this is a prefix test that
    // does not search the rest of the name.
    for (const char* prefix : prefixes) {
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// The firmware of a TAVIRO class: the number after the last underscore.
int firmware(const std::string& name)
{
    // TAVIRO30_420 gives 420. std::stoi stops at the first character that is no digit, but throws
    // if there is no number at the start, so call this only for names with digits after the last
    // underscore.
    return std::stoi(name.substr(name.rfind('_') + 1));
}

// The position in a list is the font number, so the order matters. The lists differ by 6x8 and
// 12x16, which shifts the sizes behind them: 16x16 is number 4 in kList6, 5 in kList7 and 6 in
// kList8.
const std::vector<std::string> kList6 = {"5x5", "8x8", "8x16", "16x8", "16x16", "32x32"};
const std::vector<std::string> kList7 = {"5x5", "6x8", "8x8", "8x16", "16x8", "16x16", "32x32"};
const std::vector<std::string> kList8 = {"5x5", "6x8", "8x8", "8x16", "16x8", "12x16", "16x16", "32x32"};

// The pointer refers to one of the constant lists above and owns nothing. A null list and a list
// that lacks the size differ: the first gives 0, the second gives 1.
struct Numbering {
    const std::vector<std::string>* sizes; // null: every size is 0
    int resizable;                         // 0: none
};

// This one grouping decides both the font list in fontsOf and the glyph tables in tablesOf, so a
// prefix added here changes the expectations of two tests.
bool isGraphic(const std::string& m)
{
    return startsWithAny(m, {"ZEVQ700", "ZEVQ710", "ZEVQ900", "ZEVQ910", "TAVIRO70", "TAVIRO71", "TAVIRO90",
                             "TAVIRO91", "TAVIRO67", "TAVIRO69", "TAVIRO41"});
}

bool isQ300Group(const std::string& m) { return startsWithAny(m, {"ZEVQ300", "ZEVQ600", "TAVIRO30", "TAVIRO60"}); }

Numbering fontsOf(const std::string& m)
{
    if (startsWithAny(m, {"ZEV50"}))
        return {nullptr, 0};
    if (startsWithAny(m, {"ZEV90"}))
        return {&kList6, 0};
    if (startsWithAny(m, {"TAVIRO30", "TAVIRO60"})) {
        // Up to firmware 300 there is no resizable font. Firmware 400 has one but loses 12x16, and
        // the other versions above 300 have both: 16x16 is 6 on TAVIRO30_300, 5 on TAVIRO30_400
        // and 6 again on TAVIRO30_410.
        if (firmware(m) <= 300)
            return {&kList8, 0};
        return firmware(m) == 400 ? Numbering{&kList7, 32} : Numbering{&kList8, 32};
    }
    if (isGraphic(m)) {
        // The prefix is tested first because only TAVIRO classes of this group get the resizable
        // number 127; ZEV classes keep the plain list whatever number their name ends in.
        if (startsWithAny(m, {"TAVIRO"}) && firmware(m) >= 400)
            return {&kList7, 127};
        return {&kList7, 0};
    }
    return {&kList8, 0};
}

Numbering fixedFontsOf(const std::string& m)
{
    // ZEV90 numbers its fonts by kList6 but not its fixed fonts, so it appears here beside ZEV50
    // and not in a branch of its own.
    if (startsWithAny(m, {"ZEV50", "ZEV90"}))
        return {nullptr, 0};
    // Fixed fonts gain 12x16 only from firmware 410 on. TAVIRO30_300 therefore has eight font
    // sizes but seven fixed font sizes.
    if (startsWithAny(m, {"TAVIRO30", "TAVIRO60"}) && firmware(m) >= 410)
        return {&kList8, 0};
    return {&kList7, 0};
}

DFFont fontOfSize(const std::string& size)
{
    DFFont font;
    font.SetSizeText(size);
    return font;
}

TEST(TerminalFonts, EveryModelNumbersAndNamesItsFontsBothWays)
{
    const std::vector<std::string> models = GetModelClassNames();
    // A model added to or removed from the factory must be noticed here, because the prefix
    // helpers would otherwise put a new name silently into a default family.
    ASSERT_EQ(models.size(), 78u);
    for (const std::string& name : models) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        const Numbering fonts = fontsOf(name);
        const Numbering fixed = fixedFontsOf(name);
        // kList8 contains each size of the shorter lists, so looping over it also asks the smaller
        // models for sizes they lack.
        for (const std::string& size : kList8) {
            DFFont font = fontOfSize(size);
            DFFixedFont fixedFont;
            fixedFont.SetSizeText(size);
            // For 12x16 this gives 5 with kList8, 1 with kList7, where the size is missing, and 0
            // with no list at all.
            auto expected = [&](const Numbering& numbering) {
                if (!numbering.sizes)
                    return 0;
                for (size_t n = 0; n < numbering.sizes->size(); ++n) {
                    if ((*numbering.sizes)[n] == size)
                        return int(n);
                }
                return 1;
            };
            EXPECT_EQ(terminal->GetFontIndex(&font), expected(fonts)) << size;
            EXPECT_EQ(terminal->GetFixedFontIndex(&fixedFont), expected(fixed)) << size;
        }
        // A size of no list is number 1 where the model numbers its fonts.
        DFFont odd = fontOfSize("7x9");
        EXPECT_EQ(terminal->GetFontIndex(&odd), fonts.sizes ? 1 : 0);

        // Every number names its size; numbers past the list leave the field.
        const int count = fonts.sizes ? int(fonts.sizes->size()) : 0;
        // The loop takes one number on each side of the list. 7x9 is in no list, so finding it
        // unchanged proves that GetFontName wrote nothing. With a null list count is 0, so listed
        // is false and the pointer is not followed.
        for (int n = -1; n <= count; ++n) {
            DFFont font = fontOfSize("7x9");
            terminal->GetFontName(n, font);
            const bool listed = n >= 0 && n < count;
            EXPECT_EQ(font.GetSizeText(), listed ? (*fonts.sizes)[size_t(n)] : "7x9") << n;
        }
        const int fixedCount = fixed.sizes ? int(fixed.sizes->size()) : 0;
        for (int n = -1; n <= fixedCount; ++n) {
            DFFixedFont font;
            font.SetSizeText("7x9");
            terminal->GetFixedFontName(n, font);
            const bool listed = n >= 0 && n < fixedCount;
            EXPECT_EQ(font.GetSizeText(), listed ? (*fixed.sizes)[size_t(n)] : "7x9") << n;
            // The name read back gives the number again.
            if (listed) {
                EXPECT_EQ(terminal->GetFixedFontIndex(&font), (*fixed.sizes)[size_t(n)] == "5x5" ? 0 : n);
            }
        }

        // "Resizable" has its number on fonts, never on fixed fonts.
        DFFont resizable = fontOfSize(DFFixedFont::ResizableSizeText());
        // The number must work in both directions: the text gives 32 or 127, and that number
        // replaces 8x8 by the resizable text.
        if (fonts.resizable) {
            EXPECT_EQ(terminal->GetFontIndex(&resizable), fonts.resizable);
            DFFont named = fontOfSize("8x8");
            terminal->GetFontName(fonts.resizable, named);
            EXPECT_EQ(named.GetSizeText(), DFFixedFont::ResizableSizeText());
        }
        // Both numbers are tried on every model, including those whose ordinary fonts use one of
        // them, and the fixed font must keep its 8x8.
        for (int number : {32, 127}) {
            DFFixedFont font;
            font.SetSizeText("8x8");
            terminal->GetFixedFontName(number, font);
            EXPECT_EQ(font.GetSizeText(), "8x8");
        }
    }
}

TEST(TerminalFonts, TheFamiliesEdgeCasesHoldExactly)
{
    auto q300 = CreateModel("ZEVQ300_100");
    DFFont font12 = fontOfSize("12x16");
    DFFont font16 = fontOfSize("16x16");
    EXPECT_EQ(q300->GetFontIndex(&font12), 5);
    EXPECT_EQ(q300->GetFontIndex(&font16), 6);
    // The same object gives 5 as a font and 1 as a fixed font, because the fixed list of this
    // model has no 12x16. For the same reason 16x16 moves from 6 to 5.
    EXPECT_EQ(q300->GetFixedFontIndex(&font12), 1);
    EXPECT_EQ(q300->GetFixedFontIndex(&font16), 5);

    // Only the width tells the first size of the ZEV 90.
    DFFont font5x8 = fontOfSize("5x8");
    EXPECT_EQ(CreateModel("ZEV90_100")->GetFontIndex(&font5x8), 0);
    DFFont named = fontOfSize("16x16");
    CreateModel("ZEV90_100")->GetFontName(0, named);
    EXPECT_EQ(named.GetSizeText(), "5x5");

    DFFont resizable = fontOfSize(DFFixedFont::ResizableSizeText());
    EXPECT_EQ(DFFixedFont::ResizableSizeText(), "Resizable");
    EXPECT_EQ(CreateModel("TAVIRO70_400")->GetFontIndex(&resizable), 127);
    EXPECT_EQ(CreateModel("TAVIRO30_400")->GetFontIndex(&resizable), 32);
    // The size text set by number reads width and height again.
    DFFont sized = fontOfSize("8x8");
    CreateModel("TAVIRO30_410")->GetFontName(5, sized);
    EXPECT_EQ(sized.GetWidth(), 12u);
    EXPECT_EQ(sized.GetHeight(), 16u);
    // A font given no terminal numbers as none.
    EXPECT_EQ(CreateModel("ZEVQ700_100")->GetFontIndex(nullptr), 1);
}

TEST(TerminalFonts, SizeTextsThatAreNoWidthByHeightKeepTheSizeTheFontHad)
{
    auto terminal = CreateModel("TAVIRO30_410");
    for (const char* text : {"abc", "12x", "x16", "99999999999x99999999999", "-5x-8", "16x16x16", ""}) {
        SCOPED_TRACE(text);
        DFFont font = fontOfSize("8x16");
        font.SetSizeText(text);
        const int32_t number = terminal->GetFontIndex(&font);
        EXPECT_GE(number, 0);
        // 7 is the last position of the eight sizes this model has for both kinds of font. The
        // loop asks only for a number in range; the exact result is checked for abc below.
        EXPECT_LE(number, 7);
        DFFixedFont fixed;
        fixed.SetSizeText(text);
        const int32_t fixedNumber = terminal->GetFixedFontIndex(&fixed);
        EXPECT_GE(fixedNumber, 0);
        EXPECT_LE(fixedNumber, 7);
    }
    DFFont unreadable = fontOfSize("8x16");
    unreadable.SetSizeText("abc");
    // The font still counts as 8x16, which is position 3 in kList8, although its text was
    // replaced.
    EXPECT_EQ(terminal->GetFontIndex(&unreadable), 3);
}

TEST(TerminalFonts, MultiLanguageFontsTakeTheModelsNumbersBothWays)
{
    DSetupMultiLanguage::FontField font;
    auto q300 = CreateModel("ZEVQ300_100");
    auto q700 = CreateModel("ZEVQ700_400");
    font.SetText("12x16");
    EXPECT_EQ(font.GetFontNumber(*q300), 5);
    // ZEVQ700_400 has no 12x16, so the text falls back to number 1, which is 6x8 there. The way
    // back through that number would not restore the text.
    EXPECT_EQ(font.GetFontNumber(*q700), 1);
    font.SetText("16x16");
    EXPECT_EQ(font.GetFontNumber(*q300), 6);
    EXPECT_EQ(font.GetFontNumber(*q700), 5);
    font.SetFromFontNumber(*q300, 5);
    EXPECT_EQ(font.Get(), "12x16");
    font.SetFromFontNumber(*q700, 3);
    EXPECT_EQ(font.Get(), "8x16");
    // A number the model does not name leaves the text.
    font.SetFromFontNumber(*q700, 9);
    EXPECT_EQ(font.Get(), "8x16");
}

enum class Tables { None, Graphic, CharacterDisplay, Legacy };

Tables tablesOf(const std::string& m)
{
    if (startsWithAny(m, {"ZEV50"}))
        return Tables::None;
    if (startsWithAny(m, {"ZEV90"}))
        return Tables::Legacy;
    // ZEV50 and ZEV90 have already returned, so what is left is either graphic or takes the
    // two-colour tables. A new prefix lands in CharacterDisplay unless isGraphic lists it.
    return isGraphic(m) ? Tables::Graphic : Tables::CharacterDisplay;
}

// The code pages each renderer's tables show: the colour set's, the two-colour set's and the
// legacy renderer's (none before its first selection).
struct SelectedPages {
    int32_t graphic;
    int32_t characterDisplay;
    std::optional<int32_t> legacy;
    // The comparison covers all three members, so a page set on the wrong renderer fails the test
    // just as a page missing on the right one does.
    bool operator==(const SelectedPages&) const = default;
};

SelectedPages selectedPages()
{
    return {GetGlyphCodePage(RasterSet::Q700), GetGlyphCodePage(RasterSet::Q300),
            LegacyRasterRenderer::GetCodePage()};
}

TEST(TerminalFonts, CodePagesSelectTheModelsTableSetAndKeepItForOtherPages)
{
    int graphic = 0;
    int characterDisplay = 0;
    for (const std::string& name : GetModelClassNames()) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        // Both resets run for each model, since the previous one left its pages behind. They give
        // the start that the expectations below count on: 437 for the two glyph sets and no page
        // for the legacy renderer.
        LegacyRasterRenderer::ResetForTest();
        ResetGlyphCodePages();
        const Tables tables = tablesOf(name);
        graphic += tables == Tables::Graphic;
        characterDisplay += tables == Tables::CharacterDisplay;
        for (int32_t page : {437, 850, 852, 866, 869}) {
            terminal->SelectCodePage(page);
            // Only the model's own renderer changes its tables.
            const SelectedPages expected = {tables == Tables::Graphic ? page : 437,
                                            tables == Tables::CharacterDisplay ? page : 437,
                                            tables == Tables::Legacy ? std::optional<int32_t>(page) : std::nullopt};
            EXPECT_EQ(selectedPages(), expected) << page;
        }
        // 1252 keeps the tables of the previous call, except on the legacy renderer, which
        // takes its one table for every page but 850.
        terminal->SelectCodePage(1252);
        const SelectedPages after = selectedPages();
        if (tables == Tables::Legacy) {
            EXPECT_EQ(after.legacy, 1252);
        }
        if (tables == Tables::Graphic) {
            // 869 is the last page of the loop above, so it is the one that must survive the call
            // with 1252. Changing the order of that list changes this value.
            EXPECT_EQ(after.graphic, 869);
        }
        if (tables == Tables::CharacterDisplay) {
            EXPECT_EQ(after.characterDisplay, 869);
        }

        // Only the legacy models set the legacy raster pattern back to solid.
        SetRasterPattern(2);
        // Pattern 2 was set just before so that a reset to 0 can be told from no change.
        terminal->ResetCodePage();
        EXPECT_EQ(GetRasterPattern(), tables == Tables::Legacy ? 0 : 2);
    }
    // 46 and 28 make 74 of the 78 model classes; the other four are the ZEV50 and ZEV90 classes,
    // which neither counter includes.
    EXPECT_EQ(graphic, 46);
    EXPECT_EQ(characterDisplay, 28);
    // The last model leaves its pages selected, so the shared tables are put back before other
    // tests run.
    LegacyRasterRenderer::ResetForTest();
    ResetGlyphCodePages();
}

enum class Preview { Standard, Zev50, Q300, Q200, Q100 };

Preview previewOf(const std::string& m)
{
    if (startsWithAny(m, {"ZEV50"}))
        return Preview::Zev50;
    if (isQ300Group(m))
        return Preview::Q300;
    // The underscore in ZEVQ50_ and TAVIRO5_ closes the number, so that a name with more digits
    // after the 5 does not match.
    if (startsWithAny(m, {"ZEVQ200", "TAVIRO20", "ZEVQ50_", "TAVIRO5_", "TAVIRO12"}))
        return Preview::Q200;
    if (startsWithAny(m, {"ZEVQ100", "TAVIRO10"}))
        return Preview::Q100;
    return Preview::Standard;
}

// The resource of the Part's rows by character set.
int32_t resourceOf(Preview rows, int32_t charSet)
{
    switch (rows) {
    case Preview::Standard:
        // Sets 1 and 2 give 440, 7 and 9 give 443, 10 gives 442, 12 gives 544, and all others, 0
        // and 13 included, fall back to 441. The Q300 rows split the sets in the same way with
        // their own numbers.
        return charSet <= 2 && charSet >= 1 ? 440 : charSet == 7 || charSet == 9 ? 443 : charSet == 10 ? 442
                                                  : charSet == 12                  ? 544
                                                                                   : 441;
    case Preview::Zev50: return charSet >= 7 && charSet <= 10 ? 449 : 450;
    case Preview::Q300:
        return charSet <= 2 && charSet >= 1 ? 445 : charSet == 7 || charSet == 9 ? 448 : charSet == 10 ? 447
                                                  : charSet == 12                  ? 545
                                                                                   : 446;
    case Preview::Q200:
        // This family splits the sets differently: 3 and 4, 6, 8 and 11 have their own resource,
        // while 1, 2, 7, 9, 10 and 12 share the default 453.
        return charSet == 3 || charSet == 4 ? 452 : charSet == 6 ? 451 : charSet == 8 ? 645 : charSet == 11 ? 522 : 453;
    case Preview::Q100: return 504;
    }
    return 0;
}

int32_t textScreenValue(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    // -1 means there is no text screen. Callers test for a value above 0 before using it as a
    // screen size.
    if (!display || !display->IsTextDisplay())
        return -1;
    DFScreenSize size;
    size.SetRowsColumns(display->GetTextRows(), display->GetTextColumns());
    return size.GetValue();
}

TEST(TerminalFonts, PreviewFontsComeFromTheCacheByCellResourceAndScale)
{
    for (const std::string& name : GetModelClassNames()) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        const Preview rows = previewOf(name);
        // 0 and 13 lie outside the sets that have a row of their own, so they check the fallback.
        for (int32_t charSet = 0; charSet <= 13; ++charSet) {
            // The second argument is 99 here and 0 in the repeated request below. Both must return
            // the same pointer, so that argument must not lead to a second cached font.
            CTextFont* font = terminal->GetPreviewTextFont(0, 99, charSet);
            ASSERT_NE(font, nullptr);
            EXPECT_TRUE(terminal->IsCachedTextFont(font));
            EXPECT_EQ(font->GetCellWidth(), rows == Preview::Standard ? 8 : 6);
            EXPECT_EQ(font->GetCellHeight(), 8);
            EXPECT_EQ(font->GetKey(), resourceOf(rows, charSet)) << charSet;
            EXPECT_EQ(font->GetZoom(), 1);
            // One font per request.
            EXPECT_EQ(terminal->GetPreviewTextFont(0, 0, charSet), font);
        }
        // The Q300 group draws the text-block screen at scale 2.
        const int32_t textScreen = textScreenValue(*terminal);
        if (rows == Preview::Q300) {
            // Without this check a Q300 model that lost its text display would pass -1 on as a
            // screen size.
            ASSERT_GT(textScreen, 0);
            EXPECT_EQ(terminal->GetPreviewTextFont(textScreen, 0, 1)->GetZoom(), 2);
            // One more than the text screen's value is a different screen, so the doubled scale
            // must depend on an exact match.
            EXPECT_EQ(terminal->GetPreviewTextFont(textScreen + 1, 0, 1)->GetZoom(), 1);
        } else if (textScreen > 0) {
            EXPECT_EQ(terminal->GetPreviewTextFont(textScreen, 0, 1)->GetZoom(), 1);
        }
    }
    // This font is constructed here and not handed out by the terminal, so it must be refused even
    // though it is a valid CTextFont.
    const CTextFont stranger(8, 8, 0, 0, 0, 255, 440, 1);
    EXPECT_FALSE(CreateModel("ZEVQ700_100")->IsCachedTextFont(&stranger));
    EXPECT_FALSE(CreateModel("ZEVQ700_100")->IsCachedTextFont(nullptr));
}

enum class Windows { Standard, Q200, Q100, Zev50 };

Windows windowsOf(const std::string& m)
{
    if (startsWithAny(m, {"ZEV50"}))
        return Windows::Zev50;
    if (startsWithAny(m, {"ZEVQ200", "TAVIRO20", "TAVIRO12"}))
        return Windows::Q200;
    // ZEVQ50_ and TAVIRO5_ belong to the Q100 group here but to the Q200 group in previewOf, so
    // the two groupings cannot be merged.
    if (startsWithAny(m, {"ZEVQ100", "TAVIRO10", "ZEVQ50_", "TAVIRO5_"}))
        return Windows::Q100;
    return Windows::Standard;
}

// charSet is the number the created font reports through GetCharSet. It is not the terminal's
// character set cs: cs 8 on a standard model expects 128 here.
struct WindowsFont {
    std::string file;
    std::string face;
    int charSet;
};

WindowsFont windowsFontOf(Windows rows, int32_t cs)
{
    const WindowsFont f437{"6x8_437.fnt", "Tolvane Terminal 6x8_437", 255};
    const WindowsFont f866{"6x8_866.fnt", "Tolvane Terminal 6x8_866", 204};
    const WindowsFont f852{"6x8_852.fnt", "Tolvane Terminal 6x8_852", 238};
    const WindowsFont f850{"6x8_850.fnt", "Tolvane Terminal 6x8_850", 255};
    switch (rows) {
    case Windows::Zev50:
        return cs >= 7 && cs <= 10 ? WindowsFont{"Z50MV_6X8_INT.fnt", "Tolvane Terminal Z50MV_6X8_INT", 255}
                                   : WindowsFont{"Z50MV_6X8.fnt", "Tolvane Terminal Z50MV_6X8", 255};
    case Windows::Q100: return {"Q100_850.fnt", "Tolvane Terminal Q100_850", 255};
    // Only sets 8 and 11 return from this case; the others break out to the shared choice at the
    // end. Set 12 thus ends at the 850 font, whereas a standard model has an 869 font for it.
    case Windows::Q200:
        if (cs == 8)
            return {"Q200_KATAKANA.FNT", "Tolvane Terminal Q200_Katakana", 128};
        if (cs == 11)
            return {"Q200_HEBREW.fnt", "Tolvane Terminal Q200_Hebrew", 177};
        break;
    case Windows::Standard:
        if (cs == 8)
            return {"6x8_850Kat.fnt", "Tolvane Terminal 6x8_850Kat", 128};
        if (cs == 12)
            return {"6x8_869.fnt", "Tolvane Terminal 6x8_869", 161};
        break;
    }
    if (cs == 1 || cs == 2)
        return f437;
    if (cs == 7 || cs == 9)
        return f866;
    // Whatever has no font of its own ends at 850: sets 0, 3 to 6 and 13 in both groups, set 11 on
    // standard models and set 12 on Q200.
    return cs == 10 ? f852 : f850;
}

std::string fileOf(const CCachedFont& font)
{
    // Only the file name is compared, so the expectation does not depend on the folder the fonts
    // are loaded from. Upper and lower case still count.
    return std::filesystem::path(font.GetPath()).filename().string();
}

TEST(TerminalFonts, TerminalFontsTakeFileFaceAndByteByCharacterSet)
{
    for (const std::string& name : GetModelClassNames()) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        for (int32_t charSet = 0; charSet <= 13; ++charSet) {
            CCachedFont* font = terminal->GetTerminalFont(charSet);
            ASSERT_NE(font, nullptr);
            const WindowsFont expected = windowsFontOf(windowsOf(name), charSet);
            EXPECT_EQ(fileOf(*font), expected.file) << charSet;
            EXPECT_EQ(font->GetFaceName(), expected.face) << charSet;
            EXPECT_EQ(font->GetCharSet(), expected.charSet) << charSet;
            // Asking again must return the same object, not an equal copy.
            EXPECT_EQ(terminal->GetTerminalFont(charSet), font);
        }
    }
    // 869 has no font of its own on the Q200 family.
    EXPECT_EQ(CreateModel("ZEVQ200_100")->GetTerminalFont(12)->GetFaceName(), "Tolvane Terminal 6x8_850");
    EXPECT_EQ(CreateModel("ZEVQ300_100")->GetTerminalFont(12)->GetFaceName(), "Tolvane Terminal 6x8_869");
}

} // namespace
} // namespace td::test
