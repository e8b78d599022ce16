// The texts of all languages exported to a delimited text file and imported back, as a
// translator's round trip goes, on a project with a message library in two languages.

#include "LanguageFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryText.h"
#include "platform/Files.h"
#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "project/LanguageTextFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace td::test {
namespace {

class LanguageTextFiles : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The model's alarm screen labels would enter the library with the first language;
        // the rows below count only this fixture's texts.
        DBlock* alarms = GetBlockContainer()->FindBlock(m_project->GetTerminal()->GetSystemBlockNo0());
        ASSERT_NE(alarms, nullptr);
        DKeyField& labels = alarms->GetKeyField();
        for (size_t n = 0; n < labels.lower.size(); ++n) {
            labels.upper[n].SetTextString("", false);
            labels.lower[n].SetTextString("", false);
        }
        DTextLibraryTable& messages = messageTable(5, {"Start", "Stop"});
        ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
        m_start = int32_t(messageText(messages, 1).text.GetValue().GetLibraryIndex());
        m_stop = int32_t(messageText(messages, 2).text.GetValue().GetLibraryIndex());
        ASSERT_TRUE(m_project->SetLibraryText(m_start, "Anfang \x84", 1));
        ASSERT_TRUE(m_project->SetLibraryText(m_stop, "Halt", 1));
        m_scripted.ClearAsked();
    }

    LanguageTextFile file(LanguageTextEncoding encoding, char separator = '\t') const
    {
        return {1, (m_temp / "texts.txt").string(), encoding, separator};
    }
    std::string bytes() const { return ReadWholeFile(m_temp / "texts.txt").value_or("<missing>"); }
    void put(const std::string& content) const { std::ofstream(m_temp / "texts.txt", std::ios::binary) << content; }
    std::vector<std::string> asked() const
    {
        std::vector<std::string> texts;
        for (const auto& question : m_scripted.Asked())
            texts.push_back(question.text);
        return texts;
    }

    // The data lines of texts 0 to 3 (the fixture's library holds an empty text 0, its
    // two messages as 1 and 2, and a default text 3) in one or two languages.
    static std::string rows(const std::vector<std::string>& first, const std::vector<std::string>& second = {},
                            char separator = '\t')
    {
        std::string lines;
        for (size_t n = 0; n < first.size(); ++n) {
            lines += std::to_string(n) + separator + "\"" + first[n] + "\"" + separator;
            if (!second.empty())
                lines += "\"" + second[n] + "\"" + separator;
            lines += "\r\n";
        }
        return lines;
    }

    // The bytes of a UTF-16 file of the same characters as the 8-bit text.
    static std::string unicodeFileOf(const std::string& ansi)
    {
        std::string wide = "\xff\xfe";
        for (const char c : ansi) {
            wide += c;
            wide += '\0';
        }
        return wide;
    }

    // Exports, changes text 2 of the second language and text 1 of the first, and imports
    // the file again with All.
    void exportChangeAndImport(LanguageTextEncoding encoding, char separator)
    {
        ASSERT_TRUE(ExportLanguageTexts(*m_project, file(encoding, separator)));
        ASSERT_TRUE(m_project->SetLibraryText(m_start, "changed", 1));
        ASSERT_TRUE(m_project->SetLibraryText(m_stop, "changed", 0));
        m_scripted.ClearAsked();
        m_scripted.Script(UserPrompt::Answer::All);
        EXPECT_TRUE(ImportLanguageTexts(*m_project, file(encoding, separator)));
    }

    int32_t m_start = 0;
    int32_t m_stop = 0;
};

TEST_F(LanguageTextFiles, ExportWritesEveryLanguageInEachEncodingAndSeparator)
{
    const int32_t current = m_project->GetCurrentLanguageIndex();
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(bytes(), "\"Index\"\t\"English\"\t\"Deutsch\"\t\r\n" + rows({"", "Stop", "Start", "DEFAULT"},
                                                                       {"", "Halt", "Anfang \xe4", "DEFAULT"}));
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Oem, ';')));
    EXPECT_EQ(bytes(), "\"Index\";\"English\";\"Deutsch\";\r\n" +
                           rows({"", "Stop", "Start", "DEFAULT"}, {"", "Halt", "Anfang \x84", "DEFAULT"}, ';'));
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Unicode, ',')));
    const std::string ansi = "\"Index\",\"English\",\"Deutsch\",\r\n" +
                             rows({"", "Stop", "Start", "DEFAULT"}, {"", "Halt", "Anfang \xe4", "DEFAULT"}, ',');
    std::string expected = "\xff\xfe";
    for (const char c : ansi) {
        expected += c;
        expected += '\0';
    }
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(m_project->GetCurrentLanguageIndex(), current) << "the current language stays";
}

// The rows follow the numbers of the first language, even where it holds fewer than the
// current one. Without the mend the export never ended.
TEST_F(LanguageTextFiles, ExportRowsFollowTheFirstLanguage)
{
    ASSERT_TRUE(m_project->GetTextTable(0)->RemoveText(3));
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(bytes(), "\"Index\"\t\"English\"\t\"Deutsch\"\t\r\n" +
                           rows({"", "Stop", "Start"}, {"", "Halt", "Anfang \xe4"}));
}

// The import's questions and their caption are the string table's texts under their
// numbers, with the language name in place, so that a language file translates them.
TEST_F(LanguageTextFiles, ALanguageFileTranslatesTheImportQuestions)
{
    put("\"Index\"\t\"English\"\t\"Norsk\"\t\r\n" + rows({"", "Stop", "Start", "DEFAULT"}, {"", "Stans", "Start", "DEFAULT"}));
    const std::filesystem::path language = m_temp / "langnor.lng";
    std::ofstream(language) << "[Version]\nFileVersion=3.1.7.2\n[Strings]\n30192=Oppdatere spr\xe5ket \"%s\"?\n"
                               "30193=Lage spr\xe5ket \"%s\"?\n729=Innlesing\n";
    const auto previous = SetResourceModule(LanguageFile::Load(language));
    m_scripted.Script(UserPrompt::Answer::Yes);
    m_scripted.Script(UserPrompt::Answer::No);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    SetResourceModule(previous);
    EXPECT_EQ(asked(), (std::vector<std::string>{"Oppdatere spr\xe5ket \"English\"?", "Lage spr\xe5ket \"Norsk\"?",
                                                 "\"English\": 4 rows taken."}));
    for (const auto& question : m_scripted.Asked())
        EXPECT_EQ(question.caption, "Innlesing");
}

// Importing an unchanged export asks twice and changes nothing.
TEST_F(LanguageTextFiles, ReimportingAnExportChangesNothing)
{
    for (const LanguageTextEncoding encoding :
         {LanguageTextEncoding::Ansi, LanguageTextEncoding::Oem, LanguageTextEncoding::Unicode}) {
        ASSERT_TRUE(ExportLanguageTexts(*m_project, file(encoding)));
        const std::string exported = bytes();
        m_scripted.ClearAsked();
        m_scripted.Script(UserPrompt::Answer::Yes);
        m_scripted.Script(UserPrompt::Answer::Yes);
        EXPECT_TRUE(ImportLanguageTexts(*m_project, file(encoding)));
        std::vector<std::string> expected = {"Update language \"English\" ?", "Update language \"Deutsch\" ?"};
        if (encoding == LanguageTextEncoding::Unicode) {
            // Each column of a Unicode file read into an 8-bit language warns first.
            const std::string warning = "WARNING! If language contains characters that do not exist in ANSI code page "
                                        "they will be converted to system default.";
            expected = {expected[0], warning, expected[1], warning};
        }
        expected.push_back("\"English\": 4 rows taken.\n\"Deutsch\": 4 rows taken.");
        EXPECT_EQ(asked(), expected);
        EXPECT_EQ(wording(m_start, 1), "Anfang \x84");
        ASSERT_TRUE(ExportLanguageTexts(*m_project, file(encoding)));
        EXPECT_EQ(bytes(), exported);
    }
}

TEST_F(LanguageTextFiles, ImportedColumnsUpdateCreateOrStop)
{
    ASSERT_EQ(m_stop, 1);
    ASSERT_EQ(m_start, 2);
    // Updated with All; of two lines with one number the first counts, comment lines are
    // passed over.
    put("// translated\r\n\"Index\"\t\"Deutsch\"\t\r\n" + rows({"", "Aus", "Los", "Vorgabe"}) +
        "// note\r\n2\t\"Nein\"\t\r\n");
    m_scripted.Script(UserPrompt::Answer::All);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked().back(), "\"Deutsch\": 4 rows taken.\nLine 8 skipped: text number 2 was read before.");
    EXPECT_EQ(wording(m_start, 1), "Los");
    EXPECT_EQ(wording(m_stop, 1), "Aus");

    // A column with a row too few stops the import and leaves its language alone.
    m_scripted.ClearAsked();
    put("\"Index\"\t\"English\"\t\"Deutsch\"\t\r\n" + rows({"", "Go", "Halt"}, {"", "A", "B"}));
    m_scripted.Script(UserPrompt::Answer::Yes);
    EXPECT_FALSE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"Update language \"English\" ?",
                                                 "Import interrupted due too different number of rows.\nChoosen language "
                                                 "contains:\t4\nImported language contains:\t3"}));
    EXPECT_EQ(wording(m_start, 0), "Start");
    EXPECT_EQ(wording(m_start, 1), "Los");

    // An unknown name makes a new language of the column; its name, ANSI in the file, is
    // kept in OEM bytes like every language name (it was once converted twice).
    m_scripted.ClearAsked();
    put("\"Index\"\t\"English\"\t\"Fran\xe7" "ais\"\t\r\n" +
        rows({"", "Stop", "Start", "DEFAULT"}, {"", "Arr\xeat", "D\xe9marrer", "D\xe9" "faut"}));
    m_scripted.Script(UserPrompt::Answer::No);
    m_scripted.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"Update language \"English\" ?",
                                                 "Create new language \"Fran\xe7" "ais\" ?",
                                                 "\"Fran\xe7" "ais\": 4 rows taken."}));
    ASSERT_EQ(m_project->GetTextTableCount(), 3);
    EXPECT_EQ(m_project->GetTextTable(2)->descr.Get(), "Fran\x87" "ais");
    EXPECT_EQ(wording(m_start, 2), "D\x82marrer");
    EXPECT_EQ(wording(m_stop, 2), "Arr\x88t");
    // The same file again finds the language it made.
    m_scripted.ClearAsked();
    m_scripted.Script(UserPrompt::Answer::No);
    m_scripted.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(),
              (std::vector<std::string>{"Update language \"English\" ?", "Update language \"Fran\xe7" "ais\" ?"}));
}

// The import reads an empty cell as an empty text and a number as atol reads it, and says
// at its end which texts it emptied and which numbers it read from text that is not wholly
// a number. Without the mend a translator's missing cell emptied a text a user could not
// find again, told only as "4 rows taken".
TEST_F(LanguageTextFiles, TheImportTellsTheTextsItEmptiedAndTheNumbersReadFromOtherText)
{
    ASSERT_EQ(m_stop, 1);
    ASSERT_EQ(m_start, 2);
    put("\"Index\"\t\"English\"\t\"Deutsch\"\t\r\n"
        "0\t\"\"\t\"\"\t\r\n"
        "1.0\t\"Stop\"\t\"Halt\"\t\r\n"
        " 2 \t\"Go\"\t\"\"\t\r\n"
        "3x\t\"DEFAULT\"\t\r\n");
    m_scripted.Script(UserPrompt::Answer::All);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked().back(), "\"English\": 4 rows taken.\n"
                              "Line 3: text number 1 read from \"1.0\".\n"
                              "Line 5: text number 3 read from \"3x\".\n"
                              "\"Deutsch\": 4 rows taken.\n"
                              "Line 3: text number 1 read from \"1.0\".\n"
                              "Line 4: text number 2 emptied.\n"
                              "Line 5: text number 3 read from \"3x\".\n"
                              "Line 5: text number 3 emptied.");
    EXPECT_EQ(wording(m_stop, 0), "Stop");
    EXPECT_EQ(wording(m_start, 0), "Go");
    EXPECT_EQ(wording(3, 0), "DEFAULT");
    EXPECT_EQ(wording(m_stop, 1), "Halt");
    EXPECT_EQ(wording(m_start, 1), "");
    EXPECT_EQ(wording(3, 1), "");
}

// A language name outside ASCII is compared in the project's own (OEM) form whatever the
// file's encoding: the project's own export finds its languages again.
TEST_F(LanguageTextFiles, ALanguageNamedOutsideAsciiIsFoundAgainInEveryEncoding)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Fran\x87" "ais"), 2);
    for (const LanguageTextEncoding encoding :
         {LanguageTextEncoding::Oem, LanguageTextEncoding::Ansi, LanguageTextEncoding::Unicode}) {
        SCOPED_TRACE(int(encoding));
        ASSERT_TRUE(ExportLanguageTexts(*m_project, file(encoding)));
        m_scripted.ClearAsked();
        m_scripted.Script(UserPrompt::Answer::All);
        EXPECT_TRUE(ImportLanguageTexts(*m_project, file(encoding)));
        EXPECT_EQ(m_project->GetTextTableCount(), 3);
        EXPECT_EQ(m_project->GetTextTable(2)->descr.Get(), "Fran\x87" "ais");
        EXPECT_EQ(asked().size(), encoding == LanguageTextEncoding::Unicode ? 5u : 2u);
    }
}

// Texts holding the separator or quotes come back whole in every separator and encoding.
TEST_F(LanguageTextFiles, TextsWithSeparatorsAndQuotesRoundTrip)
{
    const std::string texts[] = {"Anfang \x84 jetzt", "Halt, sofort; \"bitte\"", "\"", "a\t\"\"b\" c", " ,;"};
    for (const LanguageTextEncoding encoding :
         {LanguageTextEncoding::Oem, LanguageTextEncoding::Ansi, LanguageTextEncoding::Unicode}) {
        for (const char separator : {'\t', ' ', ',', ';'}) {
            for (const std::string& text : texts) {
                if (text.find('\t') != std::string::npos && separator == '\t')
                    continue;
                SCOPED_TRACE(std::string(1, separator) + " " + text + " " + std::to_string(int(encoding)));
                ASSERT_TRUE(m_project->SetLibraryText(m_start, text, 1));
                exportChangeAndImport(encoding, separator);
                EXPECT_EQ(wording(m_start, 1), text);
                EXPECT_EQ(wording(m_stop, 0), "Stop");
            }
        }
    }
    // An older file without quotes reads as it always did.
    put("Index;English;Deutsch;\r\n0;;;\r\n1;Aus;Weg;\r\n2;An;Los;\r\n3;DEFAULT;Vorgabe;\r\n");
    m_scripted.Script(UserPrompt::Answer::All);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi, ';')));
    EXPECT_EQ(wording(m_start, 1), "Los");
    EXPECT_EQ(wording(m_stop, 0), "Aus");
}

// Texts holding line feeds and carriage returns, next to quotes and separators, come back
// whole in both languages, in every separator and encoding. Without the mend a line feed
// was written bare and cut its row on import: the rest of the text, and the other
// language's text of that number, were lost.
TEST_F(LanguageTextFiles, TextsWithLineBreaksRoundTripInBothLanguages)
{
    const std::pair<std::string, std::string> texts[] = {
        {"\n", "T"},
        {"Zeile 1\nZeile 2", "Line 1\r\nLine 2"},
        {"Ende\r", "\rAnfang"},
        {"\"\n", "\n\""},
        {"a\",\nb", "x\";\r\n\"y"},
        {"\"\"\n\n\"", "a\tb\n\t"},
        {"// kein Kommentar\n//", "\n\n"},
    };
    for (const LanguageTextEncoding encoding :
         {LanguageTextEncoding::Oem, LanguageTextEncoding::Ansi, LanguageTextEncoding::Unicode}) {
        for (const char separator : {'\t', ' ', ',', ';'}) {
            for (const auto& [german, english] : texts) {
                SCOPED_TRACE(std::string(1, separator) + " " + german + " " + std::to_string(int(encoding)));
                ASSERT_TRUE(m_project->SetLibraryText(m_start, german, 1));
                ASSERT_TRUE(m_project->SetLibraryText(m_stop, english, 0));
                exportChangeAndImport(encoding, separator);
                EXPECT_EQ(wording(m_start, 1), german);
                EXPECT_EQ(wording(m_stop, 0), english);
                EXPECT_EQ(wording(m_start, 0), "Start");
                EXPECT_EQ(wording(m_stop, 1), "Halt");
            }
        }
    }
}

// A file as the other program writes it: every text between quotes as it is, quotes and
// line breaks included, in an 8-bit and a UTF-16 file. A field ends at the next separator
// or the line's end, one pair of enclosing quotes removed: a line break in a text ends its
// row, and the line after it is a row of its own (its number, "Zeile 2", reads as 0, read
// before). Without the mend the quote in Press "OK" opened a text that ran on into the
// next rows, and later a quoted text ran on over line ends until a quote stood before a
// separator.
TEST_F(LanguageTextFiles, TextsWrittenUnescapedReadAsWritten)
{
    const std::string ansi =
        ReadWholeFile(std::filesystem::path(TD_TEST_DATA_DIR) / "lists/texts-of-the-original.txt").value_or("");
    ASSERT_FALSE(ansi.empty());
    const std::string wide = unicodeFileOf(ansi);
    for (const auto& [content, encoding] :
         {std::pair{ansi, LanguageTextEncoding::Ansi}, std::pair{wide, LanguageTextEncoding::Unicode}}) {
        SCOPED_TRACE(int(encoding));
        put(content);
        m_scripted.ClearAsked();
        m_scripted.Script(UserPrompt::Answer::All);
        EXPECT_TRUE(ImportLanguageTexts(*m_project, file(encoding)));
        ASSERT_FALSE(asked().empty());
        EXPECT_EQ(asked().front(), "Update language \"English\" ?");
        EXPECT_EQ(asked().back(), "\"English\": 4 rows taken.\nLine 5 skipped: text number Zeile 2\" was read before.\n"
                                  "\"Deutsch\": 4 rows taken.\nLine 5 skipped: text number Zeile 2\" was read before.");
        EXPECT_EQ(wording(1, 0), "Press \"OK\"");
        EXPECT_EQ(wording(1, 1), "a\"\"b");
        EXPECT_EQ(wording(2, 0), "\"");
        EXPECT_EQ(wording(2, 1), "\"Zeile 1");
        EXPECT_EQ(wording(3, 0), "say \"hi\" now");
        EXPECT_EQ(wording(3, 1), "Vorgabe");
    }

    // The export writes such texts the same way, so that the other program reads them; a
    // text that form cannot carry is written escaped, its quote opening a line of its own.
    ASSERT_TRUE(m_project->SetLibraryText(3, "a\",\nb", 1));
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi, ',')));
    EXPECT_EQ(bytes(), "\"Index\",\"English\",\"Deutsch\",\r\n0,\"\",\"\",\r\n1,\"Press \"OK\"\",\"a\"\"b\",\r\n"
                       "2,\"\"\",\"\"Zeile 1\",\r\n3,\"say \"hi\" now\",\"\r\na\"\",\r\nb\",\r\n");
}

// Each row of a file the other program wrote is read as that program reads it, and the
// import ends saying how many rows each language took and which it skipped. Without the
// mend a quote left open took in the texts after it (German text 2 became "Los<TAB>"Go and
// English text 2 empty), a number "3x" was dropped so that the import stopped on the
// row count, and a number the language lacks stopped it.
TEST_F(LanguageTextFiles, RowsReadAsTheOtherProgramWritesThemAndTheSkippedAreNamed)
{
    put("\"Index\"\t\"Deutsch\"\t\"English\"\t\r\n0\t\"\"\t\"\"\t\r\n1\t\"Aus\"\t\"Off\"\t\r\n"
        "2\t\"Los\t\"Go\"\t\r\n3x\t\"Vorgabe\"\t\"Default\"\t\r\n1\t\"Nein\"\t\"No\"\t\r\n");
    m_scripted.Script(UserPrompt::Answer::All);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{
                           "Update language \"Deutsch\" ?",
                           "\"Deutsch\": 4 rows taken.\nLine 5: text number 3 read from \"3x\".\n"
                           "Line 6 skipped: text number 1 was read before.\n"
                           "\"English\": 4 rows taken.\nLine 5: text number 3 read from \"3x\".\n"
                           "Line 6 skipped: text number 1 was read before."}));
    EXPECT_EQ(wording(m_stop, 1), "Aus");
    EXPECT_EQ(wording(m_start, 1), "\"Los");
    EXPECT_EQ(wording(3, 1), "Vorgabe");
    EXPECT_EQ(wording(m_stop, 0), "Off");
    EXPECT_EQ(wording(m_start, 0), "Go");
    EXPECT_EQ(wording(3, 0), "Default");

    // A number the language lacks ("-1") is skipped, and the language keeps its text of
    // the number no row gave; a quote that opens at a line's end and never closes is no
    // escaped text but the text of its own line.
    const std::string ansi = "\"Index\",\"English\",\r\n// translated\r\n0,\"\",\r\n2,\"Begin\",\r\n\r\n"
                             "-1,\"Minus\",\r\n3,\"\n";
    for (const auto& [content, encoding] :
         {std::pair{unicodeFileOf(ansi), LanguageTextEncoding::Unicode}, std::pair{ansi, LanguageTextEncoding::Ansi}}) {
        SCOPED_TRACE(int(encoding));
        ASSERT_TRUE(m_project->SetLibraryText(m_stop, "Stop", 0));
        put(content);
        m_scripted.ClearAsked();
        m_scripted.Script(UserPrompt::Answer::All);
        EXPECT_TRUE(ImportLanguageTexts(*m_project, file(encoding, ',')));
        EXPECT_EQ(asked().back(), "\"English\": 3 rows taken.\nLine 6 skipped: \"English\" has no text number -1.");
        EXPECT_EQ(wording(m_start, 0), "Begin");
        EXPECT_EQ(wording(m_stop, 0), "Stop");
        EXPECT_EQ(wording(3, 0), "\"");
        EXPECT_EQ(m_project->GetTextTable(0)->GetCount(), 4);
        EXPECT_EQ(m_project->GetTextTable(0)->FindText(uint32_t(-1)), nullptr);
    }
}

// A mistyped text number skips its row and names it; the language keeps its text of the
// number no row gave. (It once stopped the import, and before that replaced the text.)
TEST_F(LanguageTextFiles, AMistypedTextNumberIsSkippedAndNamed)
{
    put("\"Index\"\t\"Deutsch\"\t\r\n0\t\"\"\t\r\n1\t\"Aus\"\t\r\n2\t\"Los\"\t\r\n9\t\"Vorgabe\"\t\r\n");
    m_scripted.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"Update language \"Deutsch\" ?",
                                                 "\"Deutsch\": 3 rows taken.\nLine 5 skipped: \"Deutsch\" has no text "
                                                 "number 9."}));
    EXPECT_EQ(wording(m_start, 1), "Los");
    EXPECT_EQ(wording(m_stop, 1), "Aus");
    EXPECT_EQ(wording(3, 1), "DEFAULT");
    EXPECT_EQ(m_project->GetTextTable(1)->FindText(9), nullptr);

    // The next export imports back whole.
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    m_scripted.ClearAsked();
    m_scripted.Script(UserPrompt::Answer::All);
    EXPECT_TRUE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"Update language \"English\" ?",
                                                 "\"English\": 4 rows taken.\n\"Deutsch\": 4 rows taken."}));
}

TEST_F(LanguageTextFiles, MismatchedEncodingsAndDamagedFilesChangeNothing)
{
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Unicode)));
    EXPECT_FALSE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"File is in unicode but you selected OEM/ANSI."}));
    ASSERT_TRUE(ExportLanguageTexts(*m_project, file(LanguageTextEncoding::Ansi)));
    m_scripted.ClearAsked();
    EXPECT_FALSE(ImportLanguageTexts(*m_project, file(LanguageTextEncoding::Unicode)));
    EXPECT_EQ(asked(), (std::vector<std::string>{"File is in OEM/ANSI but you selected unicode."}));

    const std::string damaged[] = {"\"Index\"\t\"Eng", std::string("\0\x01\xfe\x00\xff", 5) + std::string(300, '\xfe'), "",
                                   "\xff\xfe\"\0I\0"};
    for (const std::string& content : damaged) {
        put(content);
        for (const LanguageTextEncoding encoding : {LanguageTextEncoding::Ansi, LanguageTextEncoding::Unicode}) {
            m_scripted.ClearAsked();
            for (int n = 0; n < 3; ++n)
                m_scripted.Script(UserPrompt::Answer::No);
            ImportLanguageTexts(*m_project, file(encoding));
            EXPECT_EQ(wording(m_start, 0), "Start");
            EXPECT_EQ(m_project->GetTextTableCount(), 2);
        }
    }
    m_scripted.ClearAsked();
    EXPECT_FALSE(ImportLanguageTexts(*m_project, {1, (m_temp / "none.txt").string(), LanguageTextEncoding::Ansi, '\t'}));
    EXPECT_EQ(asked(), (std::vector<std::string>{"Could not open file."}));
}

} // namespace
} // namespace td::test
