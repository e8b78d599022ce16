#include "platform/DriverPackage.h"
#include "support/Cabinet.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace td;

namespace {

std::string textOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DriverList, LinesSplitAtTheFirstThreeTabsWithTheCarriageReturnCut)
{
    test::TempDir dir;
    const auto file = dir / "drivers.kdd";
    std::ofstream(file, std::ios::binary) << "DrvA\tDriver A\t1.2.3\tDrvA.cab\r\n"
                                          << "\n"
                                          << "DrvB\tDriver B\r\n"
                                          << "DrvC\t\t2.0.0\tsub/C.cab\tmore\r\n"
                                          << "DrvD\tD\t1.0.0\thttps://host/D.cab";
    const auto rows = ReadDriverList(file);
    ASSERT_TRUE(rows);
    const std::vector<DriverListRow> expected{{"DrvA", "Driver A", "1.2.3", "DrvA.cab"},
                                              {},
                                              {"DrvB", "Driver B", "", ""},
                                              {"DrvC", "", "2.0.0", "sub/C.cab\tmore"},
                                              {"DrvD", "D", "1.0.0", "https://host/D.cab"}};
    EXPECT_EQ(*rows, expected);
    EXPECT_FALSE(ReadDriverList(dir / "missing.kdd"));
}

TEST(DriverList, VersionsComparePartByPart)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1.2.3", "1.2.10", -1},         {"1.3.0", "1.2.255", 1},  {"1.256.0", "2.0.0", -1},
        {"2.0.0", "1.256.0", 1},         {"Not installed", "0.0.1", -1}, {"Downloaded", "0.0.0", 0},
        {"1.2", "1.2.0", 0},             {"1.x.9", "1.0.0", 0},    {"40000.0.0", "32768.0.0", 1},
        {" 1. 2.3", "1.2.3", 0},         {"", "", 0},
    };
    for (const Case& c : cases) {
        const int result = CompareDriverVersions(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " against " << c.b;
    }
}

TEST(DriverCabinet, EntriesGoWhereTheCallbackSaysAndFailureStopsThePackage)
{
    test::TempDir dir;
    const auto cabinet = dir / "pack.cab";
    ASSERT_TRUE(test::MakeCabinet(cabinet, {{"sub/DrvA.so", "library"}, {"DrvA.chm", "help"}, {"skip.txt", "x"},
                                            {"bad.pdf", "manual"}, {"after.so", "late"}}));
    std::vector<std::string> asked;
    std::filesystem::create_directories(dir / "out");
    std::ofstream(dir / "out" / "DrvA.so", std::ios::binary) << "old";
    const bool ok = DriverCabinet::Extract(cabinet, [&](const std::string& name, std::filesystem::path& target) {
        asked.push_back(name);
        if (name == "skip.txt")
            return DriverCabinet::Answer::Skip;
        if (name == "bad.pdf")
            return DriverCabinet::Answer::Fail;
        target = dir / "out" / name;
        return DriverCabinet::Answer::Extract;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(asked, (std::vector<std::string>{"DrvA.so", "DrvA.chm", "skip.txt", "bad.pdf"}));
    EXPECT_EQ(textOf(dir / "out" / "DrvA.so"), "library");
    EXPECT_EQ(textOf(dir / "out" / "DrvA.chm"), "help");
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "skip.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "after.so"));
    // Nothing half-written is left beside the targets.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"), std::filesystem::directory_iterator()), 2);
}

TEST(DriverCabinet, AFileThatIsNoCabinetOrATargetThatCannotBeWrittenFails)
{
    test::TempDir dir;
    std::ofstream(dir / "junk.cab", std::ios::binary) << "MSCF but not really a cabinet";
    const auto anywhere = [&](const std::string& name, std::filesystem::path& target) {
        target = dir / "missing-folder" / name;
        return DriverCabinet::Answer::Extract;
    };
    EXPECT_FALSE(DriverCabinet::Extract(dir / "junk.cab", anywhere));
    EXPECT_FALSE(DriverCabinet::Extract(dir / "absent.cab", anywhere));
    ASSERT_TRUE(test::MakeCabinet(dir / "good.cab", {{"a.so", "a"}}));
    EXPECT_FALSE(DriverCabinet::Extract(dir / "good.cab", anywhere));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}
