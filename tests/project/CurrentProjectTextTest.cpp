// The text properties of the current project that the renderers read: glyphs from the
// Unicode character table, the Unicode text mode and the font of a Unicode language.

#include "LanguageFixture.h"

#include "project/CurrentProjectText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace td::test {
namespace {

bool allSet(const uint8_t (&glyph)[32])
{
    return std::all_of(std::begin(glyph), std::end(glyph), [](uint8_t byte) { return byte == 0xff; });
}

class CurrentProjectText : public LanguageTest {};

TEST_F(CurrentProjectText, WithoutAProjectTheAnswersAreNeutral)
{
    UseGlyphs(u"\u4e2d");
    m_current.reset();
    uint8_t glyph[32] = {};
    EXPECT_EQ(GetCurrentProjectGlyph(0x4e2d, glyph), 1);
    EXPECT_TRUE(allSet(glyph));
    EXPECT_FALSE(IsCurrentProjectUnicodeText());
    EXPECT_EQ(GetCurrentLanguageFont(), -1);
}

TEST_F(CurrentProjectText, GlyphsComeFromTheCharacterTableAndAMissingOneIsAllSet)
{
    std::string file = std::string("\x2d\x4e", 2) + std::string(31, '\0') + "\x7e";
    const std::filesystem::path path = m_temp / "glyph16.dat";
    ASSERT_TRUE(WriteFileAtomically(path, file));
    DUnicodeCharacters::ResetGlyphTable();
    DUnicodeCharacters::SetGlyphFile(path);
    uint8_t glyph[32];
    EXPECT_EQ(GetCurrentProjectGlyph(0x4e2d, glyph), 1);
    EXPECT_EQ(glyph[0], 0);
    EXPECT_EQ(glyph[31], 0x7e);
    EXPECT_EQ(GetCurrentProjectGlyph(0x4e2e, glyph), 1);
    EXPECT_TRUE(allSet(glyph));
}

TEST_F(CurrentProjectText, AUnicodeCurrentLanguageTurnsOnTheModeAndGivesItsFont)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Chinese"), 1);
    m_project->GetTextTable(1)->SetUnicode(true);
    settings().font[1].SetText("12x16");
    Terminal& terminal = *m_project->GetTerminal();
    const int32_t font = settings().font[1].GetFontNumber(terminal);
    ASSERT_GE(font, 0);

    m_project->SetCurrentLanguage(0, false);
    EXPECT_FALSE(IsCurrentProjectUnicodeText());
    EXPECT_EQ(GetCurrentLanguageFont(), -1);

    m_project->SetCurrentLanguage(1, false);
    EXPECT_TRUE(IsCurrentProjectUnicodeText());
    EXPECT_EQ(GetCurrentLanguageFont(), font);
    int32_t editFont = -2;
    m_project->GetLangTool().GetEditCharSet(editFont);
    EXPECT_EQ(editFont, font);

    // Multi-language off: the texts are no longer Unicode texts.
    settings().enable.SetValue(false);
    EXPECT_FALSE(IsCurrentProjectUnicodeText());
}

} // namespace
} // namespace td::test
