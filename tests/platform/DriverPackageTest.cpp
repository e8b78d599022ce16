#include "platform/DriverPackage.h"
#include "support/Cabinet.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// Every entry under folder with its content ("name=content", folders "name/").
std::vector<std::string> packageFolderState(const std::filesystem::path& folder)
{
    std::vector<std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        state.push_back(entry.is_directory() ? name + "/" : name + "=" + textOf(entry.path()));
    }
    std::sort(state.begin(), state.end());
    return state;
}

// A driver folder with an installed driver "a.so" and a manual folder. The placement puts
// manuals (".pdf") into the manual folder and refuses ".txt" files.
struct PackageInstallFolders {
    PackageInstallFolders()
    {
        std::filesystem::create_directories(drivers);
        std::filesystem::create_directories(manual);
        std::ofstream(drivers / "a.so") << "old a";
    }
    DriverCabinet::EntryCallback Placement() const
    {
        return [this](const std::string& name, std::filesystem::path& target) {
            if (name.ends_with(".txt"))
                return DriverCabinet::Answer::Fail;
            target = (name.ends_with(".pdf") ? manual : drivers) / name;
            return DriverCabinet::Answer::Extract;
        };
    }
    test::TempDir dir;
    std::filesystem::path drivers = dir / "drivers";
    std::filesystem::path manual = dir / "manual";
};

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

// A full disk while unpacking, made with a file size limit (EFBIG stands for ENOSPC): the
// entry fails with its target and the system's reason. Without the mend the message gave
// no reason, and an entry whose last bytes failed only when its file was closed was
// unpacked cut short and counted as done.
TEST(DriverCabinet, AnEntryTheDiskCannotHoldFailsWithTheSystemsReason)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir / "out");
    struct Case {
        size_t entryBytes;
        rlim_t limit;
    };
    for (const Case c : {Case{64 * 1024, 16 * 1024}, Case{100, 50}}) {
        SCOPED_TRACE(c.entryBytes);
        const auto cabinet = dir / "big.cab";
        ASSERT_TRUE(test::MakeCabinet(cabinet, {{"big.so", std::string(c.entryBytes, 'x')}}));
        std::string failure;
        bool ok = true;
        {
            const test::FileSizeLimit limit(c.limit);
            ok = DriverCabinet::Extract(
                cabinet,
                [&](const std::string& name, std::filesystem::path& target) {
                    target = dir / "out" / name;
                    return DriverCabinet::Answer::Extract;
                },
                &failure);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(failure, "big.so could not be written to " + (dir / "out" / "big.so").string() + ": " +
                               std::strerror(EFBIG));
        EXPECT_TRUE(std::filesystem::is_empty(dir / "out"));
    }
}


TEST(PackageInstall, APackageThatFailsAnywhereLeavesEveryInstalledFileAsItWas)
{
    using Kind = PackageInstallFailure::Kind;
    struct Case {
        const char* name;
        test::CabinetEntries entries;
        bool occupied;  // "taken.so" in the driver folder is a folder
        Kind kind;
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        // The library that does not load comes last: the files before it are in already.
        {"a library that does not load", {{"a.so", "new a"}, {"guide.pdf", "new guide"}, {"c.so", "broken"}}, false,
         Kind::NoLibrary, "c.so", "invalid ELF header"},
        {"a library nobody could load", {{"a.so", "new a"}, {"guide.pdf", "new guide"}, {"c.so", "unchecked"}}, false,
         Kind::NotChecked, "c.so", "no loader"},
        {"a target that cannot be replaced", {{"a.so", "new a"}, {"guide.pdf", "new guide"}, {"taken.so", "t"}}, true,
         Kind::NotWritten, "taken.so", std::make_error_code(std::errc::is_a_directory).message()},
        {"a file the placement refuses", {{"a.so", "new a"}, {"guide.pdf", "new guide"}, {"refused.txt", "r"}}, false,
         Kind::Unpack, "", ""},
        {"a damaged package", {}, false, Kind::Unpack, "", "the file is not a driver package (a cabinet file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PackageInstallFolders folders;
        const auto& [dir, drivers, manual] = folders;
        std::ofstream(manual / "guide.pdf") << "old guide";
        if (c.occupied)
            std::filesystem::create_directories(drivers / "taken.so" / "inside");
        const auto package = dir / "package.cab";
        if (c.entries.empty())
            std::ofstream(package) << "no cabinet";
        else
            ASSERT_TRUE(test::MakeCabinet(package, c.entries));
        const auto before = std::make_pair(packageFolderState(drivers), packageFolderState(manual));


        std::vector<std::string> checked;
        const auto check = [&](const std::filesystem::path& library, bool& judged) {
            checked.push_back(library.filename().string());
            judged = textOf(library) != "unchecked";
            return textOf(library) == "broken"      ? std::string("invalid ELF header")
                   : textOf(library) == "unchecked" ? std::string("no loader")
                                                    : std::string();
        };
        PackageInstallFailure failure;
        EXPECT_FALSE(InstallPackageWhole(package, folders.Placement(), check, &failure));
        EXPECT_EQ(failure.kind, c.kind);
        EXPECT_EQ(failure.file, c.file);
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_EQ(failure.where, c.kind == Kind::NotWritten ? (drivers / c.file).string() : "");
        EXPECT_EQ(std::make_pair(packageFolderState(drivers), packageFolderState(manual)), before);
        // Every library is checked before anything is moved.
        const std::vector<std::string> allChecked = c.kind == Kind::NoLibrary || c.kind == Kind::NotChecked ? std::vector<std::string>{"a.so", "c.so"}
                                                    : c.kind == Kind::NotWritten ? std::vector<std::string>{"a.so", "taken.so"}
                                                                                 : std::vector<std::string>{};
        EXPECT_EQ(checked, allChecked);
    }
}

TEST(PackageInstall, AWholePackageReplacesTheInstalledFilesAndChecksEachLibrary)
{
    const PackageInstallFolders folders;
    const auto& [dir, drivers, manual] = folders;
    std::ofstream(drivers / "kept.so") << "kept";
    const auto package = dir / "package.cab";
    ASSERT_TRUE(test::MakeCabinet(package, {{"sub/a.so", "new a"}, {"guide.pdf", "guide"}, {"b.so", "b"},
                                            {"A.SO", "capitals"}, {"a.so", "newer a"}}));
    std::vector<std::string> checked;
    const auto check = [&](const std::filesystem::path& library, bool&) {
        checked.push_back(textOf(library));
        return std::string();
    };
    PackageInstallFailure failure{PackageInstallFailure::Kind::Unpack, "x", "y", "z"};
    EXPECT_TRUE(InstallPackageWhole(package, folders.Placement(), check, &failure));
    EXPECT_EQ(failure.kind, PackageInstallFailure::Kind::None);
    // A name held twice is installed once, with its last content; only "*.so" is loaded.
    EXPECT_EQ(checked, (std::vector<std::string>{"newer a", "b"}));
    EXPECT_EQ(packageFolderState(drivers), (std::vector<std::string>{"A.SO=capitals", "a.so=newer a", "b.so=b", "kept.so=kept"}));
    EXPECT_EQ(packageFolderState(manual), (std::vector<std::string>{"guide.pdf=guide"}));
}

// The registration program run apart on a library: small shell scripts stand in for it, so
// that each way a run can end is met by a real process.
TEST(RegistrationProgram, EachWayTheProgramEndsGivesAVerdictOrSaysWhyThereIsNone)
{
    test::TempDir dir;
    const auto library = dir / "lib" / "x.so";
    std::filesystem::create_directories(library.parent_path());
    std::ofstream(library) << "x";
    struct Case {
        const char* name;
        const char* script;  // empty: no program at all
        std::string problem;
        bool judged;
    };
    const std::string path = library.string();
    const Case cases[] = {
        {"loads", "exit 0", "", true},
        {"no registration entry", "echo 'no entry' >&2; exit 3", "", true},
        // The program runs in the library's folder with the option and the full path.
        {"arguments and folder", "[ \"$1\" = -c ] && [ \"$2\" = \"$PWD/x.so\" ] || exit 5", "", true},
        {"loader's reason", "echo \"td_regsvr: $2 does not load: $2: invalid ELF header\" >&2; exit 1",
         "invalid ELF header", true},
        {"reason without prefix", "echo '  missing symbol ld_Init ' >&2; exit 1", "missing symbol ld_Init", true},
        // Without the mend a failure that wrote nothing counted as success.
        {"silent failure", "exit 1", "the registration program ended with status 1", true},
        {"crash", "kill -SEGV $$", "the registration program ended abnormally", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto program = dir / "regsvr";
        std::ofstream(program, std::ios::trunc) << "#!/bin/sh\n" << c.script << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        bool judged = !c.judged;
        EXPECT_EQ(LibraryLoadProblem(program, library, &judged), c.problem);
        EXPECT_EQ(judged, c.judged);
    }
    bool judged = true;
    const std::string missing = (dir / "absent").string();
    EXPECT_EQ(RunRegistrationProgram(dir / "absent", "-c", library, &judged),
              "the registration program " + missing + " could not be started: No such file or directory");
    EXPECT_FALSE(judged);
}
