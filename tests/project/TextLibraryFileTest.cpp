// The text library in project files: text lines, Unicode texts, the order of tables,
// whole projects with languages saved and opened again, and the library's own rules.

#include "LanguageFixture.h"

#include "core/TextArchive.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"

#include <fstream>

namespace td::test {
namespace {

// Writes library texts, tables and whole projects out and reads them back, comparing both the
// written lines and the restored objects. For single objects exportedFields and importFields are
// the two halves of a round trip through an archive in memory, and linesWith picks out the lines
// of one key. The project test goes through files instead: it writes, opens, compares, writes
// again and compares the bytes. The table tests work on the library of the fixture's project or on
// tables of their own.
std::string exportedFields(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    object.ExportFields(archive);
    return archive.GetWrittenText();
}

// The lines of text that begin with key.
std::vector<std::string> linesWith(const std::string& text, const std::string& key)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed counts as well: end becomes the text's size, and start
        // then passes it and ends the loop.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // Compares behind the indentation. rfind from position 0 can match at the start alone, so
        // \"Text=\" does not pick up a \"TextW=\" line. The first test skips blank lines, for
        // which substr would be given npos and throw.
        if (line.find_first_not_of(' ') != std::string::npos && line.substr(line.find_first_not_of(' ')).rfind(key, 0) == 0)
            lines.push_back(line.substr(line.find_first_not_of(' ')));
        start = end + 1;
    }
    return lines;
}

// Hands the object one line at a time. A long text arrives as several Text= lines, which the
// object has to join and not overwrite.
template <class Text>
void importFields(Text& text, const std::string& lines)
{
    TextArchive archive;
    archive.OpenMemoryRead(lines);
    while (archive.NextLine())
        text.ImportField(archive);
}

TEST_F(LanguageTest, TextLinesAreCutEscapedAndReadBackWhole)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line takes 49 characters of text, so 120 are cut into 49, 49 and 22. An empty text writes
    // no line. Quotes, backslashes and line ends are escaped.
    const Case cases[] = {
        {"", {}},
        {std::string(120, 'a'),
         {"Text=" + std::string(49, 'a'), "Text=" + std::string(49, 'a'), "Text=" + std::string(22, 'a')}},
        {"say \"hi\"\r\\", {"Text=say \\\"hi\\\"\\r\\\\"}},
        // A raw line feed would end the key line and lose the rest of the text.
        {"two\nlines", {"Text=two\\nlines"}},
    };
    for (const Case& c : cases) {
        DTextLibraryTextLang text;
        text.SetNumber(3);
        text.text.SetText(c.text);
        const std::string written = exportedFields(text);
        EXPECT_EQ(linesWith(written, "Text="), c.lines) << c.text;
        DTextLibraryTextLang back;
        importFields(back, written);
        EXPECT_EQ(back.text.Get(), c.text);
        EXPECT_EQ(back.GetNumber(), 3u);

        DTextLibraryText message;
        // Takes the stored form, in which \"@\" and a number refer to a library text. None of the
        // cases begins that way, so each stays the message's own text.
        message.text.SetStoredText(c.text);
        DTextLibraryText messageBack;
        importFields(messageBack, exportedFields(message));
        EXPECT_EQ(messageBack.text.GetValue().GetOwnText(), c.text);
    }
}

TEST_F(LanguageTest, UnicodeTextIsOneTextWLine)
{
    DTextLibraryTextLang text;
    // The flag decides which of the two fields is written: with it set, the entry has a TextW line
    // and no Text line.
    text.uniCode.SetValue(true);
    text.textW.SetWideText(u"AB");
    const std::string written = exportedFields(text);
    // Each unit is four hexadecimal digits and a blank, the last one included: A is 0041 and B is
    // 0042.
    EXPECT_EQ(linesWith(written, "TextW="), std::vector<std::string>{"TextW=0041 0042 "});
    EXPECT_TRUE(linesWith(written, "Text=").empty());
    DTextLibraryTextLang back;
    importFields(back, written);
    EXPECT_TRUE(back.IsUnicode());
    EXPECT_EQ(back.textW.GetWideText(), u"AB");
}

TEST_F(LanguageTest, TablesStayInNumberOrderAndBuiltInTablesAreNotSized)
{
    // Given out of order, so that the sorted list below is the library's doing. Numbers from 1000
    // up are made as language tables, 5 as a message library.
    for (uint32_t number : {1001u, 5u, 1000u, 1150u}) {
        DTextLibraryTable table(number >= 1000);
        table.no.SetValue(number);
        ASSERT_NE(library().GetOrCreateTable(table), nullptr);
    }
    std::vector<uint32_t> order;
    for (int32_t n = 0; n < library().GetCount(); ++n)
        order.push_back(library().GetTableAt(n)->GetNumber());
    EXPECT_EQ(order, (std::vector<uint32_t>{5, 1000, 1001, 1150}));

    // Run before each GetSize, so that the size read covers the text just added.
    library().ComputeSize();
    const int32_t size = library().GetSize();
    DTextLibraryTextLang text;
    text.SetNumber(1);
    text.text.SetText("A long built-in text");
    // Goes into a built-in table, so the size must stay. The same text in table 1000 has to raise
    // it.
    library().FindTable(1150)->AddText(text);
    library().ComputeSize();
    EXPECT_EQ(library().GetSize(), size);
    library().FindTable(1000)->AddText(text);
    library().ComputeSize();
    EXPECT_GT(library().GetSize(), size);
}

TEST_F(LanguageTest, TableRulesForLengthsNamesAndUnicode)
{
    DTextLibraryTable empty(true);
    // A table without texts answers 0.
    EXPECT_EQ(empty.GetMaxTextLength(), 0);

    DTextLibraryTable table(true);
    table.no.SetValue(1003);
    table.descr.SetText("Svenska");
    DTextLibraryTextLang text;
    text.SetNumber(1);
    text.text.SetText("Bl\x86 \x84ng");  // OEM: å, ä
    table.AddText(text);
    // Seven for \"Blå äng\": the blank counts, and each OEM byte is one character.
    EXPECT_EQ(table.GetMaxTextLength(), 7);
    // Fills the wide text from the OEM one: byte 86 becomes U+00E5 and byte 84 becomes U+00E4.
    table.SetUnicode(true);
    auto* entry = dynamic_cast<DTextLibraryTextLang*>(table.FindText(1));
    EXPECT_EQ(entry->textW.GetWideText(), u"Bl\u00e5 \u00e4ng");
    // Changes the field that is not in use, so that switching back is seen to rebuild it from the
    // wide text and not to keep it.
    entry->text.SetText("changed");
    table.SetUnicode(false);
    EXPECT_EQ(entry->text.Get(), "Bl\x86 \x84ng");

    std::string name;
    table.GetTypeDisplayName(name);
    // The number shown is the table number less 1000 for a user language and less 1200 for a
    // system language, so 1003 and 1203 both show 3.
    EXPECT_EQ(name, "User language 3, Svenska");
    table.no.SetValue(1203);
    table.GetTypeDisplayName(name);
    EXPECT_EQ(name, "System language 3, Svenska");
    table.no.SetValue(1105);
    table.GetTypeDisplayName(name);
    EXPECT_EQ(name.rfind("Built in", 0), 0u);
}

TEST_F(LanguageTest, ProjectWithLanguagesOpensEqualAndSavesTheSameBytes)
{
    DTextLibraryTable& messages = messageTable(7, {"Start", "Stop", "Empty \"tank\""});
    DTextLibraryTable& more = messageTable(3, {"Alarm"});
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Russkij"), 2);
    // Read after the languages were added, when the message refers to a library text; the index
    // then serves to translate that text.
    const auto start = int32_t(messageText(messages, 1).text.GetValue().GetLibraryIndex());
    ASSERT_TRUE(m_project->SetLibraryText(start, "Anfang", 1));
    // Switched to Unicode first, as the next line stores a wide text in this table.
    m_project->GetTextTable(2)->SetUnicode(true);
    ASSERT_TRUE(m_project->SetLibraryTextW(start, u"\u0421\u0442\u0430\u0440\u0442", 2));
    // The result follows the language table given, here 1, although this is the first system
    // language of the project.
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(1), "Deutsch"), 1);
    settings().sysLang[1].SetValue(11);
    settings().charSet[1].SetValue(2);
    settings().font[2].SetText("16x16");
    // A text without a reference keeps the empty library text 0 in use.
    DTextLibraryText blank;
    blank.SetNumber(2);
    blank.text.SetStoredText("@0");
    more.GetOrCreateText(blank);
    m_project->SetCurrentLanguage(0, false);

    const auto path = m_temp / "languages.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    const std::string bytes = ReadWholeFile(path).value_or("");
    EXPECT_NE(bytes.find("[SetupMultiLanguage]"), std::string::npos);
    // The number in the keyword is the index into the font settings.
    EXPECT_NE(bytes.find("SystenLangFont_2=16x16"), std::string::npos);
    EXPECT_NE(bytes.find("Text=@"), std::string::npos);
    EXPECT_NE(bytes.find("TextW=0421 0442 0430 0440 0442 "), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    {
        // Makes the opened project current within these braces only; the second write below runs
        // outside them.
        CurrentProjectScope current(reopened.get());
        EXPECT_EQ(reopened->GetTextTableCount(), 3);
        EXPECT_EQ(reopened->GetSystemLanguageCount(), 1);
        EXPECT_TRUE(reopened->IsMultiLanguageOn());
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    }
    const auto again = m_temp / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    // The two fallback texts differ, so two files that could not be read do not pass as equal.
    EXPECT_EQ(ReadWholeFile(again).value_or("<missing>"), bytes);

    // A wording changed in one language makes the projects differ.
    CurrentProjectScope current(reopened.get());
    ASSERT_TRUE(reopened->SetLibraryText(start, "Los", 1));
    EXPECT_FALSE(reopened->IsEqualTo(*m_project));
}

} // namespace
} // namespace td::test
