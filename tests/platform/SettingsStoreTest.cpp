#include "platform/SettingsStore.h"
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace td;

TEST(SettingsStore, ValuesSurviveAReloadWithNamesWithoutCase)
{
    test::TempDir dir;
    const auto file = dir / "settings.ini";
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.WriteProfileString("Transfer communication", "Port", "COM2"));
        EXPECT_TRUE(store.WriteProfileInt("General", "Q150_400", 1));
        EXPECT_TRUE(store.WriteProfileString("General", "Doc", "two\nlines \\ here"));
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetProfileString("transfer COMMUNICATION", "port"), "COM2");
    EXPECT_EQ(store.GetProfileInt("General", "Q150_400", 0), 1);
    EXPECT_EQ(store.GetProfileString("General", "Doc"), "two\nlines \\ here");
    EXPECT_EQ(store.GetProfileString("General", "Missing", "dflt"), "dflt");
    EXPECT_TRUE(store.DeleteValue("General", "Q150_400"));
    EXPECT_FALSE(store.HasValue("General", "Q150_400"));
}

TEST(SettingsStore, ANonNumberReadsAsTheDefault)
{
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "s.ini", "[General]\nCount=12abc\nbroken line\n=x\n"));
    SettingsStore store(dir / "s.ini");
    EXPECT_EQ(store.GetProfileInt("General", "Count", 5), 5);
}

// A section named twice: reads took the first copy while writes went to the last, so a
// written value was never read back.
TEST(SettingsStore, ASectionNamedTwiceIsMergedAndEveryWrittenValueReadsBack)
{
    struct Case {
        const char* what;
        const char* file;
        const char* readFirst;  // name read before the write, with its expected value
        const char* expected;
    };
    const Case cases[] = {
        {"same case", "[General]\nPort=COM1\n[General]\nPort=COM3\n", "Port", "COM1"},
        {"other case", "[General]\nPort=COM1\n[GENERAL]\nport=COM3\n", "Port", "COM1"},
        {"value only in the second copy", "[General]\nA=1\n[general]\nPort=COM3\n", "Port", "COM3"},
        {"name twice in one copy", "[General]\nPort=COM1\nPORT=COM3\n", "Port", "COM1"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto file = dir / "settings.ini";
        ASSERT_TRUE(WriteFileAtomically(file, c.file));
        SettingsStore store(file);
        EXPECT_EQ(store.GetProfileString("General", c.readFirst), c.expected) << c.what;
        // Writing after reading.
        ASSERT_TRUE(store.WriteProfileString("general", "Port", "COM7")) << c.what;
        ASSERT_TRUE(store.WriteProfileString("General", "New", "x")) << c.what;
        EXPECT_EQ(store.GetProfileString("General", "Port"), "COM7") << c.what;
        store.Reload();
        EXPECT_EQ(store.GetProfileString("GENERAL", "Port"), "COM7") << c.what;
        EXPECT_EQ(store.GetProfileString("General", "New"), "x") << c.what;
        EXPECT_EQ(store.GetValueNames("General").size(), std::string(c.file).find("A=1") != std::string::npos ? 3u : 2u)
            << c.what;
        SettingsStore reloaded(file);
        EXPECT_EQ(reloaded.GetProfileString("General", "Port"), "COM7") << c.what;
    }
}

// Values are found by hashed names: deleting one from the middle of a section must leave
// every other one found, and several values written at once are saved together.
TEST(SettingsStore, DeletingAValueKeepsTheOthersAndSeveralAreWrittenAtOnce)
{
    test::TempDir dir;
    const auto file = dir / "settings.ini";
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteProfileStrings("Colors", {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"b", "4"}}));
    EXPECT_EQ(store.GetValueNames("colors"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(store.GetProfileString("Colors", "B"), "4");
    EXPECT_TRUE(store.DeleteValue("COLORS", "a"));
    EXPECT_EQ(store.GetProfileString("Colors", "B"), "4");
    EXPECT_EQ(store.GetProfileString("Colors", "C"), "3");
    ASSERT_TRUE(store.WriteProfileString("Colors", "D", "5"));
    EXPECT_EQ(ReadWholeFile(file).value_or(""), "[Colors]\nB=4\nC=3\nD=5\n\n");
}

TEST(Files, AFailedSaveKeepsTheOldFile)
{
    test::TempDir dir;
    const auto file = dir / "project.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    std::string error;
    // A target that is a folder cannot be replaced by a file.
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(WriteFileAtomically(dir / "folder", "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x.txt", "new", &error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(SettingsStore, SectionsAreListedAndDeletedWithAllTheirValues)
{
    test::TempDir dir;
    const auto file = dir / "registry.ini";
    {
        SettingsStore store(file);
        store.WriteProfileString("CLSID\\{A}", "@", "Class");
        store.WriteProfileString("CLSID\\{A}\\InprocServer32", "@", "lib.so");
        store.WriteProfileString("Other", "x", "1");
        EXPECT_EQ(store.GetSectionNames(), (std::vector<std::string>{"CLSID\\{A}", "CLSID\\{A}\\InprocServer32", "Other"}));
        EXPECT_TRUE(store.DeleteSection("clsid\\{a}"));
        // The same store goes on finding the sections behind the removed one.
        EXPECT_EQ(store.GetProfileString("Other", "x"), "1");
        EXPECT_TRUE(store.WriteProfileString("Other", "y", "2"));
        EXPECT_FALSE(store.HasValue("clsid\\{a}", "@"));
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetSectionNames(), (std::vector<std::string>{"CLSID\\{A}\\InprocServer32", "Other"}));
    EXPECT_FALSE(store.HasValue("CLSID\\{A}", "@"));
    EXPECT_EQ(store.GetProfileString("Other", "y"), "2");
}

// A file that is there but does not read (here a socket, which no one may open; a file
// without read permission does the same): it read as no settings and the next write
// replaced it, and whatever it held was lost.
TEST(SettingsStore, AFileThatDoesNotReadIsNeverSavedOver)
{
    test::TempDir dir;
    const auto file = dir / "s.ini";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, file.c_str());
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    SettingsStore store(file);
    EXPECT_NE(store.ReadError().find(file.string()), std::string::npos) << store.ReadError();
    EXPECT_NE(store.ReadError().find(std::strerror(ENXIO)), std::string::npos) << store.ReadError();
    EXPECT_FALSE(store.WriteProfileString("General", "Port", "COM2"));
    EXPECT_EQ(store.GetProfileString("General", "Port"), "COM2") << "kept in memory";
    EXPECT_TRUE(std::filesystem::is_socket(file));
    ::close(socket);
    EXPECT_TRUE(SettingsStore(dir / "missing.ini").ReadError().empty());
}
