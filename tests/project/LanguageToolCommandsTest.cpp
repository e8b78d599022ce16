// The language tool's commands and menus: character sets (with the switch between 8-bit
// and Unicode and its questions), Unicode groups, system languages and font sizes, of a
// language or, without one, of the country settings.

#include "LanguageFixture.h"

#include "core/ActiveDocumentSeam.h"
#include "core/fields/DFFont.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Drives the language tool as a menu would, by command number or by name, then reads the result
// back through a rebuilt menu, the country settings, the language's table or the library. Command
// numbers are a list's first number plus the position in it, so the tests also pin the order of
// the entries. The answer to a question is scripted before the call that asks it, and the
// questions asked pile up until ClearAsked. The fixture swaps in a document of its own, whose
// modified flag shows whether a refused or cancelled command left the project alone.
constexpr const char* kToUnicodeQuestion =
    "Current language will be converted to Unicode.\nText blocks are not supported when using Unicode. All text "
    "blocks will be deleted! \nAlarm notification via e-mail are not supported when using Unicode.\nThe alarm mail "
    "recipients will be cleared.\nContinue?";

// Compared as a whole with the question asked, so the two spaces before "Unicode" are part of the
// expected text.
constexpr const char* kFromUnicodeQuestion =
    "Current language will be converted from  Unicode. Characters outside the ANSI standard will be converted to '?'.";

// Adds to the language fixture an active document that can be watched, and a project content that
// the switch to Unicode has to give up.
class LanguageToolCommands : public LanguageTest {
protected:
    // Holds nothing but the flag, so a test can clear it and then see whether the next command set
    // it again.
    struct Document : ActiveDocument {
        bool IsModified() const override { return modified; }
        void SetModified(bool value) override { modified = value; }
        bool modified = false;
    };

    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so the document is exchanged
        // only while the base set-up stands.
        LanguageTest::SetUp();
        m_previousDocument = SetActiveDocument(&m_document);
    }
    void TearDown() override
    {
        // m_document dies with the fixture; left in place, the active document pointer would
        // dangle into the next test.
        SetActiveDocument(m_previousDocument);
        LanguageTest::TearDown();
    }

    CLangTool& tool() { return m_project->GetLangTool(); }
    DSetupCountry& country() { return *GetSetupCountry(); }

    // A text block and an alarm that mails, both of which a Unicode project cannot keep.
    void addTextBlockAndMailingAlarm()
    {
        // The block part is reached through its general type, and the cast gives access to
        // CreateBlock.
        auto* blocks = dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
        ASSERT_NE(blocks->CreateBlock(40, false), nullptr);
        DAlarm alarm;
        alarm.text.SetText("PUMP");
        alarm.mailTo.SetText("1,2");
        ASSERT_NE(GetAlarmContainer()->AddAlarmCopy(alarm), nullptr);
        // Cleared after the preparation, so that a set flag later can only come from the command
        // under test.
        m_document.modified = false;
    }
    bool hasTextBlock()
    {
        auto* blocks = dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
        // The cast of a null pointer is null, so a block that is gone and a block 40 of another
        // type both count as no text block.
        return dynamic_cast<DTextBlock*>(blocks->FindBlock(40)) != nullptr;
    }
    // Reads the first alarm, so addTextBlockAndMailingAlarm must have run before. An empty result
    // after a switch means that the alarm itself stayed and only its recipients went.
    std::string mailTo() { return GetAlarmContainer()->GetAlarmAt(0)->mailTo.Get(); }

    static std::vector<std::string> texts(const std::vector<LanguageMenuItem>& items)
    {
        std::vector<std::string> result;
        for (const LanguageMenuItem& item : items)
            result.push_back(item.text);
        return result;
    }
    // Looks at one level only and does not go down into sub-popups; their items are passed in a
    // call of their own. The result points into the given vector: with a temporary menu it may be
    // used only within the same expression, and a menu needed longer must be kept in a variable.
    static const LanguageMenuItem* checkedItem(const std::vector<LanguageMenuItem>& items)
    {
        for (const LanguageMenuItem& item : items) {
            if (item.checked)
                return &item;
        }
        return nullptr;
    }

    Document m_document;
    ActiveDocument* m_previousDocument = nullptr;
};

TEST_F(LanguageToolCommands, WithoutLanguagesTheMenusShowAndChangeTheCountrySettings)
{
    const std::vector<LanguageMenuItem> sets = tool().BuildCharSetMenu();
    ASSERT_GE(sets.size(), 2u);
    EXPECT_EQ(sets[0].text, "Swedish");
    EXPECT_EQ(sets[0].command, 30213u);
    EXPECT_TRUE(sets[0].checked);
    EXPECT_EQ(sets[1].command, 30214u);
    EXPECT_FALSE(sets[1].checked);

    const std::vector<LanguageMenuItem> system = tool().BuildSystemLanguageMenu();
    // At least one built-in language, the separator and the user-defined entry; the indexes below
    // rely on it.
    ASSERT_GE(system.size(), 3u);
    EXPECT_EQ(system[0].text, "British English");
    EXPECT_EQ(system[0].command, 30228u);
    const LanguageMenuItem& userDefined = system.back();
    EXPECT_EQ(userDefined.text, "User defined");
    EXPECT_EQ(userDefined.command, 30248u);
    EXPECT_FALSE(userDefined.enabled) << "there is no language to own a system language";
    EXPECT_EQ(system[system.size() - 2].command, 0u) << "a separator before it";

    ASSERT_TRUE(tool().SetCharacterSetByCommand(30214));
    // The field counts from 1 while the commands count from 30213: 30214 - 30213 + 1 = 2, the
    // German set.
    EXPECT_EQ(country().characterSet.GetValue(), 2);
    EXPECT_EQ(tool().GetCharSetText(), "German");
    EXPECT_TRUE(m_document.modified);
    EXPECT_EQ(m_display.menuRebuilds, 1);
    EXPECT_EQ(m_display.viewHints, std::vector<int32_t>{30});
    ASSERT_TRUE(tool().SetSystemLanguageByCommand(30229));
    // Position 30229 - 30228 = 1, so the country settings now hold the text of the menu's second
    // entry.
    EXPECT_EQ(country().language.GetTextValue(), system[1].text);
    EXPECT_EQ(checkedItem(tool().BuildSystemLanguageMenu())->command, 30229u);

    // Positions past the lists change nothing.
    m_document.modified = false;
    EXPECT_FALSE(tool().SetCharacterSetByCommand(30213 + uint32_t(sets.size())));
    // The last two entries are the separator and "User defined", so size() - 2 is the number of
    // built-in languages and the sum is the first number after theirs. With 5 entries there would
    // be 3 built-in ones, 30228 to 30230, and 30231 would be tried.
    EXPECT_FALSE(tool().SetSystemLanguageByCommand(30228 + uint32_t(system.size() - 2)));
    EXPECT_FALSE(m_document.modified);
    EXPECT_TRUE(m_scripted.Asked().empty());
}

TEST_F(LanguageToolCommands, SwitchingAProjectWithoutLanguagesToUnicodeAsksThenCreatesItsFirstLanguage)
{
    addTextBlockAndMailingAlarm();
    m_scripted.Script(UserPrompt::Answer::Cancel);
    // Cancel must come before any change: no language is created, and the block, the recipients
    // and the modified flag stay as they were.
    EXPECT_FALSE(tool().SelectUnicodeLanguage(30258));
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, kToUnicodeQuestion);
    EXPECT_EQ(m_project->GetTextTableCount(), 0);
    EXPECT_TRUE(hasTextBlock());
    EXPECT_EQ(mailTo(), "1,2");
    EXPECT_FALSE(m_document.modified);

    m_scripted.Script(UserPrompt::Answer::Ok);
    // There is no language to convert, so the switch makes one, named "Language 1", and gives it
    // the chosen group.
    ASSERT_TRUE(tool().SelectUnicodeLanguage(30258));
    ASSERT_EQ(m_project->GetTextTableCount(), 1);
    DTextLibraryTable* first = m_project->GetCurrentTextTable();
    EXPECT_EQ(first->descr.Get(), "Language 1");
    EXPECT_TRUE(first->IsUnicode());
    // The groups start at 30256, so 30258 is position 2, the Chinese one.
    EXPECT_EQ(tool().GetCharSetDisplayText(first), "Unicode Chinese");
    EXPECT_FALSE(hasTextBlock());
    EXPECT_EQ(mailTo(), "");
    EXPECT_TRUE(tool().HasUnicodeLanguage());
    EXPECT_TRUE(m_document.modified);
    // The list was not cleared in between: one question from the cancelled attempt and one from
    // this, none extra for the new language, the text block or the mail recipients.
    EXPECT_EQ(m_scripted.Asked().size(), 2u) << "one question for the whole switch";

    // Kept in a variable because the pointer to the checked item is used over several statements.
    const std::vector<LanguageMenuItem> sets = tool().BuildCharSetMenu();
    const LanguageMenuItem* unicode = checkedItem(sets);
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->text, "Unicode");
    EXPECT_EQ(unicode->command, 0u) << "the groups are its sub-popup";
    ASSERT_EQ(unicode->items.size(), 13u);
    EXPECT_EQ(unicode->items[8].text, "Western European (Latin)");
    // The last of 13 groups: 30268 - 12 = 30256 is the number of the first.
    EXPECT_EQ(unicode->items[12].command, 30268u);
    EXPECT_EQ(checkedItem(unicode->items)->command, 30258u);
}

TEST_F(LanguageToolCommands, ConvertingALanguageAsksAndCancelKeepsIt)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    addTextBlockAndMailingAlarm();
    DTextLibraryTable* english = m_project->GetCurrentTextTable();
    ASSERT_FALSE(english->IsUnicode());

    m_scripted.Script(UserPrompt::Answer::Cancel);
    // Without a language argument the name applies to the current language, here the only one.
    EXPECT_FALSE(tool().SetCharacterSet("Unicode Greek"));
    EXPECT_FALSE(english->IsUnicode());
    EXPECT_EQ(tool().GetCharSetText(), "Swedish");
    EXPECT_TRUE(hasTextBlock());

    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSet("Unicode Greek"));
    EXPECT_TRUE(english->IsUnicode());
    EXPECT_EQ(tool().GetCharSetDisplayText(english), "Unicode Greek");
    EXPECT_FALSE(hasTextBlock());
    EXPECT_EQ(mailTo(), "");

    // Back to 8 bits: a question of its own, Cancel preselected.
    m_scripted.ClearAsked();
    m_scripted.Script(UserPrompt::Answer::Cancel);
    // The language is passed explicitly, which makes this a conversion of its texts. The same
    // command without it, in a Unicode project, removes the language instead, as the test of the
    // country character set shows.
    EXPECT_FALSE(tool().SetCharacterSetByCommand(30214, english));
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, kFromUnicodeQuestion);
    EXPECT_TRUE(english->IsUnicode());
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSetByCommand(30214, english));
    EXPECT_FALSE(english->IsUnicode());
    EXPECT_EQ(tool().GetCharSetText(), "German");
    EXPECT_EQ(m_project->GetTextTableCount(), 1) << "a language that is given converts, it is not removed";
}

// A name that only begins with "Unicode" was taken for an 8-bit character set and refused.
TEST_F(LanguageToolCommands, NameLongerThanUnicodeIsAGroupTheFirstWhenUnknown)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetCurrentTextTable();
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSet("Unicode-Klingon"));
    EXPECT_TRUE(english->IsUnicode());
    // Arabic is the first group, the one an unknown group name falls back to.
    EXPECT_EQ(tool().GetCharSetDisplayText(english), "Unicode Arabic");
}

TEST_F(LanguageToolCommands, CountryCharacterSetOfAUnicodeProjectRemovesItsLanguageOnlyAfterTheQuestion)
{
    // Going back to 8 bits once removed the project's only language without a word.
    m_scripted.Script(UserPrompt::Answer::Ok);
    // With no language in the project this creates the single Unicode language that the way back
    // has to remove.
    ASSERT_TRUE(tool().SetCharacterSet("Unicode"));
    ASSERT_EQ(m_project->GetTextTableCount(), 1);
    m_scripted.ClearAsked();
    m_scripted.Script(UserPrompt::Answer::Cancel);
    // No language is given, so the choice is meant for the country settings, which hold an 8-bit
    // set; the Unicode language stands in its way, and Cancel must keep it.
    EXPECT_FALSE(tool().SetCharacterSetByCommand(30214));
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, kFromUnicodeQuestion);
    EXPECT_EQ(m_project->GetTextTableCount(), 1);

    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSetByCommand(30214));
    EXPECT_EQ(m_project->GetTextTableCount(), 0);
    EXPECT_EQ(country().characterSet.GetValue(), 2);
}

TEST_F(LanguageToolCommands, AskingWhetherAUnicodeLanguageExistsRemovesNothing)
{
    // The query once removed the text blocks of every project that had a Unicode language.
    addTextBlockAndMailingAlarm();
    // The Unicode language is added directly and not through the tool, whose switch would itself
    // delete the text block and clear the recipients before the query is tried.
    DTextLibraryTable unicode(true);
    unicode.SetUnicode(true);
    ASSERT_EQ(m_project->AddLanguage(&unicode, "English"), 0);
    EXPECT_TRUE(tool().HasUnicodeLanguage());
    EXPECT_TRUE(hasTextBlock());
    EXPECT_EQ(mailTo(), "1,2");
}

TEST_F(LanguageToolCommands, HebrewNeedsTheUsersConsentToSpecialHardware)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    m_scripted.Script(UserPrompt::Answer::Cancel);
    // A refusal leaves the earlier set in force, so the question has to come before the set is
    // stored.
    EXPECT_FALSE(tool().SetCharacterSet("Hebrew"));
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, "This choice requires special hardware");
    EXPECT_EQ(tool().GetCharSetText(), "Swedish");
    m_scripted.Script(UserPrompt::Answer::Ok);
    EXPECT_TRUE(tool().SetCharacterSet("Hebrew"));
    EXPECT_EQ(tool().GetCharSetText(), "Hebrew");
}

TEST_F(LanguageToolCommands, SystemLanguageOfALanguageIsBuiltInOrItsOwnUserDefinedOne)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetCurrentTextTable();
    ASSERT_TRUE(tool().SetSystemLanguageByCommand(30230));
    bool builtIn = false;
    // The number means something only together with the flag: 30230 - 30228 = 2 is the third
    // built-in language.
    EXPECT_EQ(settings().GetSystemLanguage(english, builtIn), 2);
    EXPECT_TRUE(builtIn);
    EXPECT_EQ(checkedItem(tool().BuildSystemLanguageMenu())->command, 30230u);

    // The user-defined one does not exist yet: Cancel on the offer to create it keeps the choice.
    m_scripted.Script(UserPrompt::Answer::Cancel);
    EXPECT_FALSE(tool().SelectOwnSystemLanguage());
    EXPECT_EQ(settings().GetSystemLanguage(english, builtIn), 2);
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SelectOwnSystemLanguage());
    // 0 with the flag false is the language's own table; with the flag true the same 0 would be
    // the first built-in language.
    EXPECT_EQ(settings().GetSystemLanguage(english, builtIn), 0);
    EXPECT_FALSE(builtIn);
    const std::vector<LanguageMenuItem> menu = tool().BuildSystemLanguageMenu();
    EXPECT_EQ(checkedItem(menu)->command, 30248u);
    EXPECT_EQ(menu.back().command, 30248u) << "its own system language lists no other";

    // Converting the language converts its own system language with it.
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSet("Unicode"));
    // Table 1200 is the own system language of language 0, as 1201 is that of language 1. It must
    // change its encoding together with the language it belongs to.
    EXPECT_TRUE(library().FindTable(1200)->IsUnicode());
}

TEST_F(LanguageToolCommands, FontSizesAreThoseTheTerminalAcceptsAndTheEditCharSetFollowsTheLanguage)
{
    // Starts at 0, so that the -1 below shows that the call wrote it: an 8-bit set has no Unicode
    // font.
    int32_t unicodeFont = 0;
    EXPECT_EQ(tool().GetEditCharSet(unicodeFont), country().characterSet.GetValue());
    EXPECT_EQ(unicodeFont, -1);

    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const std::vector<LanguageMenuItem> sizes = tool().BuildFontSizeMenu();
    ASSERT_FALSE(sizes.empty());
    for (const LanguageMenuItem& size : sizes) {
        // A fresh field for each size, so that nothing of the size before affects the check;
        // CheckFont gives 0 for a font the terminal accepts.
        DFFont probe;
        probe.SetSizeText(size.text);
        EXPECT_EQ(m_project->GetTerminal()->CheckFont(probe), 0) << size.text;
    }
    EXPECT_EQ(checkedItem(sizes)->text, "8x16");
    const LanguageMenuItem& last = sizes.back();
    ASSERT_TRUE(tool().SetFontSizeByCommand(last.command));
    EXPECT_EQ(checkedItem(tool().BuildFontSizeMenu())->text, last.text);
    EXPECT_FALSE(tool().SetFontSizeByCommand(30281));

    ASSERT_TRUE(tool().SetCharacterSetByCommand(30215));
    // Command 30215 is position 2 of the sets and therefore set 3, counted from 1.
    EXPECT_EQ(tool().GetEditCharSet(unicodeFont), 3);
    EXPECT_EQ(unicodeFont, -1);
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SetCharacterSet("Unicode"));
    EXPECT_EQ(tool().GetEditCharSet(unicodeFont), 13);
    // In Unicode the edit field needs the terminal's number for the language's font, and no longer
    // gets -1.
    EXPECT_EQ(unicodeFont, settings().GetFontField(m_project->GetCurrentTextTable())
                               ->GetFontNumber(*m_project->GetTerminal()));
}

TEST_F(LanguageToolCommands, LanguageListNamesEveryUserLanguageByIndex)
{
    EXPECT_TRUE(tool().GetLanguageList().empty());
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "a" of "ais" would belong to it. 0x87 is the c with cedilla in the OEM code page, 0xE7
    // the same letter in ANSI.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Fran\x87" "ais"), 1);
    const std::vector<LanguageListItem> languages = tool().GetLanguageList();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].text, "English");
    EXPECT_EQ(languages[1].text, "Fran\xE7" "ais") << "ANSI, for the widgets";
    // The data is the language's index, the one AddLanguage returned.
    EXPECT_EQ(languages[1].data, 1);
}

TEST_F(LanguageToolCommands, CharacterSetAndSystemLanguageListsCarryTheCommandsThatSetThem)
{
    // Without a language the system language is the country settings' one.
    const std::vector<LanguageMenuItem> countryMenu = tool().BuildSystemLanguageMenu();
    // Starts as false, so that the true expected below must come from the call.
    bool builtIn = false;
    EXPECT_EQ(tool().GetSystemLanguageCommand(nullptr, builtIn), checkedItem(countryMenu)->command);
    EXPECT_TRUE(builtIn);

    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetCurrentTextTable();
    const std::vector<LanguageListItem> builtIns = tool().GetBuiltInSystemLanguageList();
    const std::vector<LanguageMenuItem> menu = tool().BuildSystemLanguageMenu(english);
    ASSERT_FALSE(builtIns.empty());
    // Bounded by the list and not by the menu, which goes on with the separator and the
    // user-defined entry after the same built-in languages.
    for (size_t n = 0; n < builtIns.size(); ++n) {
        EXPECT_EQ(builtIns[n].text, menu[n].text);
        EXPECT_EQ(uint32_t(builtIns[n].data), 30228 + n);
    }
    ASSERT_TRUE(tool().SetSystemLanguageByCommand(uint32_t(builtIns.back().data), english));
    EXPECT_EQ(tool().GetSystemLanguageCommand(english, builtIn), uint32_t(builtIns.back().data));
    EXPECT_TRUE(builtIn);
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SelectOwnSystemLanguage(english));
    EXPECT_EQ(tool().GetSystemLanguageCommand(english, builtIn), 30248u);
    EXPECT_FALSE(builtIn);

    // Each character set's command sets the set whose text the list shows.
    const std::vector<LanguageListItem> sets = tool().GetCharSetList();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(uint32_t(sets.front().data), 30213u);
    // The first entry is an 8-bit set and the last a Unicode group. In this order the language,
    // still 8-bit, first changes between 8-bit sets and then switches to Unicode, which asks the
    // question.
    for (const LanguageListItem& set : {sets.front(), sets.back()}) {
        SCOPED_TRACE(set.text);
        m_scripted.Script(UserPrompt::Answer::Ok);
        ASSERT_TRUE(tool().SetCharacterSetByCommand(uint32_t(set.data), english));
        EXPECT_EQ(tool().GetCharSetDisplayText(english), set.text);
    }
    EXPECT_EQ(sets.back().text, "Unicode " + CLangTool::GetUnicodeGroupName(CLangTool::kUnicodeGroups - 1));
}

TEST_F(LanguageToolCommands, CopyableSystemLanguagesAreTheReceivedAndUserDefinedOnesByIndex)
{
    EXPECT_TRUE(tool().GetCopyableSystemLanguages().empty());
    EXPECT_EQ(tool().GetUserSystemTable(), nullptr) << "no language";
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Fran\x87" "ais"), 1);
    // What the terminal sent of its own languages.
    for (const auto& [number, name] : {std::pair<uint32_t, const char*>{1101, "Deutsch"}, {1100, "English"}}) {
        // The number decides what a table is: 1100 and 1101 are listed below as built-in
        // languages, 1201 as a user-defined one.
        DTextLibraryTable received(true);
        received.no.SetValue(number);
        received.descr.SetText(name);
        ASSERT_NE(library().GetOrCreateTable(received), nullptr);
    }
    // The received tables went straight into the library, past the project, which therefore has to
    // rebuild its own view of them.
    m_project->RebuildLanguageTables();
    DTextLibraryTable* french = m_project->GetTextTable(1);
    EXPECT_EQ(tool().GetUserSystemTable(french), nullptr) << "a built-in system language";
    m_scripted.Script(UserPrompt::Answer::Ok);
    ASSERT_TRUE(tool().SelectOwnSystemLanguage(french));

    const std::vector<LanguageListItem> languages = tool().GetCopyableSystemLanguages();
    ASSERT_EQ(languages.size(), 3u);
    // English was received after Deutsch but is listed first: the order follows the table numbers,
    // not the arrival.
    EXPECT_EQ(languages[0].text, "Built in English");
    EXPECT_EQ(languages[0].data, 1100);
    EXPECT_EQ(languages[1].text, "Built in Deutsch");
    EXPECT_EQ(languages[1].data, 1101);
    EXPECT_EQ(languages[2].text, "User defined Fran\xE7" "ais") << "ANSI, for the widgets";
    // 1200 plus the language's index 1. English, index 0, has no system language of its own, so no
    // entry 1200 appears.
    EXPECT_EQ(languages[2].data, 1201);

    EXPECT_EQ(tool().GetUserSystemTable(french), library().FindTable(1201));
    EXPECT_EQ(tool().GetUserSystemTable(m_project->GetTextTable(0)), nullptr);
    // The call without an argument below goes by the current language, so the one with a table of
    // its own is made current.
    m_project->SetCurrentLanguage(1, false);
    EXPECT_EQ(tool().GetUserSystemTable(), library().FindTable(1201)) << "the current language's";
}

} // namespace
} // namespace td::test
