/*
 * Checks that a save through a temporary file is all or nothing. The writer is opened on a target,
 * takes pieces, and replaces the target only at Commit; a save that ends in another way must leave
 * neither new content nor a temporary file. Since temporary files lie beside their target, the
 * tests count or list the folder's entries to find leftovers. The last test covers the clearing of
 * leftovers from earlier saves.
 */
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace td;

namespace {

// Counts direct entries of either sort, files and folders, without descending. A result of 1 after
// a save therefore means that the target stands alone.
size_t entriesIn(const std::filesystem::path& folder)
{
    return size_t(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

} // namespace

TEST(Files, APieceWiseSaveArrivesWholeWithTheUsualPermissions)
{
    test::TempDir dir;
    const auto file = dir / "project.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // Pieces past the size at which the writer hands data to the disk on the way.
    std::string expected;
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(file));
    for (int piece = 0; piece < 12; ++piece) {
        // Each piece is 1 MiB of its own letter, "a" to "l", so a lost, repeated or swapped piece
        // among the 12 MiB shows in the comparison.
        const std::string bytes(1 << 20, char('a' + piece));
        ASSERT_TRUE(writer.Write(bytes));
        expected += bytes;
        EXPECT_EQ(ReadWholeFile(file), "old");  // the target is untouched until Commit
    }
    std::string error;
    ASSERT_TRUE(writer.Commit(&error)) << error;
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(ReadWholeFile(file), expected);
    EXPECT_EQ(entriesIn(dir.Path()), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the expected mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(Files, ASaveThatEndsWithoutCommitKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    struct Case {
        const char* name;
        std::function<bool(AtomicFileWriter&, const std::filesystem::path&)> end;  // true: Commit succeeded
    };
    const std::vector<Case> cases = {
        {"abandoned", [](AtomicFileWriter& writer, const std::filesystem::path&) {
             writer.Abandon();
             return false;
         }},
        {"destroyed", [](AtomicFileWriter&, const std::filesystem::path&) { return false; }},
        {"target became a folder", [](AtomicFileWriter& writer, const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             std::string error;
             // A file cannot take the place of a folder, so this Commit has to fail and give a
             // reason.
             const bool committed = writer.Commit(&error);
             EXPECT_FALSE(error.empty());
             return committed;
         }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto file = dir / "project.txt";
        ASSERT_TRUE(WriteFileAtomically(file, "old"));
        {
            // The writer lives in its own block so that its destructor has run before the folder
            // is examined; the "destroyed" case has no other ending.
            AtomicFileWriter writer;
            ASSERT_TRUE(writer.Open(file));
            ASSERT_TRUE(writer.Write("new"));
            EXPECT_FALSE(c.end(writer, file)) << c.name;
        }
        // In the folder case the old file was removed by the test itself, so only the entry count
        // below applies: the folder is the one entry.
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(ReadWholeFile(file), "old") << c.name;
        }
        EXPECT_EQ(entriesIn(dir.Path()), 1u) << c.name;
    }

    test::TempDir dir;
    AtomicFileWriter writer;
    std::string error;
    EXPECT_FALSE(writer.Open(dir / "missing" / "x.txt", &error));
    EXPECT_FALSE(error.empty());
    // Commit must also fail on a writer whose Open failed.
    EXPECT_FALSE(writer.Commit(&error));
}

// Saves cut short by a kill left their temporary files beside the file for good.
TEST(Files, ASaveRemovesOldTemporaryFilesOfTheSameFileOnly)
{
    test::TempDir dir;
    const auto file = dir / "plant.tdp";
    // Writes a file and then sets its modification time back, as age is judged from that time. The
    // ASSERT leaves only this lambda, not the test.
    const auto aged = [&](const std::string& name, std::chrono::seconds age) {
        ASSERT_TRUE(WriteFileAtomically(dir / name, "left"));
        std::filesystem::last_write_time(dir / name, std::filesystem::file_time_type::clock::now() - age);
    };
    using std::chrono::seconds;
    aged("plant.tdp.tmpA1b2C3", seconds(61));
    aged("plant.tdp.tmpzzzzzz", seconds(3600));
    // A save running beside this one, and names of other files or of other patterns.
    aged("plant.tdp.tmpFresh1", seconds(5));
    aged("other.tdp.tmpA1b2C3", seconds(3600));
    // Near misses of the pattern, which is ".tmp" and six letters or digits: five characters,
    // seven, and six with a hyphen. Their age of an hour would not spare them if the name matched.
    aged("plant.tdp.tmpA1b2C", seconds(3600));
    aged("plant.tdp.tmpA1b2C3D", seconds(3600));
    aged("plant.tdp.tmp-1b2C3", seconds(3600));
    aged("plant.tdp.bak", seconds(3600));
    std::filesystem::create_directory(dir / "plant.tdp.tmpFolder");

    // This save does the clearing: of the matching files, those aged 61 and 3600 seconds go and
    // the one aged 5 seconds stays.
    ASSERT_TRUE(WriteFileAtomically(file, "saved"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.tdp.tmpA1b2C3", "plant.tdp", "plant.tdp.bak",
                                               "plant.tdp.tmp-1b2C3", "plant.tdp.tmpA1b2C", "plant.tdp.tmpA1b2C3D",
                                               "plant.tdp.tmpFolder", "plant.tdp.tmpFresh1"}));
    EXPECT_EQ(ReadWholeFile(file), "saved");
}
