// The languages of a project: adding, naming, removing user and system languages, the
// texts across the language tables and the per-language settings.

#include "LanguageFixture.h"
#include "support/PrintCanvas.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "support/ProgramLanguageFile.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace td::test {
namespace {

TEST_F(LanguageTest, FirstLanguageConvertsTheTextsAndLaterOnesCopyTheCurrentLanguage)
{
    // The texts are made while there is no language yet, so they are still plain and the first
    // AddLanguage has something to convert.
    DTextLibraryTable& messages = messageTable(5, {"Start", "Stop"});
    EXPECT_FALSE(m_project->IsMultiLanguageOn());

    // On success AddLanguage returns the index of the new language, counted from 0; refusals are
    // negative.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    EXPECT_TRUE(m_project->IsMultiLanguageOn());
    EXPECT_TRUE(settings().enable.GetValue());
    // After the conversion the object's text holds a reference into the language tables, and a
    // nonzero index shows that it does.
    const uint32_t start = messageText(messages, 1).text.GetValue().GetLibraryIndex();
    const uint32_t stop = messageText(messages, 2).text.GetValue().GetLibraryIndex();
    EXPECT_NE(start, 0u);
    EXPECT_NE(start, stop);
    EXPECT_EQ(wording(int32_t(start), 0), "Start");
    // Number 0 reads as an empty text, not as a missing one.
    EXPECT_EQ(wording(0, 0), "");

    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    // A language just added becomes the current one.
    EXPECT_EQ(m_project->GetCurrentLanguageIndex(), 1);
    EXPECT_EQ(wording(int32_t(stop), 1), "Stop");
    // The second language did not convert again: the texts keep their numbers.
    EXPECT_EQ(messageText(messages, 1).text.GetValue().GetLibraryIndex(), start);
    EXPECT_EQ(m_project->GetTextTableCount(), 2);
    // User language tables are numbered from 1000 by language index, so index 1 is table 1001.
    EXPECT_EQ(library().FindTable(1001)->descr.Get(), "Deutsch");
}

// Runs the same bad names through AddLanguage and CheckLanguageName and compares the code and the
// message. Afterwards the table count, the current language and the library must be as before, and
// the last part fills the project up to its limit of languages.
TEST_F(LanguageTest, NameChecksRefuseInOrderWithTheirMessagesAndChangeNothing)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    struct Case {
        std::string name;
        int32_t code;
        const char* message;  // null: refused without a message
    };
    // Names are trimmed before they are judged: three blanks count as empty, and " English "
    // collides with the existing "English". That duplicate is the one refusal in the list without
    // a message.
    const Case cases[] = {
        {std::string(151, 'x'), -6, "Name too long"},
        {"   ", -5, "Name cannot be empty."},
        {"", -5, "Name cannot be empty."},
        {" English ", -1, nullptr},
    };
    for (const Case& c : cases) {
        // Adding the language and checking its name alone refuse alike.
        for (const bool adding : {true, false}) {
            // Cleared for each call, so that the single question expected below can only come from
            // this one.
            m_scripted.ClearAsked();
            EXPECT_EQ(adding ? m_project->AddLanguage(nullptr, c.name) : m_project->CheckLanguageName(c.name, 1), c.code)
                << c.name;
            if (c.message) {
                ASSERT_EQ(m_scripted.Asked().size(), 1u) << c.name;
                EXPECT_EQ(m_scripted.Asked()[0].text, c.message);
            } else {
                EXPECT_TRUE(m_scripted.Asked().empty());
            }
        }
        // The one table in the library is English itself; a refused name must not leave a second
        // one behind.
        EXPECT_EQ(m_project->GetTextTableCount(), 1);
        EXPECT_EQ(m_project->GetCurrentLanguageIndex(), 0);
        EXPECT_EQ(library().GetCount(), 1);
    }
    EXPECT_EQ(m_project->CheckLanguageName(" French ", 1), 0);
    EXPECT_EQ(m_project->GetTextTableCount(), 1) << "a check makes nothing";
    // English holds index 0, so n from 1 to 9 brings the count to ten, and the next language is
    // refused with -2.
    for (int n = 1; n < 10; ++n)
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Language " + std::to_string(n)), n);
    m_scripted.ClearAsked();
    EXPECT_EQ(m_project->AddLanguage(nullptr, "Eleventh"), -2);
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, "Maximum number of languages reached");
    EXPECT_EQ(m_project->GetTextTableCount(), 10);
}

// The refusals' messages are the string table's texts under their numbers, so that a
// language file translates them.
TEST_F(LanguageTest, ALanguageFileTranslatesTheRefusalsOfALanguageName)
{
    // Each line of the file replaces the string with that number. The object stays alive to the
    // end of the test so that the later refusals are translated too.
    const ProgramLanguageFile language(m_temp / "langnor.lng", "875=Navnet er for langt\n717=Navnet kan ikke v\xe6re tomt.\n"
                                                               "867=Det er ikke plass til flere spr\xe5k\n"
                                                               "21091=Ingen spr\xe5k \xe5 kopiere fra\n");
    // The questions are not cleared between the calls. The final comparison therefore also proves
    // that the successful additions asked nothing and that each refusal asked once, in this order.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    EXPECT_EQ(m_project->AddLanguage(nullptr, std::string(151, 'x')), -6);
    EXPECT_EQ(m_project->AddLanguage(nullptr, " "), -5);
    EXPECT_EQ(m_project->AddSystemLanguage(nullptr, "Norsk"), -4);
    for (int n = 1; n < 10; ++n)
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Language " + std::to_string(n)), n);
    EXPECT_EQ(m_project->AddLanguage(nullptr, "Eleventh"), -2);
    std::vector<std::string> asked;
    for (const auto& question : m_scripted.Asked())
        asked.push_back(question.text);
    EXPECT_EQ(asked, (std::vector<std::string>{"Navnet er for langt", "Navnet kan ikke v\xe6re tomt.",
                                               "Ingen spr\xe5k \xe5 kopiere fra", "Det er ikke plass til flere spr\xe5k"}));
}

TEST_F(LanguageTest, RemovingTheCurrentLanguageMakesAnotherCurrent)
{
    DTextLibraryTable& messages = messageTable(5, {"Start"});
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    const int32_t start = int32_t(messageText(messages, 1).text.GetValue().GetLibraryIndex());
    // Without a table index the text goes to the current language, here Deutsch. English keeps
    // "Start", which is what the object shows again at the end.
    ASSERT_TRUE(m_project->SetLibraryText(start, "Anfang"));
    EXPECT_EQ(messageText(messages, 1).text.GetCurrentText(), "Anfang");

    // Only the language table goes away. The message still holds the same library number and now
    // reads it from English.
    EXPECT_TRUE(m_project->RemoveLanguage(1));
    EXPECT_EQ(m_project->GetCurrentLanguageIndex(), 0);
    EXPECT_EQ(m_project->GetTextTableCount(), 1);
    EXPECT_EQ(library().FindTable(1001), nullptr);
    EXPECT_EQ(messageText(messages, 1).text.GetCurrentText(), "Start");
}

TEST_F(LanguageTest, TimeChannelTextsAreLanguageTextsThatTheCleanUpKeeps)
{
    // The test needs a model that has time channels at all.
    ASSERT_NE(GetCurrentTerminal()->GetTOTimeChannel(), nullptr);
    DTimeChannel channel;
    channel.text.SetText("Hall lights");
    // AppendCopy stores a copy, so the checks below follow the returned object and not the local
    // channel.
    DTimeChannel* added = GetTimeChContainer()->AppendCopy(channel);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // The first language made the channel's text a library text.
    const uint32_t number = added->text.GetValue().GetLibraryIndex();
    ASSERT_NE(number, 0u);
    const std::vector<DMultiLangString*> texts = m_project->CollectMultiLangTexts();
    // Compares addresses, not wordings: the walk must return this very text object, and only once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), &added->text), 1);

    // Without the channels in the walk, the clean-up before a send dropped the text the
    // channel refers to.
    m_project->RemoveUnusedLibraryTexts();
    // Had the clean-up dropped the number, this would read "<missing>".
    EXPECT_EQ(wording(int32_t(number), 0), "Hall lights");
}

TEST_F(LanguageTest, RemovingTheLastLanguageSwitchesOffAndLeavesItsTextsInTheObjects)
{
    DTextLibraryTable& messages = messageTable(5, {"Start"});
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t start = int32_t(messageText(messages, 1).text.GetValue().GetLibraryIndex());
    // Changing the wording first shows which text survives: the object must end up with "Go" from
    // the language table, not with the "Start" it was created with.
    ASSERT_TRUE(m_project->SetLibraryText(start, "Go"));

    EXPECT_TRUE(m_project->RemoveLanguage(0));
    EXPECT_FALSE(settings().enable.GetValue());
    EXPECT_FALSE(m_project->IsMultiLanguageOn());
    // With no language left there is no current table, so callers have to expect null here.
    EXPECT_EQ(m_project->GetCurrentTextTable(), nullptr);
    EXPECT_EQ(messageText(messages, 1).text.GetCurrentText(), "Go");
}

// The flag of AddLibraryText decides on reuse: true returns the number of an equal text that
// exists, false makes a new number even for the same wording. A new text is entered under one
// number in both languages.
TEST_F(LanguageTest, LibraryTextsAreReusedAddedToEveryLanguageAndNeverMadeByWritingOne)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    const int32_t pump = m_project->AddLibraryText("Pump", false);
    EXPECT_EQ(wording(pump, 0), "Pump");
    EXPECT_EQ(wording(pump, 1), "Pump");
    const int32_t count = library().FindTable(1000)->GetCount();
    EXPECT_EQ(m_project->AddLibraryText("Pump", true), pump);
    EXPECT_EQ(library().FindTable(1000)->GetCount(), count);
    EXPECT_NE(m_project->AddLibraryText("Pump", false), pump);

    // Writing a number the current table lacks makes nothing.
    EXPECT_FALSE(m_project->SetLangText(4000, "Ghost"));
    EXPECT_FALSE(m_project->SetLangTextW(4000, u"Ghost"));
    EXPECT_EQ(library().FindTable(1001)->FindText(4000), nullptr);

    // The copy gets a number of its own and takes over the wording of both languages; copying
    // number 0 gives 0 again.
    const int32_t copy = m_project->CopyLibraryText(pump);
    EXPECT_NE(copy, pump);
    EXPECT_EQ(wording(copy, 0), "Pump");
    EXPECT_EQ(wording(copy, 1), "Pump");
    EXPECT_EQ(m_project->CopyLibraryText(0), 0);
}

TEST_F(LanguageTest, SettingATextANumberLacksAddsItToThatTableOnly)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(0), "English"), 0);
    // Clears the flag left by the set-up, so that the true result further down can only come from
    // SetLibraryText.
    m_project->GetLangChange().TestAndReset(1);

    // The last argument is a language index, not a table number: 1 means table 1001. Number 4000
    // is added there, while English goes on lacking it.
    EXPECT_TRUE(m_project->SetLibraryText(4000, "Ghost", 1));
    EXPECT_EQ(wording(4000, 1), "Ghost");
    EXPECT_EQ(wording(4000, 0), "<missing>");
    EXPECT_TRUE(m_project->GetLangChange().TestAndReset(1));
    EXPECT_TRUE(m_project->SetLibraryTextW(4001, u"Geist", 1));
    EXPECT_EQ(wording(4001, 1), "Geist");
    // The number exists by now, so this call overwrites the wording instead of adding one.
    EXPECT_TRUE(m_project->SetLibraryText(4000, "Spuk", 1));
    EXPECT_EQ(wording(4000, 1), "Spuk");

    // System languages have their own tables and indexes. Index 0 here is not the user language at
    // index 0, so table 1000 must not receive number 4002.
    EXPECT_TRUE(m_project->SetSystemLibraryText(4002, "Spook", 0));
    EXPECT_TRUE(m_project->SetSystemLibraryTextW(4003, u"Phantom", 0));
    std::string text;
    std::u16string wide;
    bool isUnicode = false;
    EXPECT_TRUE(m_project->GetSystemLibraryText(4002, text, wide, isUnicode, 0));
    EXPECT_EQ(text, "Spook");
    EXPECT_TRUE(m_project->GetSystemLibraryText(4003, text, wide, isUnicode, 0));
    EXPECT_EQ(text, "Phantom");
    EXPECT_EQ(library().FindTable(1000)->FindText(4002), nullptr);

    // A table that does not exist stores nothing.
    EXPECT_FALSE(m_project->SetLibraryText(4000, "Ghost", 7));
    EXPECT_FALSE(m_project->SetSystemLibraryText(4000, "Ghost", 7));
}

TEST_F(LanguageTest, TablesCopyTheirTextsWithTheSameReferences)
{
    DTextLibraryTable& messages = messageTable(5, {"Start"});
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // The count is taken after the conversion and compared again at the end, which would expose a
    // copy that registers its texts anew.
    const int32_t texts = m_project->GetTextTable(0)->GetCount();
    const uint32_t start = messageText(messages, 1).text.GetValue().GetLibraryIndex();

    DTextLibraryTable copy;
    copy.CopyFrom(messages);
    // Another number is needed so that the library makes a second table and does not find the
    // original under 5.
    copy.no.SetValue(6);
    DTextLibraryTable* added = library().GetOrCreateTable(copy);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(messageText(*added, 1).text.GetValue().GetLibraryIndex(), start);
    DTextLibraryText received;
    received.SetNumber(9);
    // In stored form "@" followed by a number is a reference to that library text, so with start
    // at 3 the string would be "@3". It must be taken as a reference and not become a text of its
    // own.
    received.text.SetStoredText("@" + std::to_string(start));
    EXPECT_EQ(added->GetOrCreateText(received)->text.GetValue().GetLibraryIndex(), start);
    // Structural copies made no library texts of their own.
    EXPECT_EQ(m_project->GetTextTable(0)->GetCount(), texts);
}

// Covers the refusals of AddSystemLanguage: -3 when no user language has the name, -4 when there
// is no table to copy from, and -1 when the system language already exists. A success returns the
// index, as for user languages.
TEST_F(LanguageTest, SystemLanguageNeedsAUserLanguageOfItsName)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetTextTable(0);
    m_scripted.ClearAsked();
    EXPECT_EQ(m_project->AddSystemLanguage(english, "Klingon"), -3);
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, "Cannot create system language Klingon without corresponding user language.");
    EXPECT_EQ(m_project->AddSystemLanguage(nullptr, "English"), -4);
    EXPECT_EQ(m_project->GetSystemLanguageCount(), 0);

    EXPECT_EQ(m_project->AddSystemLanguage(english, "English"), 0);
    EXPECT_EQ(m_project->AddSystemLanguage(english, "English"), -1);
    // System language tables are numbered from 1200 by index, apart from the user languages that
    // start at 1000.
    ASSERT_NE(library().FindTable(1200), nullptr);
    EXPECT_TRUE(library().FindTable(1200)->IsLanguageTable());
}

TEST_F(LanguageTest, SystemLanguageTakesTheUnicodeFormOfItsUserLanguage)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t text = m_project->AddLibraryText("Hi", false);
    DTextLibraryTable* english = m_project->GetTextTable(0);
    // The copy is filled before English becomes Unicode. The new system language is made from this
    // older copy, and still has to follow the form English has at that moment.
    DTextLibraryTable copy(true);
    copy.CopyFrom(*english);
    english->SetUnicode(true);
    ASSERT_EQ(m_project->AddSystemLanguage(&copy, "English"), 0);
    DTextLibraryTable* system = library().FindTable(1200);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsUnicode());
    // The entry keeps its number across the copy, and its wording must now be found in the wide
    // text.
    auto* entry = dynamic_cast<DTextLibraryTextLang*>(system->FindText(uint32_t(text)));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textW.GetWideText(), u"Hi");
}

TEST_F(LanguageTest, PerLanguageSettingsRefuseBadTablesAndValues)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetTextTable(0);
    DTextLibraryTable outside(true);
    // Indexes run from 0 to 9, so table 1010 would be index 10, one past the last language.
    outside.no.SetValue(1010);
    DTextLibraryTable message;
    message.no.SetValue(5);

    EXPECT_FALSE(settings().SetSystemLanguage(english, 20));
    EXPECT_FALSE(settings().SetSystemLanguage(&outside, 3));
    EXPECT_FALSE(settings().SetSystemLanguage(nullptr, 3));
    // The three refused calls must leave the whole array at 0.
    for (const auto& field : settings().sysLang)
        EXPECT_EQ(field.GetValue(), 0u);
    EXPECT_TRUE(settings().SetSystemLanguage(english, 3));
    // Preset to the opposite of the expected value, so the check passes only if the call sets it.
    bool builtIn = false;
    EXPECT_EQ(settings().GetSystemLanguage(english, builtIn), 3);
    EXPECT_TRUE(builtIn);

    // Below table 1000 there is no language: the arrays are never indexed negatively.
    EXPECT_EQ(DSetupMultiLanguage::GetLanguageIndex(&message), -1);
    EXPECT_EQ(DSetupMultiLanguage::GetLanguageIndex(nullptr), -1);
    EXPECT_EQ(DSetupMultiLanguage::GetLanguageIndex(&outside), -1);
    // The two bad tables give different results here: 0 for a table that is no language, -1 for
    // null.
    EXPECT_EQ(settings().GetCharSet(&message), 0);
    EXPECT_EQ(settings().GetCharSet(nullptr), -1);
    EXPECT_EQ(settings().GetCharSetText(&message), "");
    EXPECT_EQ(settings().GetFontField(&message), nullptr);
    EXPECT_EQ(settings().SetCharSetText(english, "Greek"), 0);
    EXPECT_EQ(settings().GetCharSetText(english), "Greek");
}

// The multi-language settings were missing from the settings print-out.
TEST_F(LanguageTest, MultiLanguageSettingsPrintEveryFieldWithItsIndex)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // Only the entry of language 0 is changed, so the print-out must show Greek at index 0 and the
    // untouched setting at index 1.
    ASSERT_EQ(settings().SetCharSetText(m_project->GetTextTable(0), "Greek"), 0);
    const std::vector<std::string> lines = PrintedLines(settings());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "---");
    EXPECT_EQ(lines[1], "Multi language");
    // Index 9 is the last of the ten languages; finding it shows that the print-out goes to the
    // end of the array. The label is matched exactly as it is printed.
    for (const char* line : {"\tCharSet[0]\t: Greek", "\tCharSet[1]\t: Swedish", "\tSystenLangFont[9]\t: 8x16"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_TRUE(StopsWhenThePageIsFull(settings(), 3));
}

// A value of 10 or more stands for a user-defined system language, at index value minus 10.
// Choosing one that does not exist yet asks the user first, and a Cancel must leave both the
// library and the setting alone.
TEST_F(LanguageTest, UserDefinedSystemLanguageIsCreatedOnlyWhenTheUserAgrees)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DTextLibraryTable* english = m_project->GetTextTable(0);
    m_scripted.Script(UserPrompt::Answer::Cancel);
    EXPECT_FALSE(settings().SetSystemLanguage(english, 10));
    EXPECT_EQ(library().FindTable(1200), nullptr);
    EXPECT_EQ(settings().sysLang[0].GetValue(), 0u);

    m_scripted.Script(UserPrompt::Answer::Ok);
    EXPECT_TRUE(settings().SetSystemLanguage(english, 10));
    EXPECT_NE(library().FindTable(1200), nullptr);
    bool builtIn = true;
    // The stored 10 comes back as index 0 with builtIn false, whereas a built-in language comes
    // back as its own value.
    EXPECT_EQ(settings().GetSystemLanguage(english, builtIn), 0);
    EXPECT_FALSE(builtIn);
}

TEST_F(LanguageTest, ModelOfAnotherVersionDropsTheUserDefinedSystemLanguages)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(0), "English"), 0);
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(1), "Deutsch"), 1);
    // 10 and 11 refer to the user-defined system languages at index 0 and 1, which were added just
    // above as tables 1200 and 1201.
    settings().sysLang[0].SetValue(10);
    settings().sysLang[1].SetValue(11);
    std::unique_ptr<Terminal> older = TerminalCatalogue::CreateTerminal(kTaviro70_200);
    // The case means something only if the two models differ in version. Making one side a
    // std::string compares the characters and not two pointers.
    ASSERT_NE(std::string(older->GetVersionText()), m_project->GetTerminal()->GetVersionText());
    // Declared after the older terminal, so the scope that refers to it ends before the terminal
    // is destroyed.
    PreviousDriverAndTerminalScope previous(nullptr, older.get());

    // The test run warns once and reports no change.
    m_scripted.ClearAsked();
    // With false the call only tries the change: it asks its question but keeps both languages.
    // The call with true then removes the tables and also sets the fields back to 0, so that none
    // refers to a table that is gone.
    EXPECT_FALSE(settings().OnTerminalChange(false));
    EXPECT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_project->GetSystemLanguageCount(), 2);

    EXPECT_TRUE(settings().OnTerminalChange(true));
    EXPECT_EQ(m_project->GetSystemLanguageCount(), 0);
    EXPECT_EQ(library().FindTable(1200), nullptr);
    EXPECT_EQ(library().FindTable(1201), nullptr);
    EXPECT_EQ(settings().sysLang[0].GetValue(), 0u);
    EXPECT_EQ(settings().sysLang[1].GetValue(), 0u);
}

TEST_F(LanguageTest, LanguageChangeFlagsAreClearedByTheirTest)
{
    CLangChange change;
    // Flags 0 and 1 start out set, so the first test of each reports a change, while asking for 2
    // reports none.
    EXPECT_TRUE(change.TestAndReset(0));
    EXPECT_TRUE(change.TestAndReset(1));
    EXPECT_FALSE(change.TestAndReset(1));
    EXPECT_FALSE(change.TestAndReset(2));
    // SetChanged(2) raises both flags at once, as the two tests after it show.
    change.SetChanged(2);
    EXPECT_TRUE(change.TestAndReset(0));
    EXPECT_TRUE(change.TestAndReset(1));
}

} // namespace
} // namespace td::test
