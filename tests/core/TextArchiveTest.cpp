/*
 * Checks TextArchive, which writes and reads the line-based project text in memory or in a file. A
 * reader is opened, NextLine makes a line current, and the key, value and section calls then work
 * on that line without moving on. A writer collects lines at a nesting level, and in a file
 * nothing reaches the target before Close. Where a result is hard to state by hand, a test
 * compares it with a second source: the C library's scanning and printing, or the same text
 * handled in memory.
 */
#include "core/TextArchive.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/ProgressSink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include <filesystem>
#include <limits>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace td;

namespace {

// Checking IsEof after the loop matters because NextLine also returns false when the user cancels.
std::vector<std::string> readAllLines(std::string text)
{
    TextArchive archive;
    archive.OpenMemoryRead(std::move(text));
    std::vector<std::string> lines;
    while (archive.NextLine())
        lines.push_back(archive.GetLine());
    EXPECT_TRUE(archive.IsEof());
    return lines;
}

// Opens the archive anew for each call and returns it, so that a check can be chained. NextLine
// finds no line in an empty text; its result is ignored and the current line is then empty.
TextArchive& lineOf(TextArchive& archive, const std::string& line)
{
    archive.OpenMemoryRead(line);
    archive.NextLine();
    return archive;
}

// Reports a cancel once the position has reached cancelAt, and keeps the last position for the
// test. With cancelAt at 0 it never cancels.
class CancellingSink : public ProgressSink {
public:
    void SetRange(int64_t) override {}
    void SetPosition(int64_t position) override
    {
        last = position;
        if (cancelAt && position >= cancelAt)
            cancelled = true;
    }
    void Advance(int64_t) override {}
    void SetText(const std::string&) override {}
    bool IsCancelled() const override { return cancelled; }
    int64_t cancelAt = 0;
    int64_t last = 0;
    bool cancelled = false;
};

} // namespace

// A section gets one bracket more than the level and each level indents by four blanks, so level 2
// gives "[[[" behind eight blanks. A blank line isn't indented.
TEST(TextArchive, WritesSectionsPairsAndIndentation)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    archive.WriteSection("Project");
    archive.WriteUInt("No", 7);
    archive.EnterLevel();
    archive.EnterLevel();
    archive.WriteBlankLine();
    archive.WriteSection("GraphicBlock");
    archive.WriteString("Text", "a b ", 3);
    archive.WriteDouble("Gain", 0.5);
    archive.WriteInt("Offset", -12);
    archive.LeaveLevel();
    archive.LeaveLevel();
    archive.LeaveLevel();  // never below 0
    EXPECT_EQ(archive.GetLevel(), 0u);
    // Takes its level from the argument, so four blanks appear although the archive is at level 0.
    archive.WriteIndented(1, "x");
    archive.Close();
    EXPECT_EQ(archive.GetWrittenText(), "[Project]\nNo=7\n\n        [[[GraphicBlock]]]\n"
                                        "        Text_3=a b \n        Gain=0.5\n        Offset=-12\n"
                                        "    x\n");
}

TEST(TextArchive, WideTextIsWrittenAsGroupsAndReadBack)
{
    TextArchive writer;
    writer.OpenMemoryWrite();
    writer.WriteWideString("TextW", u"AB\u20AC");
    EXPECT_EQ(writer.GetWrittenText(), "TextW=0041 0042 20AC \n");

    TextArchive reader;
    std::u16string wide;
    ASSERT_TRUE(lineOf(reader, writer.GetWrittenText()).ReadWideString(wide));
    EXPECT_EQ(wide, u"AB\u20AC");
}

TEST(TextArchive, ReadWideStringStopsAtShortLastGroup)
{
    // A short last group ("04") used to move the scan five characters on, past the value.
    const struct {
        const char* line;
        std::u16string expected;
    } cases[] = {
        {"W=0041 04", u"A\u0004"},
        {"W=0041 0", std::u16string(u"A\0", 2)},
        {"W=0041", u"A"},
        {"W=0041 zz 0042", u"A"},
        {"W=", u""},
    };
    // Groups start at every fifth character. "04" is read as 4 and a single "0" as a zero unit,
    // which is why that row states its length. "zz" ends the reading, so 0042 behind it isn't
    // taken, and an empty value clears the old text.
    for (const auto& c : cases) {
        TextArchive archive;
        std::u16string wide = u"old";
        ASSERT_TRUE(lineOf(archive, c.line).ReadWideString(wide)) << c.line;
        EXPECT_EQ(wide, c.expected) << c.line;
    }
}

TEST(TextArchive, LongLinesReadBackWhole)
{
    // Lines used to be cut at 699 characters: a long Doc text lost its end on reading.
    for (size_t length : {698u, 699u, 700u, 750u, 3000u, 100000u}) {
        const std::string value(length, 'x');
        TextArchive writer;
        writer.OpenMemoryWrite();
        writer.WriteString("Doc", value);
        // A second key behind the long line shows that the reader goes on at the right place and
        // doesn't take the rest of a long line for a new one.
        writer.WriteString("Next", "1");
        TextArchive reader;
        reader.OpenMemoryRead(writer.GetWrittenText());
        ASSERT_TRUE(reader.NextLine());
        std::string read;
        ASSERT_TRUE(reader.ReadString(read));
        EXPECT_EQ(read, value) << length;
        ASSERT_TRUE(reader.NextLine());
        EXPECT_TRUE(reader.IsKey("Next"));
        EXPECT_FALSE(reader.NextLine());
    }
}

TEST(TextArchive, ReadWideStringAgreesWithTheCLibraryOnEveryGroup)
{
    // Groups of four hexadecimal digits are read directly; every other group must still
    // be read the way "%4X" reads it at the same place.
    const std::string alphabet = "0123456789abcdefABCDEF +-xX\t";
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(43);
    for (int round = 0; round < 2000; ++round) {
        std::string value(random() % 24, ' ');
        for (char& c : value)
            c = alphabet[random() % alphabet.size()];
        // Tabs after "=" are not part of the value.
        const std::string stored = value.substr(std::min(value.find_first_not_of('\t'), value.size()));
        // A value made of nothing but tabs leaves an empty text here: the search finds no
        // position, and the minimum with the size keeps substr from throwing. No units are
        // expected then.
        std::u16string expected;
        // The reference scans at each fifth position until a scan fails. Signs, blanks and an "x"
        // in the alphabet lead to groups that "%4X" reads in its own way, and the cast keeps the
        // low 16 bits of the result.
        for (size_t position = 0; position < stored.size(); position += 5) {
            unsigned unit = 0;
            if (ScanC(stored.c_str() + position, "%4X", &unit) != 1)
                break;
            expected.push_back(char16_t(unit));
        }
        TextArchive archive;
        std::u16string read;
        ASSERT_TRUE(lineOf(archive, "W=" + value).ReadWideString(read)) << value;
        EXPECT_EQ(read, expected) << value;
    }
}

TEST(TextArchive, WrittenTextCanBeTakenBetweenWrites)
{
    // The writer keeps room beyond its text; taking the text midway must neither show
    // that room nor lose what is written after it, also across the buffer's growth.
    TextArchive archive;
    archive.OpenMemoryWrite();
    std::string expected;
    // The level falls in one round out of seven, so it climbs to 2571 and a line starts with up to
    // about ten thousand blanks, which makes the buffer grow again and again.
    for (int n = 0; n < 3000; ++n) {
        archive.EnterLevel();
        // The index runs through -1, 0 and 1. At -1, when n is divisible by 3, no suffix is
        // written, and the expected text below follows the same rule.
        archive.WriteString("Text", std::string(size_t(n % 50), 'x'), n % 3 - 1);
        expected += std::string(size_t(archive.GetLevel()) * 4, ' ') + "Text";
        if (n % 3 != 0)
            expected += "_" + std::to_string(n % 3 - 1);
        expected += "=" + std::string(size_t(n % 50), 'x') + "\n";
        if (n % 7 == 0)
            archive.LeaveLevel();
        if (n % 100 == 0) {
            ASSERT_EQ(archive.GetWrittenText(), expected) << n;
        }
    }
    archive.Close();
    EXPECT_EQ(archive.GetWrittenText(), expected);
}

TEST(TextArchive, KeyWithZeroByteOrLongerThanTheName)
{
    // A name is compared without being measured: its end must stop the comparison, even
    // where the key holds a zero byte there.
    const struct {
        std::string key;
        int32_t index;
        bool expected;
    } cases[] = {
        {std::string("Text\0", 5), -1, false}, {std::string("Te\0t", 4), -1, false},
        {"TextLonger", -1, false},             {"T", -1, false},
        {"Text_2", 2, true},                   {"Text_02", 2, false},
        {"Text_", 0, false},                   {"Text_-1", -1, false},
    };
    // The keys with a zero byte are built with a length, since a C string would end at the zero.
    // "Text_02" fails because the suffix must be the index as it is written, without leading
    // zeros, and -1 means no suffix at all, so it doesn't match "Text_-1".
    for (const auto& c : cases) {
        TextArchive archive;
        lineOf(archive, c.key + "=v");
        // The name can be passed as a C string or as a view with a length, and both ways have to
        // give the same answer.
        EXPECT_EQ(archive.IsKey("Text", c.index), c.expected) << c.index;
        EXPECT_EQ(archive.IsKey(std::string_view("Text"), c.index), c.expected) << c.index;
    }
}

TEST(TextArchive, LongWideTextReadsBackWhole)
{
    // 600 units take 3000 characters in the line, and each unit is different, so a lost or shifted
    // group shows.
    std::u16string wide;
    for (int i = 0; i < 600; ++i)
        wide.push_back(char16_t(0x100 + i));
    TextArchive writer;
    writer.OpenMemoryWrite();
    writer.WriteWideString("TextW", wide, 2);
    TextArchive reader;
    std::u16string read;
    ASSERT_TRUE(lineOf(reader, writer.GetWrittenText()).IsKey("TextW", 2));
    ASSERT_TRUE(reader.ReadWideString(read));
    EXPECT_EQ(read, wide);
}

// A line ends at a line feed or a carriage return, and after a carriage return everything up to
// the next line feed is dropped. So "x\r\r\ny\n" gives x and y with no empty line between them.
// Two line feeds alone give two empty lines, and an empty text gives none.
TEST(TextArchive, LineEndsOfEveryKind)
{
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},                 // missing final line feed
        {"a\rskipped\nb\n", {"a", "b"}},      // a lone CR skips to the next line feed
        {"a\r", {"a"}},
        {"\n\n", {"", ""}},
        {"", {}},
        {"x\r\r\ny\n", {"x", "y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAllLines(c.text), c.lines) << testing::PrintToString(std::string(c.text));
}

TEST(TextArchive, AFileReadsAsTheSameLinesAsItsTextInMemory)
{
    // A file is read a window at a time: lines, line ends and line numbers that meet the
    // window's edge come out as they do from the whole text in memory.
    constexpr size_t kWindow = size_t(1) << 19;
    std::string manyLines;
    // One line in three ends with CR LF. Together the lines come to a little over a million bytes,
    // so the window's edge falls among them.
    for (int n = 0; n < 40000; ++n)
        manyLines += "    Key_" + std::to_string(n) + "=value " + std::to_string(n) + (n % 3 ? "\n" : "\r\n");
    const std::string cases[] = {
        manyLines,
        manyLines + "Last=no line end",
        "Long=" + std::string(3 * kWindow, 'v') + "\nNext=1\n",  // a line longer than the window
        std::string(kWindow - 1, 'a') + "\r\nb\n",              // CR and LF in two windows
        "a\r" + std::string(kWindow + 10, 's') + "\nb\n",       // a lone CR skips past the window
        "a\rb",
    };
    test::TempDir dir;
    const auto path = dir / "lines.txt";
    for (const std::string& text : cases) {
        // The stream is a temporary, so the file is complete and closed before it is opened for
        // reading. Binary mode keeps the CR LF pairs as they are.
        std::ofstream(path, std::ios::binary) << text;
        TextArchive file;
        file.Open(path, true);
        TextArchive memory;
        memory.OpenMemoryRead(text);
        size_t lines = 0;
        // The memory reader leads and the file reader has to match it at each step in text,
        // position and number. An ASSERT stops at the first difference, since the lines after it
        // would all differ too.
        while (memory.NextLine()) {
            ASSERT_TRUE(file.NextLine()) << lines;
            ASSERT_EQ(file.GetLine(), memory.GetLine()) << lines;
            ASSERT_EQ(file.GetPosition(), memory.GetPosition()) << lines;
            ASSERT_EQ(file.GetLineNumber(), memory.GetLineNumber()) << lines;
            ++lines;
        }
        EXPECT_FALSE(file.NextLine());
        EXPECT_TRUE(file.IsEof());
        // The line number counts lines read, and the position ends at the full size, with line
        // ends and skipped text included.
        EXPECT_EQ(file.GetLineNumber(), lines);
        EXPECT_EQ(file.GetPosition(), text.size());
    }
}

TEST(TextArchive, BoundedReadLineCopiesAtMostSizeMinusOne)
{
    TextArchive archive;
    archive.OpenMemoryRead(std::string(750, 'y') + "\nnext\n");
    char buffer[700];
    // The filling makes a missing terminator visible, as the buffer holds no zero before the read.
    std::memset(buffer, '#', sizeof buffer);
    // 699 characters and the terminator fill the buffer. The other 51 characters of the line are
    // dropped, so the next call starts at "next".
    ASSERT_TRUE(archive.ReadLine(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), std::string(699, 'y'));
    ASSERT_TRUE(archive.ReadLine(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "next");
    EXPECT_FALSE(archive.ReadLine(buffer, sizeof buffer));
}

TEST(TextArchive, SplitsKeyLinesAsTheFormatSays)
{
    TextArchive archive;
    // Blanks around the key are removed, while those behind the equals sign belong to the value.
    lineOf(archive, "    Name  =  two blanks  ");
    EXPECT_EQ(archive.GetKey(), "Name");
    std::string value;
    ASSERT_TRUE(archive.ReadString(value));
    EXPECT_EQ(value, "  two blanks  ");

    // Tabs directly behind the equals sign are skipped, but a tab at the end of the value is kept.
    lineOf(archive, "\tName=\t\tvalue\t");
    ASSERT_TRUE(archive.ReadString(value));
    EXPECT_EQ(value, "value\t");

    // An empty value is still a value: the read succeeds and clears the string, unlike a line
    // without a key.
    lineOf(archive, "Name=");
    ASSERT_TRUE(archive.ReadString(value));
    EXPECT_EQ(value, "");

    // Lines that carry no key.
    for (const char* malformed : {"no equals sign", "Name x=1", "=value", "   ", "\t", ""}) {
        lineOf(archive, malformed);
        EXPECT_FALSE(archive.HasKey()) << malformed;
        EXPECT_FALSE(archive.ReadString(value)) << malformed;
        EXPECT_FALSE(archive.IsSectionLine()) << malformed;
        // A failed read must leave the caller's number alone, so callers can set a default first.
        int32_t number = 5;
        EXPECT_FALSE(archive.ReadInt(number));
        EXPECT_EQ(number, 5);
    }
    EXPECT_TRUE(lineOf(archive, "").IsBlankLine());
    // Only a line with no characters at all counts as blank, so blanks alone don't qualify.
    EXPECT_FALSE(lineOf(archive, "   ").IsBlankLine());
    EXPECT_FALSE(lineOf(archive, "A=1").IsBlankLine());
}

TEST(TextArchive, SectionLinesDepthKeywordAndNesting)
{
    TextArchive archive;
    lineOf(archive, "        [[[GraphicBlock]]]");
    EXPECT_TRUE(archive.IsSectionLine());
    EXPECT_EQ(archive.GetSectionDepth(), 3u);
    EXPECT_EQ(archive.GetSectionKeyword(), "GraphicBlock");
    EXPECT_FALSE(archive.HasKey());

    lineOf(archive, "[[Text library table]]");
    EXPECT_EQ(archive.GetSectionKeyword(), "Text library table");
    // A section is deeper when its brackets outnumber the level. Two brackets are deeper than
    // level 1 but not than level 2, where the same line ends the object being read.
    archive.EnterLevel();
    EXPECT_TRUE(archive.IsDeeperSection());
    archive.EnterLevel();
    EXPECT_FALSE(archive.IsDeeperSection());

    // A missing closing bracket is tolerated, and the keyword then runs to the end of the line.
    lineOf(archive, "[Unclosed");
    EXPECT_EQ(archive.GetSectionKeyword(), "Unclosed");
    lineOf(archive, "[]");
    EXPECT_EQ(archive.GetSectionKeyword(), "");
    // Brackets inside a value don't make a section; the depth is then 0 and the keyword empty.
    lineOf(archive, "Key=[x]");
    EXPECT_FALSE(archive.IsSectionLine());
    EXPECT_EQ(archive.GetSectionKeyword(), "");
    EXPECT_EQ(archive.GetSectionDepth(), 0u);
}

// Index 0 accepts both "Text_0" and the bare "Text". Any other index in the table needs its
// suffix, and -1 takes the bare name alone. Case counts, and "Text_10" isn't taken for index 1.
TEST(TextArchive, IsKeyMatchesNameAndIndexExactly)
{
    const struct {
        const char* key;
        int32_t index;
        bool expected;
    } cases[] = {
        {"Text_0", 0, true}, {"Text", 0, true},   {"Text_1", 0, false}, {"Text_1", 1, true},
        {"Text", 1, false},  {"Text", -1, true},  {"text", -1, false},  {"Text_0", -1, false},
        {"Texts", -1, false}, {"Text_10", 1, false}, {"Tex", -1, false},
    };
    for (const auto& c : cases) {
        TextArchive archive;
        lineOf(archive, std::string(c.key) + "=v");
        EXPECT_EQ(archive.IsKey("Text", c.index), c.expected) << c.key << " " << c.index;
    }
    TextArchive archive;
    lineOf(archive, "IOActive_3=v");
    EXPECT_TRUE(archive.KeyStartsWith("IO"));
    EXPECT_TRUE(archive.KeyEndsWith("_3"));
    // Both probes are longer than the key has room for, and the answer must be no instead of a
    // comparison past its end.
    EXPECT_FALSE(archive.KeyStartsWith("IOActive_3x"));
    EXPECT_FALSE(archive.KeyEndsWith("xIOActive_3"));
}

// The two calls treat a short buffer differently: a key that doesn't fit is refused, while a value
// is cut to the size less one. A size of 0 leaves no room for a terminator, so both return false.
TEST(TextArchive, KeyAndValueBuffersStayWithinTheirSize)
{
    TextArchive archive;
    lineOf(archive, std::string(40, 'K') + "=" + std::string(40, 'V'));
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_FALSE(archive.GetKey(buffer, sizeof buffer));  // does not fit
    EXPECT_FALSE(archive.GetKey(buffer, 0));
    // 40 characters and the terminator: the smallest buffer that this key fits.
    char exact[41];
    EXPECT_TRUE(archive.GetKey(exact, sizeof exact));
    EXPECT_EQ(std::string(exact), std::string(40, 'K'));
    EXPECT_TRUE(archive.ReadValue(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), std::string(15, 'V'));
    EXPECT_FALSE(archive.ReadValue(buffer, 0));
}

TEST(TextArchive, NumberReadersFollowTheCLibraryRules)
{
    TextArchive archive;
    int32_t i = 0;
    // Leading blanks are skipped and the number ends at the first character that doesn't belong to
    // it.
    EXPECT_TRUE(lineOf(archive, "N= -42xyz").ReadInt(i));
    EXPECT_EQ(i, -42);
    // A number too large is held at the upper limit instead of wrapping round.
    EXPECT_TRUE(lineOf(archive, "N=99999999999").ReadLong(i));
    EXPECT_EQ(i, INT32_MAX);
    // Text without a number still succeeds and gives 0. ReadULong below is stricter: it returns
    // false and keeps the old value.
    EXPECT_TRUE(lineOf(archive, "N=abc").ReadInt(i));
    EXPECT_EQ(i, 0);

    uint32_t u = 7;
    EXPECT_FALSE(lineOf(archive, "N=abc").ReadULong(u));
    EXPECT_EQ(u, 7u);
    EXPECT_TRUE(lineOf(archive, "N=4294967295").ReadULong(u));
    EXPECT_EQ(u, 4294967295u);

    double d = 1;
    EXPECT_TRUE(lineOf(archive, "N=2.5e3").ReadDouble(d));
    EXPECT_EQ(d, 2500.0);
    EXPECT_TRUE(lineOf(archive, "N=x").ReadDouble(d));
    EXPECT_EQ(d, 0.0);
}

// The fixed values sit where the format changes: 999999.5 rounds to 1E+06 at six significant
// digits, and small values move to an exponent. Signed zero, infinities and NaN are included as
// well.
TEST(TextArchive, DoublesAreWrittenAsTheCLibraryWritesCapitalG)
{
    std::vector<double> values = {0.0, -0.0, 1.0, -1.5, 0.1, 1e-5, 123456.0, 1234567.0, 999999.5, 9.999995e-5,
                                  1e300, -2.5e-308, 4.9e-324, std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN()};
    // Random bit patterns cover the whole range of exponents, which random numbers between two
    // limits would hardly do. The fixed seed repeats them.
    std::mt19937_64 random(58);
    for (int n = 0; n < 2000; ++n)
        values.push_back(std::bit_cast<double>(random()));
    for (double value : values) {
        TextArchive archive;
        archive.OpenMemoryWrite();
        archive.WriteDouble("X", value);
        EXPECT_EQ(archive.GetWrittenText(), "X=" + FormatC("%G", value) + "\n");
    }
}

// TRUE in any case gives 1. Otherwise the value is read as a number and kept as it is from 0 to
// 65535, so 2 stays 2, while 70000 and -1 give 0. A blank before TRUE makes it unknown and
// therefore 0.
TEST(TextArchive, ReadBoolRule)
{
    const struct {
        const char* value;
        uint32_t expected;
    } cases[] = {{"TRUE", 1},  {"true", 1},  {"TrUe", 1},   {"1", 1},     {"65535", 65535},
                 {"70000", 0}, {"-1", 0},    {"FALSE", 0},  {"yes", 0},   {"", 0},
                 {"0", 0},     {"2", 2},     {" TRUE", 0}};
    for (const auto& c : cases) {
        TextArchive archive;
        // 99 is none of the expected results, so a read that left the value untouched would show.
        uint32_t value = 99;
        ASSERT_TRUE(lineOf(archive, std::string("B=") + c.value).ReadBool(value));
        EXPECT_EQ(value, c.expected) << c.value;
    }
}

// At level 1 the skip passes the key lines and the section with three brackets and stops at the
// next one with two. That section stays the current line for the caller to handle.
TEST(TextArchive, SkipSectionStopsAtSectionOfAtMostLevelPlusOne)
{
    TextArchive archive;
    archive.OpenMemoryRead("[[Unknown]]\nA=1\n[[[Nested]]]\nB=2\n[[Sibling]]\nC=3\n");
    archive.EnterLevel();  // reading the children of a level-1 object
    ASSERT_TRUE(archive.NextLine());
    archive.SkipSection();
    EXPECT_EQ(archive.GetSectionKeyword(), "Sibling");

    // With no further section at that depth the skip runs to the end of the text instead of
    // stopping.
    archive.OpenMemoryRead("[[Unknown]]\nA=1\n[[[Nested]]]\n");
    archive.EnterLevel();
    archive.NextLine();
    archive.SkipSection();
    EXPECT_TRUE(archive.IsEof());
}

TEST(TextArchive, FileRoundTripAndOpenFailures)
{
    test::TempDir dir;
    const auto path = dir / "project.txt";
    {
        TextArchive writer;
        writer.Open(path, false);
        writer.WriteSection("Project");
        writer.WriteString("Name", "x");
        EXPECT_FALSE(std::filesystem::exists(path));  // nothing reaches the file before Close
        writer.Close();
    }
    TextArchive reader;
    EXPECT_TRUE(reader.Open(path, true));
    EXPECT_EQ(reader.GetFileName(), path);
    ASSERT_TRUE(reader.NextLine());
    EXPECT_EQ(reader.GetSectionKeyword(), "Project");
    reader.CloseRead();

    try {
        reader.Open(dir / "missing.txt", true);
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::FileNotFound);
    }
    try {
        // A missing folder is already reported when the file is opened for writing, before any
        // text is lost.
        reader.Open(dir / "no-such-folder" / "p.txt", false);
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::BadPath);
    }
    // A folder can't be opened as a text file, even though the path exists.
    EXPECT_THROW(reader.Open(dir.Path(), true), FileException);
}

// The same calls go into both archives, so any difference comes from the way a file is written in
// pieces.
TEST(TextArchive, AFileWriterWritesTheSameBytesAsAMemoryWriter)
{
    // Some megabytes with one line longer than a file writer's buffer.
    const auto writeAll = [](TextArchive& archive) {
        archive.WriteSection("Project");
        archive.EnterLevel();
        for (int n = 0; n < 40000; ++n) {
            archive.WriteBlankLine();
            archive.WriteSection("Line");
            archive.WriteString("Doc", "line " + std::to_string(n) + std::string(size_t(n % 97), 'x'));
            archive.WriteUInt("Color", uint32_t(n), n % 3 - 1);
            // A single line of three megabytes in the middle, with ordinary lines before and after
            // it, so the order around it is checked too.
            if (n == 20000)
                archive.WriteString("Long", std::string(size_t(3) << 20, 'y'));
        }
        archive.LeaveLevel();
    };
    TextArchive memory;
    memory.OpenMemoryWrite();
    writeAll(memory);
    memory.Close();

    test::TempDir dir;
    const auto path = dir / "large.txt";
    TextArchive file;
    file.Open(path, false);
    writeAll(file);
    file.Close();
    const std::optional<std::string> written = ReadWholeFile(path);
    ASSERT_TRUE(written);
    // Makes sure that the text really has the size this test is about.
    EXPECT_GT(written->size(), size_t(5) << 20);
    // Compared with == so that a failure doesn't print megabytes of text.
    EXPECT_TRUE(*written == memory.GetWrittenText());
}

// A save has two ways to go wrong: the writer is destroyed before Close, or the last step of Close
// fails. In neither case may half a file appear under the target's name.
TEST(TextArchive, AbandonedOrFailedSaveKeepsTheOldFile)
{
    test::TempDir dir;
    const auto path = dir / "project.txt";
    ASSERT_TRUE(WriteFileAtomically(path, "old\n"));
    {
        TextArchive writer;
        writer.Open(path, false);
        writer.WriteLine("half");
        // destroyed without Close, as when an export throws
    }
    EXPECT_EQ(*ReadWholeFile(path), "old\n");

    TextArchive writer;
    writer.Open(path, false);
    writer.WriteLine("new");
    // A folder takes the file's place after the writer was opened, so the failure can't come
    // before Close.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // the rename over it must fail
    EXPECT_THROW(writer.Close(), FileException);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // The one entry left is the folder itself, so the failed save has left no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(TextArchive, CancelInProgressWindowEndsTheRead)
{
    // Declared before the scope, so the sink outlives the scope that refers to it.
    CancellingSink sink;
    // "A=1" and its line feed take four bytes, so the position reaches 4 with the first line.
    sink.cancelAt = 4;
    ProgressScope scope(&sink);
    TextArchive archive;
    archive.OpenMemoryRead("A=1\nB=2\nC=3\n");
    // Offset 4 is reached and the user cancels: the line is read but reading stops.
    EXPECT_FALSE(archive.NextLine());
    // A caller tells a cancel from the normal end by this: NextLine returned false, but the text
    // isn't finished.
    EXPECT_FALSE(archive.IsEof());
    EXPECT_TRUE(sink.cancelled);
    EXPECT_EQ(sink.last, 4);
    try {
        // Reading on after the cancel throws, so a loop that missed the first answer can't go on
        // as if nothing had happened.
        archive.NextLine();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::Generic);
    }
}

// The results of the calls don't matter here; each round has to get through its text and reach the
// end.
TEST(TextArchive, RandomAndTruncatedInputNeverCrashes)
{
    std::mt19937 random(1234);
    const std::string alphabet = "[]=_ \t\r\nAbc019-\\\0\xff";
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 400, '\0');
        // Odd rounds take arbitrary bytes. Even rounds draw from the characters the format uses,
        // which produce sections, keys and line ends far more often.
        for (char& c : text)
            c = (round % 2) ? char(random()) : alphabet[random() % alphabet.size()];
        TextArchive archive;
        archive.OpenMemoryRead(text);
        // Raises the level to 1 so that the section depths in the text fall on both sides of the
        // limit.
        archive.EnterLevel();
        int lines = 0;
        while (archive.NextLine()) {
            ++lines;
            std::string s;
            std::u16string w;
            int32_t i;
            uint32_t u;
            double d;
            char small[4];
            archive.IsSectionLine();
            archive.GetSectionKeyword();
            archive.IsDeeperSection();
            archive.GetKey(small, sizeof small);
            archive.ReadValue(small, sizeof small);
            archive.ReadString(s);
            archive.ReadWideString(w);
            archive.ReadInt(i);
            archive.ReadULong(u);
            archive.ReadDouble(d);
            archive.ReadBool(u);
            archive.IsKey("A", 0);
            // Skipping inside the loop moves the reader on by itself, possibly to the end, and
            // NextLine has to cope with that at the top of the loop.
            if (lines % 5 == 0)
                archive.SkipSection();
        }
        EXPECT_TRUE(archive.IsEof());
    }
}
