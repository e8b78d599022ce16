// The life of the hardware descriptors and the palettes of the display.

#include "core/fields/DFColor.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "terminal/TDisplay.h"
#include "terminal/TFunction.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

// Checks that a terminal returns the same hardware descriptors at repeated calls and gives them up
// on Destroy, and that a TDisplay derives its palette and bitmap header from its options. The
// descriptor tests ask the terminal's getters, for a range of model ids or for a class built
// directly. Most palette tests build a TDisplay from a few options and leave the others at their
// defaults; the grey palette comes from a model's own display.
TEST(HardwareDescriptors, EachIsCreatedOnceAndFreedWithItsTerminal)
{
    test::TempDir dir;
    TerminalCatalogue::ReadModelSwitches(SettingsStore(dir / "switches.ini"));
    // Of these 54 ids, 89 and 91 have no model in the factory; a null result is skipped.
    for (int32_t id = 87; id <= 140; ++id) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        if (!terminal)
            continue;
        SCOPED_TRACE(id);
        // Compares pointers, so a second call that built a new descriptor would fail. Two null
        // answers are equal too, which lets a model without LEDs pass.
        EXPECT_EQ(terminal->GetDisplay(), terminal->GetDisplay());
        EXPECT_EQ(terminal->GetLeds(), terminal->GetLeds());
        EXPECT_EQ(terminal->GetFunctionKeys(), terminal->GetFunctionKeys());
        EXPECT_EQ(terminal->GetKeyboardKeys(), terminal->GetKeyboardKeys());
        EXPECT_EQ(terminal->GetKeyFieldKeys(), terminal->GetKeyFieldKeys());
        EXPECT_EQ(terminal->GetMacroKeys(), terminal->GetMacroKeys());
        EXPECT_EQ(terminal->GetIndexFunction(), terminal->GetIndexFunction());
        EXPECT_EQ(terminal->GetTimeChFunction(), terminal->GetTimeChFunction());
        EXPECT_EQ(terminal->GetSecurityLevelField(), terminal->GetSecurityLevelField());
        // Destroy frees them and the destructor finds nothing left to free; the sanitizer
        // reports a descriptor freed twice or never.
        terminal->Destroy();
        EXPECT_NE(terminal->GetDisplay(), nullptr) << "a destroyed terminal creates anew";
    }
    // The switches are shared by the whole test program, and no fixture clears them here.
    TerminalCatalogue::Clear();
}

TEST(HardwareDescriptors, ThePortraitFormIsDecidedAtTheFirstCall)
{
    TAVIRO67PORTRAIT_420 portrait;
    TDisplay* display = portrait.GetDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetWidth(), 240);
    EXPECT_EQ(display->GetHeight(), 320);
    // 240 / 30 and 320 / 40 both give character cells of 8 pixels.
    EXPECT_EQ(display->GetCharacterColumns(), 30);
    EXPECT_EQ(display->GetCharacterRows(), 40);
}

TEST(HardwareDescriptors, TheOldestModelsHaveTimeChannelsThatAreNotPresent)
{
    ZEV50_230 oldest;
    // The descriptor exists and even counts 4 channels, so a caller has to ask IsPresent() and
    // can't go by the pointer or the count.
    ASSERT_NE(oldest.GetTimeChFunction(), nullptr);
    EXPECT_FALSE(oldest.GetTimeChFunction()->IsPresent());
    EXPECT_EQ(oldest.GetTimeChFunction()->GetCount(), 4);
    EXPECT_EQ(oldest.GetIndexFunction(), nullptr);
    EXPECT_EQ(oldest.GetLeds(), nullptr);
    EXPECT_EQ(oldest.GetSecurityLevelField(), nullptr);
    ASSERT_NE(oldest.GetMacroKeys(), nullptr);
    // Keys 100 to 227, which makes 128 macro keys.
    EXPECT_EQ(oldest.GetMacroKeys()->GetFirstKeyNo(), 100);
    EXPECT_EQ(oldest.GetMacroKeys()->GetLastKeyNo(), 227);

    ZEVQ700_100 q700;
    EXPECT_EQ(q700.GetMacroKeys()->GetLastKeyNo(), 227);
    // Derived from ZEVQ700_100 but without its macro keys: the descriptor is still there and
    // HasKeys() tells the difference.
    ZEVQ700_110 q700Later;
    EXPECT_FALSE(q700Later.GetMacroKeys()->HasKeys());
}

TEST(DisplayPalette, TwoColourDisplaysAreWhiteOnBlack)
{
    TDisplay display({.colorCount = 2});
    EXPECT_EQ(display.GetPaletteColor(0), 0xFFFFFFu);
    EXPECT_EQ(display.GetPaletteColor(1), 0x000000u);
    EXPECT_EQ(display.GetColorTable().size(), 2u);
}

TEST(DisplayPalette, TheAlternativeTableGivesGreyTones)
{
    TAVIRO41_420 grey;
    TDisplay* display = grey.GetDisplay();
    ASSERT_NE(display, nullptr);
    // A colour is grey when its red, green and blue bytes are equal. For 0xC0C0C0 the shifts give
    // C0 three times, while the standard colour 0x000080 gives 00, 00 and 80. The two ends, 0 and
    // 15, are checked by value below.
    for (int32_t i = 1; i <= 14; ++i) {
        const uint32_t rgb = display->GetPaletteColor(i);
        EXPECT_EQ(rgb >> 16, (rgb >> 8) & 0xFF) << i;
        EXPECT_EQ(rgb >> 16, rgb & 0xFF) << i;
    }
    EXPECT_EQ(display->GetPaletteColor(0), 0x000000u);
    EXPECT_EQ(display->GetPaletteColor(15), 0xFFFFFFu);
    EXPECT_EQ(display->GetPaletteColor(7), 0xC0C0C0u);

    // The same colour count without the alternative table, to show that the count alone doesn't
    // select the greys.
    TDisplay standard({.colorCount = 16});
    EXPECT_EQ(standard.GetPaletteColor(1), 0x000080u);
    EXPECT_EQ(standard.GetPaletteColor(12), 0xFF0000u);
}

TEST(DisplayPalette, TheLargeTableContinuesTheStandardColours)
{
    TDisplay display({.colorCount = 256});
    EXPECT_EQ(display.GetPaletteColor(15), 0xFFFFFFu);
    // Index 16 is the first one behind the sixteen standard colours.
    EXPECT_EQ(display.GetPaletteColor(16), 0xC0DCC0u);
    EXPECT_EQ(display.GetPaletteColor(128), 0x99DCFFu);
    EXPECT_EQ(display.GetPaletteColor(251), 0xFAFAFAu);
    EXPECT_EQ(display.GetPaletteColor(255), 0x000000u);
    EXPECT_EQ(display.GetColorRGB(DFColor(12)), 0xFF0000u);
}

TEST(DisplayPalette, AColourOutsideTheTableReadsAsBlack)
{
    // A colour field may hold any number; the palette never reads behind its table.
    TDisplay two({.colorCount = 2});
    TDisplay sixteen({.colorCount = 16, .alternativePalette = true});
    TDisplay large({.colorCount = 256});
    // 1 << 40 has only zeros in its low 32 bits. An index cut down to 32 bits would become 0,
    // which is white in the two-colour table, and the check would fail.
    for (int64_t index : {int64_t(-1), int64_t(256), int64_t(1) << 40}) {
        EXPECT_EQ(two.GetPaletteColor(index), 0u) << index;
        EXPECT_EQ(sixteen.GetPaletteColor(index), 0u) << index;
        EXPECT_EQ(large.GetPaletteColor(index), 0u) << index;
    }
    // The first index behind the table, where a bounds test that is off by one would show.
    EXPECT_EQ(two.GetPaletteColor(2), 0u);
    EXPECT_EQ(sixteen.GetPaletteColor(16), 0u);
}

TEST(DisplayPalette, TheBitmapHeaderCarriesSizeAndColourTable)
{
    TDisplay display({.width = 320, .height = 240, .colorCount = 16});
    const std::vector<uint8_t>& info = display.GetBitmapInfo();
    // A 40-byte header and 4 bytes for each of the 16 colours, 104 in all. Colour n starts at 40 +
    // 4 * n, so colour 1 is at 44.
    ASSERT_EQ(info.size(), 40u + 16u * 4u);
    // Reads a number with its lowest byte first: the bytes 40 01 00 00 give 0x140, which is 320.
    auto number = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= uint32_t(info[at + i]) << (8 * i);
        return value;
    };
    EXPECT_EQ(number(0, 4), 40u);
    EXPECT_EQ(number(4, 4), 320u);
    EXPECT_EQ(number(8, 4), 240u);
    EXPECT_EQ(number(12, 2), 1u);
    // 8 bits per pixel, although the table holds just 16 colours.
    EXPECT_EQ(number(14, 2), 8u);
    EXPECT_EQ(number(16, 4), 0u);
    // Colour 1 (000080) as blue, green, red, 0.
    EXPECT_EQ(info[44], 0x80);
    EXPECT_EQ(info[45], 0x00);
    EXPECT_EQ(info[46], 0x00);
    EXPECT_EQ(info[47], 0x00);
}

} // namespace
} // namespace td
