/*
 * Gives a language test a ready project that is already current, with prompts answered from a
 * script and glyphs read from a file the test writes itself. SetUp builds these on top of the base
 * fixture, and TearDown takes them down in the opposite order before the base cleans up. The
 * helpers reach into the project's text library and settings, so they work only between the two.
 * The glyph table is shared beyond the single test, which is why it is reset at both ends.
 */
#pragma once
// A fixture for the language tests: a project of a TAVIRO model with Unicode language
// tables and multi-language settings, current for the test, a scripted prompt, and the
// main window's index display off.

#include "ProjectFixture.h"

#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/Files.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupMultiLanguage.h"
#include "support/TestLanguageDisplay.h"

#include <memory>
#include <optional>

namespace td::test {

class LanguageTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("Intern", true);
        m_display.indexShown = false;
        m_display.oemDisplay = false;
        // Starts the test with an empty glyph file; a test that needs characters calls this again
        // with its own.
        UseGlyphs(u"");
        // The prompt is in place before the project is made, so a question asked during creation
        // would also go to the script.
        m_prompt.emplace(m_scripted);
        m_project = newProject(kTaviro30_410);
        m_current.emplace(m_project.get());
    }
    void TearDown() override
    {
        // The project stops being current before it is destroyed.
        m_current.reset();
        m_project.reset();
        m_prompt.reset();
        m_display.indexShown = false;
        DUnicodeCharacters::ResetGlyphTable();
        DUnicodeCharacters::SetGlyphFile({});
        ProjectTest::TearDown();
    }

    // The glyph table reads a glyph file of these characters (each glyph all set) next.
    void UseGlyphs(const std::u16string& codes)
    {
        // A record is 34 bytes: the character code with its low byte first, then 32 bytes of 0xFF.
        // For U+0041 the code bytes are 41 00.
        std::string file;
        for (const char16_t code : codes) {
            file += char(code & 0xFF);
            file += char(code >> 8);
            file += std::string(32, char(0xFF));
        }
        const std::filesystem::path path = m_temp / "glyph16.dat";
        ASSERT_TRUE(WriteFileAtomically(path, file));
        DUnicodeCharacters::ResetGlyphTable();
        DUnicodeCharacters::SetGlyphFile(path);
    }

    static std::unique_ptr<DProject> newProject(int32_t modelId)
    {
        auto project = std::make_unique<DProject>(modelId, &kSample);
        // Current only while the parts are created. The scope ends on return, so a caller that
        // needs the project current must open its own.
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }

    DTextLibrary& library() { return *m_project->GetTextLibrary(); }
    DSetupMultiLanguage& settings() { return *dynamic_cast<DSetupMultiLanguage*>(m_project->GetSetupMultiLanguage()); }

    // A message library table (number) holding the given texts under 1, 2, ...
    DTextLibraryTable& messageTable(uint32_t number, std::initializer_list<const char*> texts)
    {
        // The local table and entries serve only as patterns; the reference returned is to the
        // library's table and stays usable after they are gone.
        DTextLibraryTable table;
        table.no.SetValue(number);
        table.descr.SetText("Messages");
        DTextLibraryTable* added = library().GetOrCreateTable(table);
        uint32_t n = 1;
        for (const char* text : texts) {
            DTextLibraryText entry;
            entry.SetNumber(n++);
            entry.text.SetStoredText(text);
            added->GetOrCreateText(entry);
        }
        return *added;
    }

    DTextLibraryText& messageText(DTextLibraryTable& table, uint32_t number)
    {
        return *dynamic_cast<DTextLibraryText*>(table.FindText(number));
    }

    // "<missing>" tells a number the table lacks from a text that is there but empty.
    std::string wording(int32_t textNo, int32_t tableIndex)
    {
        std::string text;
        std::u16string wide;
        bool isUnicode = false;
        if (!m_project->GetLibraryText(textNo, text, wide, isUnicode, tableIndex))
            return "<missing>";
        return text;
    }

    TestLanguageDisplay m_display;
    ScriptedUserPrompt m_scripted;
    std::optional<UserPromptScope> m_prompt;
    std::unique_ptr<DProject> m_project;
    std::optional<CurrentProjectScope> m_current;
};

} // namespace td::test
