// The text properties of the current project that the renderers read. Until the project's
// languages and Unicode characters exist, every project answers as one without them.

#include "project/CurrentProjectText.h"

#include "support/ProjectWithTerminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace td::test {
namespace {

TEST(CurrentProjectText, WithoutGlyphsTextsOrFontsTheAnswersAreNeutral)
{
    for (bool withProject : {false, true}) {
        SCOPED_TRACE(withProject);
        std::unique_ptr<ProjectWithTerminal> project;
        if (withProject)
            project = std::make_unique<ProjectWithTerminal>(TerminalCatalogue::CreateTerminal(87));
        uint8_t glyph[32] = {};
        EXPECT_EQ(GetCurrentProjectGlyph(0x4e2d, glyph), 1);
        EXPECT_TRUE(std::all_of(std::begin(glyph), std::end(glyph), [](uint8_t byte) { return byte == 0xff; }));
        EXPECT_FALSE(IsCurrentProjectUnicodeText());
        EXPECT_EQ(GetCurrentLanguageFont(), -1);
    }
}

} // namespace
} // namespace td::test
