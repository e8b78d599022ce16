// Project files that are cut short or are no project files are refused with a message
// that names the file and says what is wrong, and the open project stays current; every
// committed fixture and every file the program writes still opens.

#include "ProjectFileFixture.h"

#include "platform/Exceptions.h"
#include "project/ProjectFile.h"

#include <string>
#include <utility>
#include <vector>

namespace td::test {
namespace {

// The message a refused file gave; empty when it opened.
std::string refusal(const std::filesystem::path& path)
{
    try {
        return OpenProjectFile(path) ? std::string() : std::string("refused without a message");
    } catch (const ArchiveException& error) {
        return error.what();
    }
}

TEST_F(ProjectFile, FilesCutShortAreRefusedAsIncompleteAndTheOpenProjectStaysCurrent)
{
    std::unique_ptr<DProject> open = populatedProject();
    SetCurrentProject(open.get());
    const auto whole = m_files / "whole.tdp";
    ASSERT_TRUE(WriteProjectFile(*open, whole));
    const std::string text = readBytes(whole);
    const size_t projectSection = text.find("[Project]\n");
    const size_t lastPart = text.find("\n    [[LoggerContainer]]\n");
    const size_t quoted = text.find("tank \"B");
    ASSERT_NE(lastPart, std::string::npos);
    ASSERT_NE(quoted, std::string::npos);

    std::vector<std::pair<std::string, size_t>> cuts;
    for (size_t length = 0; length < text.size(); length += 499)
        cuts.emplace_back("cut at " + std::to_string(length), length);
    cuts.emplace_back("cut inside a quoted text", quoted + 6);
    cuts.emplace_back("cut before the last part", lastPart + 1);
    cuts.emplace_back("cut after the last part's section line", text.find('\n', lastPart + 1) + 1);
    cuts.emplace_back("cut before the last line end", text.size() - 1);
    const auto path = m_files / "cut.tdp";
    for (const auto& [name, length] : cuts) {
        writeBytes(path, text.substr(0, length));
        // A cut file opened as a normal project, and a re-save made the loss final.
        const std::string message = refusal(path);
        EXPECT_NE(message.find(path.string()), std::string::npos) << name << ": " << message;
        // Before its project section a file may also end at a line end: no project file.
        const bool incomplete = message.find("is incomplete") != std::string::npos;
        EXPECT_TRUE(incomplete || (length <= projectSection && message.find("is no project file") != std::string::npos))
            << name << ": " << message;
        EXPECT_EQ(GetCurrentProject(), open.get()) << name;
    }
    // A section the file does not end with may come after the last part.
    writeBytes(path, text + "\n    [[Tagbridge]]\n    Mode=0\n");
    EXPECT_EQ(refusal(path), "");
    // A long section after the last part puts it far from the end of the file; without
    // the last part the same file is incomplete.
    std::string longSection = "\n    [[Tagbridge]]\n";
    for (int n = 0; n < 8000; ++n)
        longSection += "    Mode=0\n";
    writeBytes(path, text + longSection);
    EXPECT_EQ(refusal(path), "");
    writeBytes(path, text.substr(0, lastPart + 1) + longSection);
    EXPECT_NE(refusal(path).find("is incomplete"), std::string::npos);
    SetCurrentProject(nullptr);
}

TEST_F(ProjectFile, CommittedFixturesOpen)
{
    const std::filesystem::path data = TD_TEST_DATA_DIR;
    for (const auto& file : {data / "projectfile" / "older-program.txt", data / "projectfile" / "project-at-depth.txt",
                             data / "shell" / "small.hna", data / "shell" / "tiny.hna"})
        EXPECT_EQ(refusal(file), "") << file;
}

TEST_F(ProjectFile, AFileWithoutAProjectSectionIsNamedAsNoProjectFile)
{
    const auto path = m_files / "notes.txt";
    writeBytes(path, "shopping list\n[Groceries]\nMilk=2\n");
    EXPECT_EQ(refusal(path), "The file " + path.string() + " is no project file: it has no [Project] section.");
}

} // namespace
} // namespace td::test
