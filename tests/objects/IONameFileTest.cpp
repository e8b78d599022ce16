// Name files on disk: the program's own name list file written and read back byte for
// byte, the delimited lists of other tools, the PiC variable lists, FPWIN Pro CSV lists,
// UTF-16 files, and the line level of the text library files.

#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/IONameFile.h"
#include "platform/Files.h"
#include "platform/UserPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Checks how name files and text library files are written and read, using real files in a
// temporary folder and comparing exact bytes or flattened list entries. A test usually puts
// literal bytes on disk, sets the delimiter, columns and conversion on an IONameFile, opens it,
// and reads it into a naming container or text table. The line counters are then compared with the
// entries that arrived, so a line dropped without being counted shows up. Message prompts go to a
// scripted prompt for the life of the fixture, which lets the failure test inspect them.
class IONameFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (m_temp / name).string(); }
    // The temporary stream is destroyed at the end of its statement, so the bytes are flushed and
    // the file closed before a caller opens the returned path. Binary mode keeps "\r\n" and high
    // bytes as given. Writing to the same name again replaces the old content, which the loops
    // over cases rely on.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    // An unreadable file yields a visible marker, so it cannot be mistaken for an empty one in a
    // comparison.
    static std::string read(const std::string& file) { return ReadWholeFile(file).value_or("<missing>"); }

    static void add(DIONamingContainer& list, const std::string& name, const std::string& address,
                    const std::string& comment = {})
    {
        DIONaming entry(list.GetController());
        entry.SetIOName(name);
        entry.SetIOAddress(address);
        entry.SetIOComment(comment);
        // A fatal assertion leaves just this helper, not the calling test, and it compiles here
        // because the helper returns void.
        ASSERT_NE(list.AddNew(entry), nullptr);
    }
    // "name=address#comment" of every entry in list order.
    static std::vector<std::string> entries(DIONamingContainer& list)
    {
        std::vector<std::string> seen;
        DContainer::Position position;
        for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position)) {
            // The cast is unchecked, so the list must hold nothing but DIONaming entries.
            const auto* entry = static_cast<const DIONaming*>(child);
            seen.push_back(entry->GetIOName() + "=" + entry->GetIOAddress() + "#" + entry->GetIOComment());
        }
        return seen;
    }

    TempDir m_temp;
    ScriptedUserPrompt m_prompt;
    // Declared after m_prompt so that it is constructed later and destroyed earlier; the reverse
    // order would leave the scope holding a prompt that no longer exists.
    UserPromptScope m_promptScope{m_prompt};
};

TEST_F(IONameFileTest, NameListsExportExactBytesAndReadBackEqual)
{
    DIONamingContainer list(1);
    add(list, "Pump", "D1", "main pump");
    add(list, "Valve \x81", "M7");
    {
        IONameFile file;
        ASSERT_TRUE(file.OpenWrite(path("default.txt")));
        ASSERT_TRUE(file.WriteNameList("Designer", "1.2", list));
        ASSERT_TRUE(file.Close());
    }
    // An entry without a comment still gets the tab before it, and an empty line closes the list.
    EXPECT_EQ(read(path("default.txt")), "// Name file exported from Designer 1.2\r\n"
                                         "// Name\tAddress\tComment\r\n"
                                         "Pump\tD1\tmain pump\r\n"
                                         "Valve \x81\tM7\t\r\n"
                                         "\r\n");
    {
        IONameFile file;
        // Columns count from 1. With 1, 3 and 5 the unused columns 2 and 4 are written as empty
        // fields, which gives the doubled ";;" below.
        file.SetColumns(1, 3, 5);
        file.SetDelimiter(';');
        file.SetOemConversion();
        ASSERT_TRUE(file.OpenWrite(path("spread.txt")));
        ASSERT_TRUE(file.WriteNameList("Designer", "1.2", list));
        ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(read(path("spread.txt")), "// Name file exported from Designer 1.2\r\n"
                                        "// Name;;Address;;Comment\r\n"
                                        "Pump;;D1;;main pump\r\n"
                                        "Valve \xfc;;M7;;\r\n"
                                        "\r\n");

    for (const auto& [name, delimiter, columns] :
         {std::tuple{"default.txt", '\t', std::array{1, 2, 3}}, std::tuple{"spread.txt", ';', std::array{1, 3, 5}}}) {
        IONameFile file;
        file.SetDelimiter(delimiter);
        file.SetColumns(columns[0], columns[1], columns[2]);
        // Reading must use the same conversion as writing: the name byte 0x81 went to disk as 0xFC
        // and has to come back as 0x81 to equal the original list.
        if (delimiter == ';')
            file.SetOemConversion();
        DIONamingContainer back(1);
        ASSERT_TRUE(file.OpenRead(path(name)));
        ASSERT_TRUE(file.ReadNames(back, IONameFile::NameList));
        EXPECT_EQ(entries(back), entries(list)) << name;
        // The two heading lines and the closing empty line are not counted, which leaves the two
        // entries.
        EXPECT_EQ(file.GetLinesRead(), 2);
        EXPECT_EQ(file.GetLinesRejected(), 0);
    }
}

// The counts of the whole file decide; lines after an empty one count too (the guess
// stopped at the first empty line and took the blank of a heading for the separator).
TEST_F(IONameFileTest, TheSeparatorIsGuessedFromTheWholeFile)
{
    // The highest count wins, and ties fall in the order tab, semicolon, blank, comma: "a,b c" has
    // one comma and one blank and gives the blank, while "a,b,c d" has two commas against one
    // blank and gives the comma. Content without any candidate gives the tab.
    const std::vector<std::pair<std::string, char>> cases = {
        {"a\tb\tc\na\tb\n", '\t'},     {"a;b c\n", ';'},  {"a,b c\n", ' '},  {"a,b,c d\n", ','},
        {"a;b;c\td\te\n", '\t'},       {"abc\n", '\t'},   {"", '\t'},        {"a b\n\na,b,c,d\n", ','},
        {"a\t;b\n", '\t'},           {"\n\na;b;c\n", ';'},
    };
    for (const auto& [content, expected] : cases) {
        IONameFile file;
        ASSERT_TRUE(file.OpenRead(write("detect.txt", content)));
        // Starts as a character that no case expects, so a call that leaves it unset fails the
        // comparison.
        char separator = 'x';
        EXPECT_TRUE(file.GuessSeparator(separator));
        EXPECT_EQ(separator, expected) << content;
    }
}

TEST_F(IONameFileTest, FieldsAreCutAtDelimitersAndLineEnds)
{
    IONameFile file;
    file.SetDelimiter(',');
    // Fields count from 1; number 0 and numbers past the end give an empty text. The line end
    // stops the search, so "c" after the newline is not field 3. Quotes do not protect a delimiter
    // here: "x,y" in quotes is cut at its comma, leaving y and the closing quote as field 2.
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"a,b,c", 1, "a"}, {"a,b,c", 3, "c"},   {"a,b,c", 4, ""},      {"a,,c", 2, ""},
        {"a,b", 0, ""},    {"a,b\nc,d", 3, ""}, {"\"x,y\",z", 2, "y\""}, {"", 1, ""},
    };
    for (const auto& [line, n, expected] : cases)
        EXPECT_EQ(file.GetField(line, n), expected) << line << " " << n;
    // Each joined field is preceded by a blank, the first one included.
    EXPECT_EQ(file.JoinFields("n,R,1,2", 2, 4), " R 1 2");
    std::string text;
    EXPECT_TRUE(file.ReadQuotedField("1,\"hello\"", 2, text));
    EXPECT_EQ(text, "hello");
    // An empty pair of quotes counts as no text and returns false.
    EXPECT_FALSE(file.ReadQuotedField("1,\"\"", 2, text));
    EXPECT_EQ(file.GetFieldW(u"a,\u20ac", 2), u"\u20ac");
}

// Lines without a name or without an address are rejected and counted; comments and empty
// lines are not lines read.
TEST_F(IONameFileTest, IncompleteLinesAreCountedAsRejected)
{
    IONameFile file;
    ASSERT_TRUE(file.OpenRead(write("names.txt", "// comment\r\nPump\t D1 \tmain\r\n\r\nNoAddress\t \t\r\n\tD2\tno name\r\n"
                                                 "Lamp\tM3\r\n")));
    DIONamingContainer list(1);
    ASSERT_TRUE(file.ReadNames(list, IONameFile::NameList));
    EXPECT_EQ(entries(list), (std::vector<std::string>{"Pump=D1#main", "Lamp=M3#"}));
    // Rejected lines are included in the lines read: Pump, NoAddress, the nameless line and Lamp
    // make four, two of them rejected. An address of blanks counts as missing, while a missing
    // comment is accepted.
    EXPECT_EQ(file.GetLinesRead(), 4);
    EXPECT_EQ(file.GetLinesRejected(), 2);
}

// Without the mend a "checksum:" line before the "node:" line removed every entry or
// another node's entries.
TEST_F(IONameFileTest, PicVariableListsReplaceTheirNodesVariables)
{
    struct Case {
        std::string content;
        std::vector<std::string> expected;
    };
    // The node number prefixes both name and address, and fields 2 to 4 form the address, so R, 1
    // and 2 under node 3 become "3:R 1 2". In the first case "3:old" goes and the other nodes
    // stay; in the second "4:keep" goes, although the checksum comes first. New variables are
    // appended at the end.
    const Case cases[] = {
        {"node:3\nchecksum:ABCD\nMotor\tR\t1\t2\tMain motor\n",
         {"4:keep=4:D1#", "0:zero=0:D2#", "3:Motor=3:R 1 2#Main motor"}},
        {"checksum:ABCD\nnode:4\nMotor\tR\t1\t2\tMain motor\n",
         {"3:old=3:D0#", "0:zero=0:D2#", "4:Motor=4:R 1 2#Main motor"}},
    };
    for (const Case& c : cases) {
        DIONamingContainer list(1);
        add(list, "3:old", "3:D0");
        add(list, "4:keep", "4:D1");
        add(list, "0:zero", "0:D2");
        IONameFile file;
        ASSERT_TRUE(file.OpenRead(write("pic.oid", c.content)));
        ASSERT_TRUE(file.ReadNames(list, IONameFile::PicVariables));
        EXPECT_EQ(entries(list), c.expected) << c.content;
        // The node and checksum lines count as lines read, along with the variable.
        EXPECT_EQ(file.GetLinesRead(), 3);
        EXPECT_EQ(file.GetLinesRejected(), 0);
    }
}

// The node prefix stays from one import to the next: a list without a "node:" line names
// its variables after the node imported before it, in another file object. Without the
// mend each file started from node "0".
TEST_F(IONameFileTest, APicListWithoutANodeLineTakesTheNodeImportedBefore)
{
    DIONamingContainer list(1);
    {
        IONameFile first;
        ASSERT_TRUE(first.OpenRead(write("node7.oid", "node:7\nchecksum:12\nPump\tM\t5\t0\tfeed\n")));
        ASSERT_TRUE(first.ReadNames(list, IONameFile::PicVariables));
    }
    IONameFile second;
    ASSERT_TRUE(second.OpenRead(write("nonode.oid", "checksum:34\nValve\tM\t6\t1\tinlet\n")));
    ASSERT_TRUE(second.ReadNames(list, IONameFile::PicVariables));
    // Pump survives the second import although Valve also lands on node 7: a list without its own
    // node line adds variables and removes none.
    EXPECT_EQ(entries(list), (std::vector<std::string>{"7:Pump=7:M 5 0#feed", "7:Valve=7:M 6 1#inlet"}));
}

TEST_F(IONameFileTest, FpwinProListsGiveOnlyGlobalVariables)
{
    IONameFile file;
    file.SetDelimiter(',');
    file.SetColumns(2, 3, 5);
    ASSERT_TRUE(file.OpenRead(write("fpwin.csv", "Class,Identifier,FP Address,Type,Comment\n"
                                                 "VAR_GLOBAL,Start,X0,BOOL,start button\n"
                                                 "VAR,Local,R1,BOOL,\n")));
    DIONamingContainer list(1);
    ASSERT_TRUE(file.ReadNames(list, IONameFile::FpwinProCsv));
    EXPECT_EQ(entries(list), (std::vector<std::string>{"Start=X0#start button"}));
    // The heading line and the VAR line are both counted as rejected, since neither begins with
    // VAR_GLOBAL.
    EXPECT_EQ(file.GetLinesRejected(), 2);
}

// A UTF-16 file gives no names; its last line is read although it lacks a line end
// (without the mend the last line was lost).
TEST_F(IONameFileTest, Utf16FilesRoundTripTheirLines)
{
    {
        IONameFile file;
        ASSERT_TRUE(file.OpenWrite(path("wide.txt"), true));
        // A plain field is written bare and a wide field in quotes; both are followed by a tab, so
        // the line has a tab before its line end.
        EXPECT_TRUE(file.WritePlainField("1"));
        EXPECT_TRUE(file.WriteFieldW(u"\u20ac uro"));
        EXPECT_TRUE(file.WriteNewLine());
        ASSERT_TRUE(file.Close());
    }
    // The length is explicit because the text contains zero bytes, at which a plain literal would
    // be cut. The byte order mark is followed by low byte first, so U+20AC appears as AC 20.
    EXPECT_EQ(read(path("wide.txt")), std::string("\xff\xfe" "1\0\t\0\"\0\xac\x20 \0u\0r\0o\0\"\0\t\0\r\0\n\0", 26));

    // The literal is split where a following character would extend an escape: "A" would join
    // \xfe, and "1" would join \0 as an octal digit.
    write("nolf.txt", std::string("\xff\xfe" "A\0\t\0D\0" "1\0\r\0\n\0B\0\t\0D\0" "2\0", 22));
    CStdioFileEx wide;
    ASSERT_TRUE(wide.Open(path("nolf.txt"), CStdioFileEx::Mode::Read));
    std::u16string line;
    ASSERT_TRUE(wide.ReadString(line));
    // The carriage return is dropped and the newline kept, so a last line without an ending can be
    // told apart by its missing "\n".
    EXPECT_EQ(line, u"A\tD1\n");
    ASSERT_TRUE(wide.ReadString(line));
    EXPECT_EQ(line, u"B\tD2");
    EXPECT_FALSE(wide.ReadString(line));

    IONameFile file;
    ASSERT_TRUE(file.OpenRead(path("nolf.txt")));
    DIONamingContainer list(1);
    ASSERT_TRUE(file.ReadNames(list, IONameFile::NameList));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(IONameFileTest, TextLibraryLinesFillATableAfterTheHeader)
{
    DTextLibraryTable table(true);
    DTextLibraryTextLang existing;
    existing.SetNumber(2);
    existing.text.SetText("kept");
    table.AddText(existing);
    IONameFile file;
    file.SetOemConversion();
    ASSERT_TRUE(file.OpenRead(write("lib.txt", "// exported\r\nNo\tEnglish\r\n1\t\"caf\xe9\"\r\n2\t\"new\"\r\n"
                                               "// note\r\nx\t\"bad number\"\r\n3\tplain\r\n")));
    ASSERT_TRUE(file.ReadTextLibrary(table, 2));
    EXPECT_EQ(file.GetLinesRead(), 4);
    // The rejected line is number 2, which the table already holds; the existing text "kept" wins
    // over "new".
    EXPECT_EQ(file.GetLinesRejected(), 1);
    ASSERT_NE(table.FindText(1), nullptr);
    EXPECT_EQ(static_cast<DTextLibraryTextLang*>(table.FindText(1))->text.Get(), "caf\x82");
    EXPECT_EQ(static_cast<DTextLibraryTextLang*>(table.FindText(2))->text.Get(), "kept");
    EXPECT_EQ(static_cast<DTextLibraryTextLang*>(table.FindText(3))->text.Get(), "plain");
    // A number reads as atol reads it: "x" is 0.
    ASSERT_NE(table.FindText(0), nullptr);
    EXPECT_EQ(static_cast<DTextLibraryTextLang*>(table.FindText(0))->text.Get(), "bad number");
    ASSERT_EQ(file.GetTextRows().size(), 4u);
    EXPECT_EQ(file.GetTextRows()[1].line, 4);
    EXPECT_FALSE(file.GetTextRows()[1].taken);
    EXPECT_EQ(file.GetTextRows()[2].numberText, "x");

    DTextLibraryTable headerOnly(true);
    IONameFile only;
    ASSERT_TRUE(only.OpenRead(write("header.txt", "// c\nNo\tEnglish\n\n")));
    // The first line that is not a comment is consumed as the heading, so this file is read
    // successfully and adds nothing.
    ASSERT_TRUE(only.ReadTextLibrary(headerOnly, 2));
    EXPECT_EQ(headerOnly.GetCount(), 0);
}

TEST_F(IONameFileTest, AMissingFileIsReportedAndReadsNothing)
{
    IONameFile file;
    EXPECT_FALSE(file.OpenRead(path("missing.txt")));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Could not open file.");
    DIONamingContainer list(1);
    // After a failed open, both reading and closing report failure.
    EXPECT_FALSE(file.ReadNames(list, IONameFile::NameList));
    EXPECT_FALSE(file.Close());

    IONameFile writer;
    // Opening for writing succeeds even though the folder is absent, and so does writing a line;
    // the failure surfaces at Close, so its result must be checked before an export counts as
    // done.
    ASSERT_TRUE(writer.OpenWrite(path("nowhere/x.txt")));
    EXPECT_TRUE(writer.WriteNewLine());
    EXPECT_FALSE(writer.Close()) << "a folder that does not exist cannot take the file";
}

} // namespace
} // namespace td::test
