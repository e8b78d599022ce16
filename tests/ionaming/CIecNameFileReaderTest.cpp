#include "CIecNameFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace td::ionaming;
namespace fs = std::filesystem;

namespace {

class CIecNameFileReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("iec-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string write(const std::string& content)
    {
        const fs::path path = m_dir / ("names" + std::to_string(m_files++) + ".txt");
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Every entry in address order as "address=name", with "#comment" when it has one.
    static std::vector<std::string> entries(CIecNameFileReader& reader)
    {
        std::vector<std::string> seen;
        std::string io, name;
        for (int found = reader.IOFindFirst(io, name); found; found = reader.IOFindNext(io, name)) {
            std::string comment;
            seen.push_back(io + "=" + name + (reader.IOToComment(io, comment) ? "#" + comment : ""));
        }
        return seen;
    }

    fs::path m_dir;
    int m_files = 0;
};

std::string globals(const std::string& declarations)
{
    return "CONFIGURATION Plant\nRESOURCE Cpu\nVAR_GLOBAL\n" + declarations + "END_VAR\nEND_RESOURCE\nEND_CONFIGURATION\n";
}

} // namespace

TEST_F(CIecNameFileReaderTest, DeclarationsGiveEntriesByProtocol)
{
    struct Case {
        const char* protocol;
        std::string content;
        std::vector<std::string> expected;
    };
    const std::string startLamp = globals("  Start AT %IX0 : BOOL;\r\n  Lamp AT %QX10 : BOOL;\n");
    const Case cases[] = {
        {"Melsec A CPU", startLamp, {"X0=Start", "YA=Lamp"}},
        {"melsec fx cpu 2", startLamp, {"X0=Start", "Y12=Lamp"}},
        {"MEWTOCOL-COM", startLamp, {"X0=Start", "Y100=Lamp"}},
        {"MEWTOCOL-COM", globals("a AT %IX1.10 : BOOL;\nb AT %IX0.5 : BOOL;\nc AT %MW5.100 : INT;\nd AT %MD9.2 : REAL;\n"),
         {"X5=b", "X1A=a", "DT100=c", "DFL2=d"}},
        // A block before the RESOURCE line is not read.
        {"Melsec A CPU",
         "CONFIGURATION C\nVAR_GLOBAL Early AT %IX1 : BOOL; END_VAR\nRESOURCE R\nVAR_GLOBAL Late AT %IX2 : BOOL; END_VAR\n",
         {"X2=Late"}},
        // RETAIN and CONSTANT RETAIN open a block; in RETAIN CONSTANT the word is a name.
        {"Melsec A CPU",
         globals("END_VAR VAR_GLOBAL RETAIN r AT %MW0.1 : INT;\nEND_VAR VAR_GLOBAL CONSTANT RETAIN cr AT %MW0.2 : INT;\n"
                 "END_VAR VAR_GLOBAL RETAIN CONSTANT rc AT %MW0.3 : INT;\n"),
         {"D1=r", "D2=cr", "D3=rc"}},
        // Quoted names keep their blanks; an unknown form stays as written; a cleared one
        // gives no entry.
        {"Melsec A CPU", globals("@'Motor 1' AT %QX1 : BOOL;\nraw AT %IW0 : INT;\ngone AT %MX12.5 : BOOL;\n"),
         {"%IW0=raw", "Y1=Motor 1"}},
        // A declaration without colon and type, tokens glued to separators.
        {"Melsec A CPU", globals("x AT %IX7;y AT %IX8:BOOL;\n"), {"X7=x", "X8=y"}},
    };
    for (const Case& c : cases) {
        CIecNameFileReader reader(write(c.content), c.protocol);
        EXPECT_TRUE(reader.IsValid()) << c.content;
        EXPECT_EQ(entries(reader), c.expected) << c.protocol << "\n" << c.content;
    }
}

// Without a declared entry, without CONFIGURATION or without a file the reader is invalid
// and answers nothing; binary garbage does no harm.
TEST_F(CIecNameFileReaderTest, FilesWithoutEntriesGiveInvalidReaders)
{
    const std::string files[] = {
        "", "RESOURCE R VAR_GLOBAL a AT %IX0 : BOOL; END_VAR", globals("a : BOOL;\n"),
        std::string("CONFIGURATION\0\xff\xfe(*", 12) + std::string(5000, '\xff'),
        globals("(* open comment at the top\n a AT %IX0 : BOOL;\n"),
    };
    for (const std::string& content : files) {
        CIecNameFileReader reader(write(content), "Melsec A CPU");
        EXPECT_FALSE(reader.IsValid());
        std::string io, name;
        EXPECT_EQ(reader.IOFindFirst(io, name), 0);
        EXPECT_EQ(reader.NameToIO("a", io), 0);
    }
    CIecNameFileReader missing((m_dir / "missing.txt").string(), "Melsec A CPU");
    EXPECT_FALSE(missing.IsValid());
}

TEST_F(CIecNameFileReaderTest, LookupsIgnoreCaseAndEmptyKeysFindNothing)
{
    CIecNameFileReader reader(write(globals("Motor1 AT %IX16 : BOOL;\n")), "Melsec A CPU");
    std::string io, name;
    EXPECT_EQ(reader.NameToIO("motor1", io), 1);
    EXPECT_EQ(io, "X10");
    EXPECT_EQ(reader.IOToName("x10", name), 1);
    EXPECT_EQ(name, "Motor1");
    EXPECT_EQ(reader.IOToName("", name), 0);
    EXPECT_EQ(reader.GetCommentLength(""), 0);
    EXPECT_EQ(reader.GetCommentLength("X10"), 0);
}

// A comment belongs to the declaration on its line, or, alone on the next line, to the
// declaration before; only the first that qualifies, never one spanning lines.
// Without the mend A took B's comment and B none.
TEST_F(CIecNameFileReaderTest, CommentsAttachToTheirOwnDeclaration)
{
    const std::string content = globals(
        "  Start AT %IX0 : BOOL;\n"
        "  (* Start button *)\n"
        "  (* second comment *)\n"
        "\n"
        "  A AT %IX1 : BOOL; (*A's*)\n"
        "  B AT %IX2 : BOOL; (*B's*) (*more*)\n"
        "  C AT %IX3 : BOOL; (* spans\n"
        "  lines *) D AT %IX4 : BOOL;\n"
        "  E AT %IX5 : BOOL;\n"
        "  F (*mid*) AT %IX6 : BOOL;\n"
        "  G AT %IX7 : BOOL;\n"
        "  H AT %IX8 : BOOL;\n"
        "  (* open at the end\n");
    CIecNameFileReader reader(write(content), "Melsec A CPU");
    ASSERT_TRUE(reader.IsValid());
    EXPECT_EQ(entries(reader), (std::vector<std::string>{"X0=Start# Start button ", "X1=A#A's", "X2=B#B's", "X3=C",
                                                         "X4=D", "X5=E", "X6=F#mid", "X7=G", "X8=H"}));
    EXPECT_EQ(reader.GetCommentLength("X0"), 14);
}

// Addresses compare whole: two declarations at addresses that differ only past the tenth
// character of the number, or only in the first character of a form the keys do not know,
// were one entry, the other answering both lookups.
TEST_F(CIecNameFileReaderTest, DeclarationsAtAddressesDifferingAnywhereAreAllKept)
{
    const std::string content = globals(
        "  A AT X2147483647A : BOOL; (* first *)\n"
        "  B AT X21474836475 : BOOL; (* second *)\n"
        "  C AT #5 : BOOL;\n"
        "  D AT $5 : BOOL;\n");
    for (const char* protocol : {"Melsec A CPU", "MEWTOCOL-COM"}) {
        SCOPED_TRACE(protocol);
        CIecNameFileReader reader(write(content), protocol);
        ASSERT_TRUE(reader.IsValid());
        std::string name, comment;
        EXPECT_EQ(reader.IOToName("X2147483647A", name), 1);
        EXPECT_EQ(name, "A");
        EXPECT_EQ(reader.IOToName("X21474836475", name), 1);
        EXPECT_EQ(name, "B");
        EXPECT_EQ(reader.IOToComment("X21474836475", comment), 1);
        EXPECT_EQ(comment, " second ");
        EXPECT_EQ(reader.IOToName("#5", name), 1);
        EXPECT_EQ(name, "C");
        EXPECT_EQ(reader.IOToName("$5", name), 1);
        EXPECT_EQ(name, "D");
        EXPECT_EQ(entries(reader).size(), 4u);
    }
}

// Many declarations, each with comments on its line and alone on the next: every comment
// finds its declaration (the attachment looks the line up instead of walking every
// declaration for every comment).
TEST_F(CIecNameFileReaderTest, CommentsOfManyDeclarationsAttachToTheirOwn)
{
    std::string declarations;
    for (int i = 0; i < 2000; ++i) {
        declarations += "  N" + std::to_string(i) + " AT %MW0." + std::to_string(i) + " : INT;";
        declarations += i % 2 == 0 ? " (*c" + std::to_string(i) + "*)\n" : "\n  (*alone" + std::to_string(i) + "*)\n";
    }
    declarations += "  X AT %MW0.5000 : INT; Y AT %MW0.5001 : INT; (*both on one line*)\n";
    CIecNameFileReader reader(write(globals(declarations)), "Melsec A CPU");
    ASSERT_TRUE(reader.IsValid());
    std::string comment;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(reader.IOToComment("D" + std::to_string(i), comment), 1) << i;
        EXPECT_EQ(comment, (i % 2 == 0 ? "c" : "alone") + std::to_string(i));
    }
    EXPECT_EQ(reader.IOToComment("D5000", comment), 0);
    EXPECT_EQ(reader.IOToComment("D5001", comment), 1);
    EXPECT_EQ(comment, "both on one line");
}

TEST(CIecAddressMappingTest, EveryMappingRow)
{
    const std::vector<std::pair<std::string, std::string>> melsec = {
        {"%IX10", "XA"}, {"%QX1F", "Y1"}, {"%M0.5", "D0.5"}, {"%M1.5", "W0"}, {"%M5.9", "A0"}, {"%M6.9", "V0"},
        {"%M7.9", "Z0"}, {"%MW0.100", "D100"}, {"%MD0.7", "D7"}, {"%MW1.31", "W1F"}, {"%MW10.5", "SD5"},
        {"%MD11.31", "SW1F"}, {"%MW2.9", "R9"}, {"%MW3.9", "T9"}, {"%MW4.9", "C9"}, {"%MW5.9", "A9"},
        {"%MW6.9", "V9"}, {"%MW7.9", "Z9"}, {"%MX0.100.5", "D100.5"}, {"%MX0.100", "M100"}, {"%MX1.31", "B1F"},
        {"%MX10.5", "SM5"}, {"%MX11.31", "SB1F"}, {"%MX2.100.15", "R100.F"}, {"%MX2.9", "R9"}, {"%MX29", "S0"},
        {"%MX3.9", "T9"}, {"%MX4.9", "C9"}, {"%MX5.9", "T9"}, {"%MX6.9", "C9"}, {"%MX7.9", "F9"}, {"%MX8.9", "L9"},
        // cleared
        {"%MW12", ""}, {"%MD1x", ""}, {"%MX12.5", ""},
        // not mapped
        {"%MW8.1", "%MW8.1"}, {"%MX9.1", "%MX9.1"}, {"%MQ1", "%MQ1"}, {"%IW0", "%IW0"}, {"%Q", "%Q"},
        {"%", "%"}, {"X0", "X0"}, {"%MW0.", "D0"}, {"%MW0.-5", "D-5"}};
    for (const auto& [address, expected] : melsec)
        EXPECT_EQ(CIecNameFileReader::MapAddress(address, "Melsec Q"), expected) << address;
    EXPECT_EQ(CIecNameFileReader::MapAddress("%IX17", "MELSEC FX CPU"), "X21");
    EXPECT_EQ(CIecNameFileReader::MapAddress("%MW1.17", "Melsec FX CPU"), "W17");

    const std::vector<std::pair<std::string, std::string>> mewtocol = {
        {"%ID3", "DWX3"}, {"%IW3", "WX3"}, {"%IX1.10", "X1A"}, {"%IX0.5", "X5"}, {"%QD3", "DWY3"}, {"%QW3", "WY3"},
        {"%QX2", "Y20"}, {"%MD0.4", "DWR4"}, {"%MD3.4", "DSV4"}, {"%MD4.4", "DEV4"}, {"%MD5.4", "DDT4"},
        {"%MD7.4", "DWL4"}, {"%MD8.4", "DLd4"}, {"%MD9.2", "DFL2"}, {"%MW0.4", "WR4"}, {"%MW3.4", "SV4"},
        {"%MW4.4", "EV4"}, {"%MW5.100", "DT100"}, {"%MW7.4", "WL4"}, {"%MW8.4", "Ld4"}, {"%MW9.4", "FL4"},
        {"%MX0.3.12", "R3C"}, {"%MX1.4", "T4"}, {"%MX2.4", "C4"}, {"%MX7.0.15", "LF"},
        {"%MD1.4", "%MD1.4"}, {"%MX3.4", "%MX3.4"}, {"%IB1", "%IB1"}, {"%MW", "%MW"}};
    for (const auto& [address, expected] : mewtocol)
        EXPECT_EQ(CIecNameFileReader::MapAddress(address, "MEWTOCOL-COM"), expected) << address;
}
