// The project text format end to end: a project with nested containers, a graphic
// block, a line and its function container written byte for byte as the format
// prescribes and read back into equal objects.

#include "core/TextArchive.h"
#include "platform/Files.h"
#include "support/StandInProject.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using namespace td;
using namespace td::test;

namespace {

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(TD_TEST_DATA_DIR) + "/textarchive/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string exportClosedText(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(object.ExportText(archive));
    archive.Close();
    return archive.GetWrittenText();
}

// Reads the first object of a text the way the project reader does: find its section,
// move to the next line and let the object import itself one level deeper.
bool importFirstObject(DBase& object, TextArchive& archive)
{
    while (archive.NextLine())
        if (archive.IsSectionLine())
            break;
    if (archive.IsEof())
        return false;
    archive.NextLine();
    archive.EnterLevel();
    const bool imported = object.ImportText(archive);
    archive.LeaveLevel();
    return imported;
}

std::unique_ptr<StandInProject> readProject(const std::string& text)
{
    auto project = std::make_unique<StandInProject>();
    TextArchive archive;
    archive.OpenMemoryRead(text);
    importFirstObject(*project, archive);
    return project;
}

const StandInLine* firstLineOf(StandInProject& project)
{
    auto* blocks = static_cast<DContainer*>(project.GetFirst());
    auto* block = blocks ? static_cast<DContainer*>(blocks->GetFirst()) : nullptr;
    return block ? static_cast<const StandInLine*>(block->GetFirst()) : nullptr;
}

class ProjectTextTest : public ::testing::Test {
protected:
    void SetUp() override { DBase::ResetImportCache(); }

    StandInFactories m_factories;
};

TEST_F(ProjectTextTest, NestingExampleIsWrittenByteForByte)
{
    const auto project = MakeNestingExample();
    EXPECT_EQ(exportClosedText(*project), fixture("nesting.txt"));
}

TEST_F(ProjectTextTest, NestingExampleReadsBackIntoEqualObjects)
{
    const auto project = MakeNestingExample();
    const auto read = readProject(fixture("nesting.txt"));
    EXPECT_TRUE(read->IsEqualTo(*project));
    EXPECT_TRUE(project->IsEqualTo(*read));
    EXPECT_EQ(exportClosedText(*read), fixture("nesting.txt"));

    const StandInLine* line = firstLineOf(*read);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->GetFunctions(), nullptr);
    ASSERT_EQ(line->GetFunctions()->GetCount(), 1);
    const auto* property = static_cast<const StandInDigitalProperty*>(line->GetFunctions()->GetFirst());
    EXPECT_EQ(property->textW.GetWideText(), u"AB");
    EXPECT_EQ(property->GetParent(), line->GetFunctions());
    EXPECT_EQ(line->GetFunctions()->GetParent(), line);
}

TEST_F(ProjectTextTest, FileOnDiskWithCarriageReturnsReadsTheSame)
{
    TempDir folder;
    const auto project = MakeNestingExample();
    {
        TextArchive writer;
        writer.Open(folder / "project.txt", false);
        ASSERT_TRUE(project->ExportText(writer));
        writer.Close();
    }
    std::string text = fixture("nesting.txt");
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    crlf.pop_back();  // and no final line feed
    crlf.pop_back();
    ASSERT_TRUE(WriteFileAtomically(folder / "crlf.txt", crlf));

    for (const char* name : {"project.txt", "crlf.txt"}) {
        SCOPED_TRACE(name);
        auto read = std::make_unique<StandInProject>();
        TextArchive archive;
        archive.Open(folder / name, true);
        ASSERT_TRUE(importFirstObject(*read, archive));
        EXPECT_TRUE(read->IsEqualTo(*project));
        EXPECT_EQ(exportClosedText(*read), text);
    }
}

TEST_F(ProjectTextTest, UnknownAndRefusedSectionsAreSkippedWithTheirNesting)
{
    // A section of an unknown type and a graphic block where only blocks containers are
    // allowed, each with nested sections, between the project's keys and its container.
    std::string text = fixture("nesting.txt");
    const std::string insert = "\n    [[FutureThing]]\n    Name=x\n        [[[GrLine]]]\n"
                               "    [[graphicblock]]\n        [[[GrLine]]]\n"
                               "            [[[[FuncContainer]]]]\n";
    text.insert(text.find("\n    [[BlockContainer]]"), insert);
    const auto read = readProject(text);
    EXPECT_TRUE(read->IsEqualTo(*MakeNestingExample()));
    EXPECT_EQ(read->GetCount(), 1);
}

TEST_F(ProjectTextTest, SectionKeywordsIgnoreCaseButKeysDoNot)
{
    std::string text = fixture("nesting.txt");
    text.replace(text.find("[[BlockContainer]]"), 18, "[[BLOCKCONTAINER]]");
    text.replace(text.find("Name=Demo"), 9, "name=Other");
    const auto read = readProject(text);
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->name.Get(), "");  // the key "name" is not the field "Name"
    EXPECT_NE(firstLineOf(*read), nullptr);
}

TEST_F(ProjectTextTest, ImportEmptiesTheProjectFirst)
{
    auto project = MakeNestingExample();
    TextArchive archive;
    archive.OpenMemoryRead(fixture("nesting.txt"));
    ASSERT_TRUE(importFirstObject(*project, archive));
    EXPECT_EQ(project->GetCount(), 1);
    EXPECT_TRUE(project->IsEqualTo(*MakeNestingExample()));
}

TEST_F(ProjectTextTest, RandomBytesAndTruncatedFilesNeverCrash)
{
    const std::string text = fixture("nesting.txt");
    // Every cut of the file reads what lies before the cut.
    for (size_t cut = 0; cut <= text.size(); cut += 7) {
        const auto read = readProject(text.substr(0, cut));
        if (cut > text.find("[[[[GrLine]]]]") + 14) {
            EXPECT_NE(firstLineOf(*read), nullptr) << cut;
        }
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = "[]= \t\r\n_0AbcTRUE\\";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::string noise(size_t(random() % 2000), '\0');
        for (char& c : noise)
            c = round % 2 ? char(byte(random)) : alphabet[pick(random)];
        readProject(noise);
        // Noise spliced into a good file.
        std::string mixed = text;
        mixed.insert(random() % mixed.size(), noise.substr(0, 50));
        readProject(mixed);
    }
}

} // namespace
