#pragma once
// The multi-language fixture of the text library views (tests/data/lists/languages.hna):
// the 70-line model with the message libraries 0 "Alarms" (texts 0, 5 and 100) and
// 3 "Info" (text 1), the languages 0 "English" and 2 "Chinese" (Unicode), the user-defined
// system language of English, and a graphic block 1 whose static text is the only user of
// its language text. BuildLanguagesProject makes it the way the program does.

#include "ListPanelFixture.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"

#include <cstdlib>

namespace td::test {

inline constexpr const char* kLanguagesProject = "languages.hna";
inline constexpr const char* kStaticTextWording = "Level low";

inline void AddLibraryTexts(DTextLibrary& library, uint32_t number, const char* name,
                            std::initializer_list<std::pair<uint32_t, const char*>> texts)
{
    DTextLibraryTable table;
    table.no.SetValue(number);
    table.descr.SetText(name);
    DTextLibraryTable* added = library.GetOrCreateTable(table);
    ASSERT_NE(added, nullptr);
    for (const auto& [textNo, wording] : texts) {
        DTextLibraryText text;
        text.SetNumber(textNo);
        text.text.SetTextString(wording, false);
        ASSERT_NE(added->GetOrCreateText(text), nullptr);
    }
}

// The fixture's content, built into the open project of the 70-line model.
inline void BuildLanguagesProject(DProject& project)
{
    CurrentProjectScope current(&project);
    DTextLibrary& library = *project.GetTextLibrary();
    AddLibraryTexts(library, 0, "Alarms", {{0, "Pump on"}, {5, "Pump off"}, {100, "Motor on off"}});
    AddLibraryTexts(library, 3, "Info", {{1, "Service due"}});
    auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    auto* block = dynamic_cast<DGraphicBlock*>(blocks->CreateBlock(1, true));
    ASSERT_NE(block, nullptr);
    auto* text = new DGrStaticText(10, 20);
    text->text.SetTextString(kStaticTextWording, false);
    ASSERT_TRUE(block->AddTail(text));

    // English makes the project multi-language; German only makes Chinese language 2.
    ASSERT_EQ(project.AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project.AddLanguage(nullptr, "German"), 1);
    ASSERT_EQ(project.AddLanguage(nullptr, "Chinese"), 2);
    ASSERT_TRUE(project.RemoveLanguage(1));
    DTextLibraryTable* chinese = project.GetTextTable(2);
    ASSERT_NE(chinese, nullptr);
    chinese->SetUnicode(true);
    for (DBase* child = chinese->GetFirst(); child; child = chinese->GetNext()) {
        auto* entry = static_cast<DTextLibraryTextLang*>(child);
        if (entry->GetNumber() != 0)
            entry->textW.SetWideText(u"\u6cf5 " + entry->textW.GetWideText());
    }
    ASSERT_EQ(project.AddSystemLanguage(project.GetTextTable(0), "English"), 0);
    project.SetCurrentLanguage(0, false);
}

// The views of the text library on the fixture.
template <typename View>
class LanguagesTest : public ListPanelTest<View> {
protected:
    // The Unicode language's column asks for no font: one is chosen.
    void OpenLanguages()
    {
        this->Settings().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
        this->OpenFixture(kLanguagesProject, "lists");
    }
    DTextLibrary& Library() { return *this->Project().GetTextLibrary(); }
    DTextLibraryTable* Table(uint32_t number) { return Library().FindTable(number); }
    // Each library and language table of the project equals the one read back from its
    // saved file, and the file saves again byte for byte.
    void ExpectTablesSurviveSaving()
    {
        this->ExpectReopensEqualAndResavesIdentical();
        const std::filesystem::path path = this->m_temp / "tables.hna";
        ASSERT_TRUE(WriteProjectFile(this->Project(), path));
        std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope current(reopened.get());
        DTextLibrary& read = *reopened->GetTextLibrary();
        ASSERT_EQ(read.GetCount(), Library().GetCount());
        for (int32_t n = 0; n < Library().GetCount(); ++n) {
            DTextLibraryTable* mine = Library().GetTableAt(n);
            DTextLibraryTable* theirs = read.FindTable(mine->GetNumber());
            ASSERT_NE(theirs, nullptr) << mine->GetNumber();
            EXPECT_TRUE(theirs->IsEqualTo(*mine)) << mine->GetNumber();
        }
    }
};

} // namespace td::test
