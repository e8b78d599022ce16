/*
 * Runs the field value types through tables of expected results for text, key lines, the binary
 * archive, comparing, copying and validity. Small subclasses supply the keyword, length limit or
 * value table, and helpers wrap Import, Export and Serialize around in-memory archives. The tables
 * sit in plain functions so that one test can repeat them under a German locale. Separate tests
 * cover value table texts, multi-line text, dates, truncated archives, font sizes and
 * upper-casing. The parity table and the resource module are shared state; the test that swaps the
 * module resets it at its end.
 */
#include "platform/BinaryArchive.h"
#include "core/DDataField.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "core/fields/DFFixedFont.h"
#include "core/fields/DFMultiLineText.h"
#include "core/fields/DFTimeStamp.h"
#include "platform/Exceptions.h"
#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "support/GermanLocale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace td;

namespace {

// Gives a field class the key that the key line tables read and write. The inherited constructors
// let a case start from a chosen value.
template <typename Base>
class Named : public Base {
public:
    using Base::Base;
    const char* GetKeyword() const override { return "Value"; }
};

using TestString = Named<DString>;
using TestUnsigned = Named<DUnsigned>;
using TestUnsignedLong = Named<DUnsignedLong>;
using TestInteger = Named<DInteger>;
using TestBoolean = Named<DBoolean>;
using TestDouble = Named<DDouble>;

// Lowers the length limit so that runValidTextTable can test both sides of it: eight characters
// pass, nine are refused.
class ShortString : public TestString {
public:
    size_t GetMaxLength() const override { return 8; }
};

// The stored values run from 1, while choices are counted from 0. The 0 in the fourth place leaves
// the row's texts as written here; a string number there, such as 523 further down, takes the
// display text from the resource module.
EnumEntry g_parityRows[] = {
    {1, "None", "None", 0, 0},
    {2, "Odd", "Odd", 0, 0},
    {3, "Even", "Even", 0, 0},
};
EnumArray g_parityTable(g_parityRows, 3);

// Keeps the value itself and hands it to the base class by reference, so setting, importing and
// loading all change m_value. The table goes through LoadTexts on each request, which keeps its
// texts in step with the current resource module.
class TestParity : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Parity"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return g_parityTable.LoadTexts(); }
    int GetEnumCount() const override { return 3; }

private:
    // Starts on the row for None. A value without a row, such as 9, can still be set; its text is
    // then empty and Export writes nothing.
    int32_t m_value = 1;
};

class TestDoc : public DFMultiLineText {
public:
    const char* GetKeyword() const override { return "Doc"; }
};

// Offers one key line to a field and reports whether it was accepted.
bool importLine(DDataField& field, const std::string& line, int32_t index = -1)
{
    TextArchive archive;
    archive.OpenMemoryRead(line);
    // Import looks at the archive's current line, so the line has to be fetched before the field
    // sees it.
    archive.NextLine();
    return field.Import(archive, index);
}

// Returns the text that Export writes, including the line end. Index -1 gives the bare key, while
// 4 gives a key such as Value_4. Export has to report success even when it writes nothing.
std::string exportLine(const DDataField& field, int32_t index = -1)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(field.Export(archive, index));
    return archive.GetWrittenText();
}

// Stores the field, loads it into a copy and returns the copy's text.
template <typename Field>
std::string archiveRoundTrip(Field& field, size_t* byteCount = nullptr)
{
    BinaryArchive store;
    field.Serialize(store);
    if (byteCount)
        *byteCount = store.GetBytes().size();
    BinaryArchive load(store.GetBytes());
    Field copy;
    copy.Serialize(load);
    // Loading must use exactly the bytes that storing wrote; otherwise whatever follows the field
    // in an archive would be read from the wrong place.
    EXPECT_EQ(load.GetPosition(), store.GetBytes().size());
    return copy.GetTextValue();
}

struct TextCase {
    std::string set;
    std::string text;  // GetText after SetText
};

// The cases run in order on one field, so a text that is refused shows the value left by the case
// before it.
void checkTextCases(DDataField& field, const std::vector<TextCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(field.SetAndGetText(c.set), c.text) << field.GetKeyword() << " <- " << c.set;
}

void runFieldTables()
{
    TestUnsigned u;
    // SetText does not limit the value to 16 bits: 70000 stays whole, and -1 wraps to 4294967295.
    checkTextCases(u, {{"12", "12"}, {"70000", "70000"}, {"abc", "0"}, {" 7x", "7"}, {"-1", "4294967295"}});
    TestUnsignedLong ul;
    // Text set here stops at the largest signed 32-bit value, so 4000000000 becomes 2147483647.
    // Import from a key line takes 4294967295 whole.
    checkTextCases(ul, {{"4000000000", "2147483647"}, {"123", "123"}, {"x", "0"}});
    TestInteger i;
    checkTextCases(i, {{"-32768", "-32768"}, {"40000", "40000"}, {"12abc", "12"}, {"", "0"}});
    TestBoolean b;
    checkTextCases(b, {{"TRUE", "TRUE"}, {"on", "TRUE"}, {"ON", "TRUE"}, {"1", "TRUE"}, {"tRuE", "TRUE"},
                       {"yes", "FALSE"}, {"2", "FALSE"}, {"", "FALSE"}, {"FALSE", "FALSE"}});
    TestDouble d;
    // Numbers are written with six significant digits: 100000 just fits, while 1234567 is rounded
    // and gets an exponent. Reading 0,5 stops at the comma and gives 0, also under a locale whose
    // decimal sign is the comma.
    checkTextCases(d, {{"0.5", "0.5"}, {"100000", "100000"}, {"1234567", "1.23457E+06"},
                       {"-2.25", "-2.25"}, {"abc", "0"}, {"1e-5", "1E-05"}, {"0,5", "0"}});
    TestString s;
    checkTextCases(s, {{"Hello World", "Hello World"}, {"", ""}});
    TestParity p;
    // SetText matches in any letter case. The unknown word leaves the field on Even from the case
    // before.
    checkTextCases(p, {{"odd", "Odd"}, {"EVEN", "Even"}, {"unknown", "Even"}, {"None", "None"}});
}

void runKeyLineTables()
{
    // DUnsigned reads with the ReadBool rule.
    const std::vector<std::pair<std::string, uint32_t>> unsignedCases = {
        {"70000", 0}, {"TRUE", 1}, {"true", 1}, {"-1", 0}, {"65535", 65535}, {"12", 12}, {"word", 0}};
    for (const auto& [value, expected] : unsignedCases) {
        // Starting from 5 shows that a result of 0 was really stored: 70000 and -1 lie outside 0
        // to 65535 and give 0, rather than leaving the old value.
        TestUnsigned field(5);
        EXPECT_TRUE(importLine(field, "Value=" + value));
        EXPECT_EQ(field.GetValue(), expected) << value;
    }
    // DUnsignedLong keeps its value on a bad number.
    TestUnsignedLong ul(77);
    // The line counts as accepted although its number is unusable, so the return value alone does
    // not tell whether the field changed.
    EXPECT_TRUE(importLine(ul, "Value=bad"));
    EXPECT_EQ(ul.GetValue(), 77u);
    EXPECT_TRUE(importLine(ul, "Value=4294967295"));
    EXPECT_EQ(ul.GetValue(), 4294967295u);
    // DInteger: atoi, not clamped.
    TestInteger i;
    EXPECT_TRUE(importLine(i, "Value=100000"));
    EXPECT_EQ(i.GetValue(), 100000);
    EXPECT_TRUE(importLine(i, "Value=zz"));
    EXPECT_EQ(i.GetValue(), 0);
    // DBoolean: the SetText rule.
    for (const auto& [value, expected] : std::vector<std::pair<std::string, bool>>{
             {"On", true}, {"oN", true}, {"1", true}, {"TRUE", true}, {"true", true},
             {"yes", false}, {"2", false}, {"", false}}) {
        // The field starts with the opposite value, so a line that was accepted but not applied
        // would fail the check.
        TestBoolean b(!expected);
        EXPECT_TRUE(importLine(b, "Value=" + value));
        EXPECT_EQ(b.GetValue(), expected) << value;
    }
    // DDouble: atof in the C locale.
    TestDouble d;
    EXPECT_TRUE(importLine(d, "Value=2.75"));
    EXPECT_EQ(d.GetValue(), 2.75);
    EXPECT_TRUE(importLine(d, "Value=nonsense"));
    EXPECT_EQ(d.GetValue(), 0.0);
    // DEnumerated: keywords exact in case; no match leaves the value and refuses the line.
    TestParity p;
    p.SetValue(2);
    EXPECT_FALSE(importLine(p, "Parity=none"));
    EXPECT_EQ(p.GetValue(), 2);
    EXPECT_TRUE(importLine(p, "Parity=Even"));
    EXPECT_EQ(p.GetValue(), 3);
    // Another key or index is not touched.
    TestUnsigned other(9);
    // The key must match in letter case and in index: value is not Value, and Value_1 does not
    // serve a field asked for index 2.
    EXPECT_FALSE(importLine(other, "value=3"));
    EXPECT_FALSE(importLine(other, "Value_1=3", 2));
    EXPECT_TRUE(importLine(other, "Value_2=3", 2));
    EXPECT_EQ(other.GetValue(), 3u);
}

void runExportTable()
{
    EXPECT_EQ(exportLine(TestUnsigned(70000)), "Value=70000\n");
    EXPECT_EQ(exportLine(TestUnsignedLong(4294967295u)), "Value=4294967295\n");
    EXPECT_EQ(exportLine(TestInteger(-5), 4), "Value_4=-5\n");
    EXPECT_EQ(exportLine(TestBoolean(true)), "Value=TRUE\n");
    EXPECT_EQ(exportLine(TestBoolean(false)), "Value=FALSE\n");
    EXPECT_EQ(exportLine(TestDouble(0.5)), "Value=0.5\n");
    EXPECT_EQ(exportLine(TestDouble(1234567)), "Value=1.23457E+06\n");
    // The value is written unquoted and unchanged, with its own equals sign and its trailing
    // space.
    EXPECT_EQ(exportLine(TestString("a=b ")), "Value=a=b \n");
    TestParity p;
    p.SetValue(3);
    EXPECT_EQ(exportLine(p), "Parity=Even\n");
    p.SetValue(9);  // no row: nothing is written, and that is no failure
    EXPECT_EQ(exportLine(p), "");
    EXPECT_EQ(p.GetTextValue(), "");
}

void runArchiveTable()
{
    size_t bytes = 0;
    TestUnsigned u(70000);
    // Two bytes are stored, so 70000 comes back as 70000 - 65536 = 4464. A key line would be
    // written with the full 70000.
    EXPECT_EQ(archiveRoundTrip(u, &bytes), "4464");  // the low 16 bits
    EXPECT_EQ(bytes, 2u);
    TestUnsignedLong ul(4000000000u);
    EXPECT_EQ(archiveRoundTrip(ul, &bytes), "4000000000");
    EXPECT_EQ(bytes, 4u);
    TestInteger i(-123456);
    EXPECT_EQ(archiveRoundTrip(i, &bytes), "-123456");
    EXPECT_EQ(bytes, 4u);
    TestBoolean b(true);
    EXPECT_EQ(archiveRoundTrip(b, &bytes), "TRUE");
    EXPECT_EQ(bytes, 2u);
    TestDouble d(0.1);
    // The round trip is spelled out here because archiveRoundTrip compares text, and six
    // significant digits would hide a small loss of precision.
    BinaryArchive store;
    d.Serialize(store);
    BinaryArchive load(store.GetBytes());
    TestDouble loaded;
    loaded.Serialize(load);
    EXPECT_EQ(loaded.GetValue(), 0.1);  // exact, not through text
    // The length 9 is given because a string built from the literal alone would end at the
    // embedded zero byte. The archive has to carry that byte and the line feed unchanged.
    TestString s(std::string("with\0nul\n", 9));
    EXPECT_EQ(archiveRoundTrip(s), std::string("with\0nul\n", 9));
    TestParity p;
    p.SetValue(3);
    EXPECT_EQ(archiveRoundTrip(p, &bytes), "Even");
    EXPECT_EQ(bytes, 2u);
}

void runCompareAndCopyTable()
{
    // Holds functions that build the pairs rather than the pairs themselves, since a vector's
    // initializer list copies its elements and unique_ptr cannot be copied. Each pair differs in
    // value; the abc and ABC pair shows that string comparison respects letter case.
    const std::vector<std::function<std::pair<std::unique_ptr<DDataField>, std::unique_ptr<DDataField>>()>>
        pairs = {
            [] { return std::pair{std::make_unique<TestUnsigned>(1), std::make_unique<TestUnsigned>(2)}; },
            [] { return std::pair{std::make_unique<TestUnsignedLong>(1), std::make_unique<TestUnsignedLong>(2)}; },
            [] { return std::pair{std::make_unique<TestInteger>(-1), std::make_unique<TestInteger>(1)}; },
            [] { return std::pair{std::make_unique<TestBoolean>(false), std::make_unique<TestBoolean>(true)}; },
            [] { return std::pair{std::make_unique<TestDouble>(0.1), std::make_unique<TestDouble>(0.2)}; },
            [] { return std::pair{std::make_unique<TestString>("abc"), std::make_unique<TestString>("ABC")}; },
        };
    for (const auto& make : pairs) {
        auto [a, b] = make();
        EXPECT_FALSE(a->IsEqual(*b)) << a->GetTextValue();
        a->CopyFrom(*b);
        EXPECT_TRUE(a->IsEqual(*b)) << a->GetTextValue();
        EXPECT_EQ(a->GetTextValue(), b->GetTextValue());
    }
    TestParity p1, p2;
    p2.SetValue(3);
    EXPECT_FALSE(p1.IsEqual(p2));
    p1.Assign(p2);
    EXPECT_TRUE(p1.IsEqual(p2));
    // Fields of different types are never equal, and copying between them changes nothing.
    TestUnsigned u(1);
    TestInteger i(1);
    EXPECT_FALSE(u.IsEqual(i));
    u.CopyFrom(TestString("7"));
    EXPECT_EQ(u.GetValue(), 1u);
}

void runValidTextTable()
{
    ShortString s;
    EXPECT_TRUE(s.IsValidText("12345678"));
    // Clears any earlier message, so the code checked below must come from the refused
    // nine-character text.
    ClearValidationMessage();
    EXPECT_FALSE(s.IsValidText("123456789"));
    EXPECT_EQ(GetLastValidationCode(), kValidationTextTooLong);
    EXPECT_TRUE(TestString().IsValidText(std::string(5000, 'x')));

    TestInteger i;
    // abc passes because it reads as the number 0, which is in range. The unsigned fields below
    // refuse text without a number.
    for (const char* ok : {"-32768", "32767", "0", "abc"})
        EXPECT_TRUE(i.IsValidText(ok)) << ok;
    for (const char* bad : {"-32769", "32768"})
        EXPECT_FALSE(i.IsValidText(bad)) << bad;

    TestUnsigned u;
    for (const char* ok : {"0", "65535", "12"})
        EXPECT_TRUE(u.IsValidText(ok)) << ok;
    for (const char* bad : {"65536", "-1", "abc", ""})
        EXPECT_FALSE(u.IsValidText(bad)) << bad;
    // SetValue takes a value beyond 65535 without complaint; the range is only enforced when
    // IsValid is asked.
    u.SetValue(70000);
    EXPECT_FALSE(u.IsValid());

    TestUnsignedLong ul;
    EXPECT_TRUE(ul.IsValidText("4294967295"));
    EXPECT_FALSE(ul.IsValidText("x"));

    TestDouble d;
    EXPECT_TRUE(d.IsValidText("1.5e10"));
    // A double could hold 1e301, so the refusal comes from the field's own limit and not from
    // overflow.
    EXPECT_FALSE(d.IsValidText("1e301"));
    EXPECT_FALSE(d.IsValidText("x"));
}

void runNumberTextTable()
{
    // The type number decides how the text is rewritten. With 4096 the hex text 1FFFF keeps its
    // low 16 bits, FFFF, while 8192 keeps it whole. With 2, 40000 is held at 32767; with 1024,
    // 70000 is held at 65535; with 8, -5 is raised to 0; but with 64, -1 wraps to 4294967295. The
    // unlisted type 999 leaves the text alone, and empty text stays empty.
    const struct {
        const char* text;
        int32_t type;
        const char* expected;
    } cases[] = {
        {"", 2, ""},              {"1.5", 128, "1.500000"}, {"1.5", 256, "1.5"},
        {"12", 256, "12"},        {"1FFFF", 4096, "FFFF"},  {"1FFFF", 8192, "1FFFF"},
        {"zz", 4096, "0"},        {"40000", 2, "32767"},    {"-40000", 4, "-32768"},
        {"-5", 8, "0"},           {"70000", 1024, "65535"}, {"-1", 64, "4294967295"},
        {"70000", 999, "70000"},
    };
    for (const auto& c : cases) {
        TestString s;
        s.SetNumberText(c.text, c.type);
        EXPECT_EQ(s.Get(), c.expected) << c.text << " " << c.type;
    }
}

} // namespace

TEST(FieldTypes, SetTextAndGetText) { runFieldTables(); }
TEST(FieldTypes, KeyLineReadRules) { runKeyLineTables(); }
TEST(FieldTypes, KeyLinesWritten) { runExportTable(); }
TEST(FieldTypes, ArchiveRoundTrip) { runArchiveTable(); }
TEST(FieldTypes, CompareAndCopy) { runCompareAndCopyTable(); }

TEST(FieldTypes, AllTablesUnderGermanLocale)
{
    TD_UNDER_GERMAN_LOCALE();
    runFieldTables();
    runKeyLineTables();
    runExportTable();
    runArchiveTable();
    runCompareAndCopyTable();
    runValidTextTable();
    runNumberTextTable();
}

TEST(FieldTypes, ValidTextChecks) { runValidTextTable(); }

// The display texts of a value table are loaded once per resource module: a table asked
// again under the same module keeps its texts, and a new module brings its own.
TEST(FieldTypes, EnumeratedTextsFollowTheResourceModule)
{
    EnumEntry rows[] = {{1, "", "Language", 523, 0}, {2, "Own", "Own", 0, 0}};
    EnumArray table(rows, 2);
    EXPECT_EQ(table.LoadTexts().GetEntry(0)->displayText, "English");
    // Comparing addresses rather than texts checks that a second LoadTexts under the same module
    // leaves the string where it is, so a pointer obtained earlier can still be used.
    const char* handedOut = table.GetEntry(0)->displayText.c_str();
    EXPECT_EQ(table.LoadTexts().GetEntry(0)->displayText.c_str(), handedOut);

    test::TempDir temp;
    const auto path = temp.Path() / "langdeu.lng";
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before Load opens it.
    std::ofstream(path, std::ios::binary) << "[Version]\nFileVersion=1.0.0.0\n[Strings]\n523=Deutsch\n";
    SetResourceModule(std::shared_ptr<const LanguageFile>(LanguageFile::Load(path)));
    EXPECT_EQ(table.LoadTexts().GetEntry(0)->displayText, "Deutsch");
    EXPECT_EQ(table.GetEntry(1)->displayText, "Own");
    // Without a module of its own the table returns to the English text. The reset also keeps the
    // German module from reaching tests that run later.
    SetResourceModule(nullptr);
    EXPECT_EQ(table.LoadTexts().GetEntry(0)->displayText, "English");
}

TEST(FieldTypes, EnumeratedChoices)
{
    TestParity p;
    EXPECT_TRUE(p.IsFieldKind(FieldKind::Enumerated));
    EXPECT_FALSE(p.IsFieldKind(FieldKind::Unsigned));
    ASSERT_EQ(p.GetChoiceCount(), 3);
    // Choices are picked by row position from 0, not by stored value: position 1 is Odd, whose
    // value is 2. Positions outside the table give a null pointer.
    EXPECT_STREQ(p.GetChoiceText(1), "Odd");
    EXPECT_EQ(p.GetChoiceText(3), nullptr);
    EXPECT_EQ(p.GetChoiceText(-1), nullptr);
    EXPECT_TRUE(p.IsValidText("even"));
    EXPECT_FALSE(p.IsValidText("Parity"));
    // SetFromKeyword needs the exact letter case, unlike IsValidText and SetText; the refused odd
    // leaves the field on Odd.
    EXPECT_TRUE(p.SetFromKeyword("Odd"));
    EXPECT_FALSE(p.SetFromKeyword("odd"));
    EXPECT_EQ(p.GetKeywordText(), "Odd");
    EXPECT_EQ(TestUnsigned().GetChoiceCount(), 0);
    EXPECT_EQ(TestUnsigned().GetChoiceText(0), nullptr);
}

TEST(FieldTypes, NumberTextForPlcDataTypes) { runNumberTextTable(); }

TEST(FieldTypes, MultiLineTextEscapesOnOneKeyLine)
{
    TestDoc doc;
    doc.SetText("first line\nsecond \\ line\r\nthird");
    const std::string line = exportLine(doc);
    // Line feeds, carriage returns and backslashes each become two characters, which keeps the
    // whole text on one key line. The last line feed here is the end of that line, not part of the
    // value.
    EXPECT_EQ(line, "Doc=first line\\nsecond \\\\ line\\r\\nthird\n");
    TestDoc read;
    EXPECT_TRUE(importLine(read, line));
    EXPECT_EQ(read.Get(), doc.Get());
    EXPECT_EQ(read.GetLineCount(), 3);
    EXPECT_EQ(read.GetLine(1), "second \\ line");
    EXPECT_EQ(read.GetLine(3), "");
    // An unknown escape yields the character after the backslash, and a lone backslash at the end
    // is dropped.
    EXPECT_EQ(DFMultiLineText::Unescape("a\\qb\\"), "aqb");
}

TEST(FieldTypes, MultiLineTextEscapesAtEveryPlace)
{
    // Runs of plain characters are passed eight at a time: a character to escape must be
    // found wherever it stands in such a run, and at the very end.
    for (const char special : {'\n', '\r', '\\'}) {
        // Lengths up to 20 cover runs shorter than eight, two full groups of eight, and a rest of
        // four after them, with the special character at each position.
        for (size_t length = 1; length <= 20; ++length) {
            for (size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text[at] = special;
                std::string expected;
                for (char c : text)
                    expected += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\\' ? "\\\\" : std::string(1, c);
                TestDoc doc;
                doc.SetText(text);
                const std::string line = exportLine(doc);
                // An assertion ends the test at the first mismatch; otherwise one broken escape
                // could report up to 630 combinations.
                ASSERT_EQ(line, "Doc=" + expected + "\n") << length << " " << at;
                TestDoc read;
                ASSERT_TRUE(importLine(read, line));
                EXPECT_EQ(read.Get(), text) << length << " " << at;
            }
        }
    }
}

TEST(FieldTypes, LongDocTextReadsBackWhole)
{
    // A Doc text longer than one 699-character line used to lose its end on reading.
    TestDoc doc;
    // Grows to 4690 characters, and escaping adds one for each backslash and each line feed, 400
    // more, so the key line is far longer than 699.
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + " \\ with escapes\n";
    doc.SetText(text);
    TestDoc read;
    EXPECT_TRUE(importLine(read, exportLine(doc)));
    EXPECT_EQ(read.Get(), text);
}

TEST(FieldTypes, TimeStampHoldsTheUtcDate)
{
    class ModStamp : public DFTimeStamp {
    public:
        const char* GetKeyword() const override { return "ModTime"; }
    } stamp;
    const std::string today = DFTimeStamp::Today();
    ASSERT_EQ(today.size(), 8u);
    // A new field already carries the current date. The old date set below proves that Stamp
    // replaces the value instead of finding it already right.
    EXPECT_EQ(stamp.Get(), today);
    stamp.SetText("19990101");
    stamp.Stamp();
    EXPECT_EQ(stamp.Get(), today);
}

TEST(FieldTypes, TruncatedArchiveThrowsAndNeverReadsPast)
{
    TestString s("payload");
    BinaryArchive store;
    s.Serialize(store);
    // Tries each shorter prefix, from no bytes to one byte short, so the cut falls in each part of
    // the stored string once. Each time the load must throw rather than return partial text.
    for (size_t cut = 0; cut < store.GetBytes().size(); ++cut) {
        BinaryArchive load(store.GetBytes().substr(0, cut));
        TestString copy;
        EXPECT_THROW(copy.Serialize(load), ArchiveException) << cut;
    }
    // A length far beyond the data is refused before anything is allocated.
    BinaryArchive huge(std::string("\xff\xff\xff\x7f", 4));
    EXPECT_THROW(huge.ReadString(), ArchiveException);
    BinaryArchive marker(std::string("\x02", 1));
    EXPECT_THROW(marker.ReadObjectMarker(), ArchiveException);
}

// The size part of a font is read as "%ux%u" reads it: the plain form width "x" height,
// and every other form by the scanner's rules (white space, signs, a missing part keeps
// the old value, numbers beyond 32 bits wrap).
TEST(FieldTypes, FontSizeTextReadAsScanned)
{
    struct Case {
        const char* text;
        uint32_t width;
        uint32_t height;
    };
    // The field starts at 8x8; each case starts from 7x9.
    const Case cases[] = {
        {"8x16", 8, 16},
        {"12x16", 12, 16},
        {"0032x0032", 32, 32},
        {"123456789x987654321", 123456789, 987654321},
        {"16x8,1", 16, 8},
        {" 6x 8", 6, 8},
        {"+5x+5", 5, 5},
        {"-1x8", 4294967295u, 8},
        {"4294967297x3", 1, 3},
        {"8X8", 8, 9},
        {"8x", 8, 9},
        {"x8", 7, 9},
        {"", 7, 9},
        {"Resizable", 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DFFixedFont font;
        // The start size differs from the default 8x8, so a kept old value cannot be confused with
        // a fresh field.
        font.SetSizeText("7x9");
        ASSERT_EQ(font.GetWidth(), 7u);
        font.SetSizeText(c.text);
        EXPECT_EQ(font.GetWidth(), c.width);
        EXPECT_EQ(font.GetHeight(), c.height);
        // The text is kept as given, even where it holds no usable size, such as Resizable.
        EXPECT_EQ(font.GetSizeText(), c.text);
    }
}

// Names upper-cased in the OEM code page: 7-bit text and text with OEM letters alike.
TEST(FieldTypes, UpperCaseInTheOemCodePage)
{
    // The cases cover bytes next to the letters, which must stay as they are, and a letter above
    // 127, where byte 84 hex becomes 8E hex. Upper-casing only a to z would miss that last one.
    const std::pair<std::string, std::string> cases[] = {
        {"valve_1", "VALVE_1"},
        {"PUMP", "PUMP"},
        {"", ""},
        {"\x01z~", "\x01Z~"},
        {"v\x84lve", "V\x8ELVE"},  // a umlaut in code page 850
    };
    for (const auto& [text, upper] : cases) {
        TestString name(text);
        name.MakeUpperOem();
        EXPECT_EQ(name.Get(), upper) << text;
    }
}
