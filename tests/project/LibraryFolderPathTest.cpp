// The family library folders beside the program: building their paths, making them, and
// the limit on a path's length.

#include "ProjectFixture.h"

#include "project/ColorSchemeFile.h"
#include "project/LibraryFolderPath.h"
#include "support/ProgramFolder.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace td::test {
namespace {

class LibraryFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        TerminalCatalogue::Clear();
        // Takes the first id from 80 to 399 for which the catalogue makes a terminal. The tests
        // depend on no particular model, just on one with a family name.
        for (int32_t id = 80; id < 400 && !m_terminal; ++id)
            m_terminal = TerminalCatalogue::CreateTerminal(id);
        ASSERT_NE(m_terminal, nullptr);
        m_family = m_terminal->GetFamilyName();
        ASSERT_FALSE(m_family.empty());
    }
    void TearDown() override { TerminalCatalogue::Clear(); }

    // The path is built separately from the tested class, and is valid once SetUp has found the
    // family name.
    std::string Expected() const { return (m_root.Path() / "LIB" / m_family / "COLOR").string(); }

    ProgramFolder m_root;
    std::unique_ptr<Terminal> m_terminal;
    std::string m_family;
};

TEST_F(LibraryFolders, ColorFolderIsRootLibFamilyColorAndBuildingTouchesNothing)
{
    LibraryFolderPath path;
    EXPECT_EQ(path.GetColorFolder(m_terminal.get()), Expected().size());
    EXPECT_EQ(path.GetPath(), Expected());
    EXPECT_EQ(path.GetLength(), Expected().size());
    EXPECT_EQ(BuildColorFolderPath(*m_terminal).string(), Expected());
    EXPECT_FALSE(std::filesystem::exists(m_root.Path() / "LIB"));
}

TEST_F(LibraryFolders, BuildAndCreateMakesLibFamilyAndSubFolderAndTakesExistingOnes)
{
    // The first round makes the folders and the second finds them in place. Both must return the
    // full path length, since zero means failure.
    for (int round = 0; round < 2; ++round) {
        LibraryFolderPath path;
        EXPECT_EQ(path.GetColorFolderAndCreate(m_terminal.get()), Expected().size()) << round;
        EXPECT_EQ(path.GetPath(), Expected());
        EXPECT_TRUE(std::filesystem::is_directory(Expected())) << round;
    }
    LibraryFolderPath deeper;
    EXPECT_GT(deeper.BuildAndCreate({"A", "B"}, m_terminal.get()), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(m_root.Path() / "LIB" / m_family / "A" / "B"));
}

TEST_F(LibraryFolders, AFolderThatCannotBeMadeGivesLengthZero)
{
    // A file named LIB stands where the library folder should be.
    std::ofstream(m_root.Path() / "LIB") << "not a folder";
    LibraryFolderPath path;
    // Creation fails at the first level here, and at the family level in the second call below.
    // Either way the result is zero, and the path is emptied rather than left half built.
    EXPECT_EQ(path.GetColorFolderAndCreate(m_terminal.get()), 0u);
    EXPECT_EQ(path.GetPath(), "");
    // The file has to go first, because a folder cannot be made under a name that a file holds.
    std::filesystem::remove(m_root.Path() / "LIB");
    std::filesystem::create_directories(m_root.Path() / "LIB");
    std::ofstream(m_root.Path() / "LIB" / m_family) << "not a folder";
    EXPECT_EQ(path.GetColorFolderAndCreate(m_terminal.get()), 0u);
}

TEST_F(LibraryFolders, PathsReachingTwoHundredSixtyCharactersAreRefused)
{
    const size_t shortest = Expected().size();
    // This keeps the unsigned subtraction below from wrapping. With a shortest path of 59
    // characters, the name gets 260 - 1 - 59 - 1 = 199, and 59 plus a separator plus 199 gives
    // 259.
    ASSERT_LT(shortest, 200u);
    // A sub-folder name that makes the path exactly 259 characters long, and one more.
    const std::string fits(LibraryFolderPath::kMaxPath - 1 - shortest - 1, 'x');
    const std::string tooLong = fits + "y";
    LibraryFolderPath path;
    EXPECT_EQ(path.Build({"COLOR", fits}, m_terminal.get()), 259u);
    EXPECT_EQ(path.Build({"COLOR", tooLong}, m_terminal.get()), 0u);
    // A refused Build empties the path, unlike the refused AppendFolder below, which keeps it and
    // returns the old length.
    EXPECT_EQ(path.GetPath(), "");
    EXPECT_EQ(path.BuildAndCreate({"COLOR", fits}, m_terminal.get()), 259u);
    EXPECT_EQ(path.BuildAndCreate({"COLOR", tooLong}, m_terminal.get()), 0u);

    // Appending that does not fit leaves the path as it was.
    LibraryFolderPath start(Expected());
    EXPECT_EQ(start.AppendFolder(tooLong), shortest);
    EXPECT_EQ(start.GetPath(), Expected());
    // The constructor does not refuse a text that is too long: it cuts 300 characters down to 259.
    EXPECT_EQ(LibraryFolderPath(std::string(300, 'z')).GetLength(), 259u);
}

TEST_F(LibraryFolders, WithoutTerminalOrCurrentProjectThereIsNoPath)
{
    LibraryFolderPath path;
    // Without an argument the terminal is looked up through the current project, and this fixture
    // sets none.
    EXPECT_EQ(path.GetColorFolder(), 0u);
    EXPECT_EQ(path.GetColorFolderAndCreate(), 0u);
    EXPECT_FALSE(std::filesystem::exists(m_root.Path() / "LIB"));
}

} // namespace
} // namespace td::test
