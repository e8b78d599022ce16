#include "platform/SettingsStore.h"
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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
