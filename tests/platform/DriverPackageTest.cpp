#include "platform/DriverPackage.h"
#include "support/Cabinet.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // An older minor part weighs more than any build; installed versions as the
        // designer shows them.
        {"1.2.300", "1.3.0", -1},        {"1.00.00 ", "1.0.0", 0}, {"3.11.01 Beta", "3.11.2", -1},
        {"Not installed", "0.0.0", 0},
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

// The driver_cabinet fuzz target's find: an entry named like the unpacker's temporary file
// ("<name>.part~") was unpacked under that name, where it could not be told from a
// half-written file and shared its path with the temporary file of the entry it names.
// Such names fail the package as "." and ".." do, and so do names of the unpack's private
// folders; temporary files live inside such a folder, which goes when the unpack ends.
TEST(DriverCabinet, NamesOfTemporaryFilesAreRefusedAndTemporaryFilesLiveInAPrivateFolder)
{
    test::TempDir dir;
    const auto out = dir / "out";
    std::filesystem::create_directories(out);
    const auto intoOut = [&](const std::string& name, std::filesystem::path& target) {
        target = out / name;
        return DriverCabinet::Answer::Extract;
    };
    const auto entriesOf = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        return names;
    };

    for (const std::string unsafe : {"DrvA.so.part~", "x.part~", ".part~", ".cab-unpack-Ab12Cd", ".cab-unpack-"}) {
        SCOPED_TRACE(unsafe);
        const auto cabinet = dir / "unsafe.cab";
        ASSERT_TRUE(test::MakeCabinet(cabinet, {{"DrvA.so", "library"}, {unsafe, "named like ours"}}));
        EXPECT_FALSE(DriverCabinet::IsSafeEntryName(unsafe));
        EXPECT_FALSE(DriverCabinet::Extract(cabinet, intoOut));
        // The entry before stays; nothing of the unsafe name, no private folder is left.
        EXPECT_EQ(entriesOf(out), std::vector<std::string>{"DrvA.so"});
        std::filesystem::remove(out / "DrvA.so");
    }
    EXPECT_TRUE(DriverCabinet::IsSafeEntryName("DrvA.so"));
    EXPECT_TRUE(DriverCabinet::IsSafeEntryName("part~"));
    EXPECT_TRUE(DriverCabinet::IsSafeEntryName("a.cab-unpack-x"));

    // Between two entries the folder holds the files unpacked so far and nothing else (the
    // private folder of an entry goes with it); afterwards the files alone. An entry that
    // cannot be written leaves no private folder either.
    const auto cabinet = dir / "good.cab";
    ASSERT_TRUE(test::MakeCabinet(cabinet, {{"a.so", "a"}, {"b.so", "b"}, {"c.so", "c"}}));
    std::vector<std::vector<std::string>> seen;
    EXPECT_TRUE(DriverCabinet::Extract(cabinet, [&](const std::string& name, std::filesystem::path& target) {
        seen.push_back(entriesOf(out));
        return intoOut(name, target);
    }));
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{}, {"a.so"}, {"a.so", "b.so"}}));
    EXPECT_EQ(entriesOf(out), (std::vector<std::string>{"a.so", "b.so", "c.so"}));
    EXPECT_EQ(textOf(out / "b.so"), "b");
    std::filesystem::remove(out / "c.so");
    std::filesystem::create_directories(out / "c.so" / "taken");
    EXPECT_FALSE(DriverCabinet::Extract(cabinet, intoOut));
    EXPECT_EQ(entriesOf(out), (std::vector<std::string>{"a.so", "b.so", "c.so/"}));
}
