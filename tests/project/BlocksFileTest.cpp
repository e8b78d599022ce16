// Blocks in the project file and in the binary archive: every header field, the block's
// keys and its objects come back equal, older keywords are read, and sections a block
// cannot use are skipped with everything nested in them.

#include "ProjectFileFixture.h"

#include "core/BinaryArchive.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace td::test {
namespace {

constexpr const char* kBit = "M8192@8";

class BlocksFile : public ProjectFile {
protected:
    // Block 4 with every header field away from its default, a key and a rectangle.
    static DBlock* PopulateBlock(DBlockContainer& blocks)
    {
        DBlock* block = blocks.CreateBlock(4, true);
        EXPECT_NE(block, nullptr);
        if (!block)
            return nullptr;
        block->name.SetText("Pumps");
        block->ioDisplay.SetText(kBit);
        block->ioPrinter.SetText("M8193@8");
        block->ioPrCompl.SetText("M8194@8");
        block->prComplIOReset.SetValue(true);
        // Status features the model offers for the block (3, 4 and 9): a project read from
        // its file adapts to its terminal and clears the others.
        block->statusWord.SetValue(0x8C);
        block->password.SetText("abc");
        block->bgColor.SetValue(3);
        block->fgColor.SetValue(12);
        block->securityLevel.SetValue(2);
        block->preloadBlock.SetValue(true);
        block->preloadBlockNo.SetValue(7);
        block->cursorColor.SetValue(5);
        block->cursorThickness.SetValue(2);
        block->mailToSignal.SetText("M8195@8");
        block->ioMailCompl.SetText("M8196@8");
        block->mailComplIOReset.SetValue(true);
        block->mailTo.SetText("ops@example.org");
        block->mailAttach.SetText("log.txt");
        block->recipeDirectory.SetValue(2);
        DKey* key = block->GetKeyContainer().GetKey(2);
        EXPECT_NE(key, nullptr);
        if (key)
            key->type.SetValue(KeyFunction::Return);
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->SetRect(GrRect(10, 20, 59, 49));
        EXPECT_TRUE(block->AddTail(rectangle.release()));
        return block;
    }
};

TEST_F(BlocksFile, BlocksReopenEqualAndSaveTheSameBytes)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* block = PopulateBlock(*GetBlockContainer());
    ASSERT_NE(block, nullptr);

    const auto first = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    const size_t section = text.find("No=4\n");
    ASSERT_NE(section, std::string::npos);
    for (const char* key : {"No=4\n", "Name=Pumps\n", "IOPrinter=", "StatusWord=140\n", "Password=abc\n",
                            "RecipeDirectory=2\n", "[KeyContainer]", "[GrRectangle]"})
        EXPECT_NE(text.find(key, section), std::string::npos) << key;

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DBlockContainer& blocks = *GetBlockContainer();
    DBlock* read = blocks.FindBlock(4);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsGraphicBlock());
    EXPECT_TRUE(read->IsEqualTo(*block));
    EXPECT_EQ(read->GetCount(), 1);
    ASSERT_NE(read->GetKeyContainer().FindKey(2), nullptr);
    EXPECT_EQ(read->GetKeyContainer().GetParent(), read);
    ASSERT_NE(blocks.FindBlock(991), nullptr);
    EXPECT_TRUE(blocks.FindBlock(991)->IsSystemBlock());
    EXPECT_EQ(blocks.FindBlock(991)->name.Get(), "Time channels");
    // A changed header field makes the blocks differ.
    read->statusWord.SetValue(0);
    EXPECT_FALSE(read->IsEqualTo(*block));
    read->statusWord.SetValue(0x8C);

    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

TEST_F(BlocksFile, OlderPrintKeywordIsReadAndUnusableSectionsAreSkipped)
{
    std::unique_ptr<DProject> project = populatedProject();
    {
        CurrentProjectScope current(project.get());
        ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    }
    const auto first = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    std::string text = readBytes(first);
    const size_t printer = text.find("IOPrinter=", text.find("Name=Pumps\n"));
    ASSERT_NE(printer, std::string::npos);
    text.replace(printer, 10, "IO=");
    // A section the block does not know and a group member record directly in the block,
    // each with a rectangle nested in it, put where the key list starts.
    const size_t keysKeyword = text.find("KeyContainer]", printer);
    ASSERT_NE(keysKeyword, std::string::npos);
    const size_t keys = keysKeyword - 1;
    const size_t keysLine = text.rfind('\n', keys) + 1;
    const std::string indent = text.substr(keysLine, text.find('[', keysLine) - keysLine);
    const size_t depth = keys - text.find('[', keysLine) + 1;
    const std::string deeper = indent + "    ";
    const auto sectionLine = [](const std::string& at, size_t level, const std::string& keyword) {
        return at + std::string(level, '[') + keyword + std::string(level, ']') + "\n";
    };
    const std::string inserted =
        sectionLine(indent, depth, "Mystery") + indent + "Depth=1\n\n" + sectionLine(deeper, depth + 1, "GrRectangle") +
        deeper + "x=1\n\n" + sectionLine(indent, depth, "GrGroupObject") + indent + "x=3\n\n" +
        sectionLine(deeper, depth + 1, "GrRectangle") + deeper + "x=2\n\n";
    text.insert(keysLine, inserted);
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    DBlock* read = GetBlockContainer()->FindBlock(4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ioPrinter.GetAddress(), "M8193");
    EXPECT_EQ(read->GetCount(), 1);
    EXPECT_NE(read->GetKeyContainer().FindKey(2), nullptr);
    EXPECT_EQ(read->name.Get(), "Pumps");
}

TEST_F(BlocksFile, ArchivedBlockComesBackWithItsKeysAndObjects)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* block = PopulateBlock(*GetBlockContainer());
    ASSERT_NE(block, nullptr);
    BinaryArchive store;
    block->SetParent(nullptr);
    block->Serialize(store);
    block->SetParent(GetBlockContainer());

    DGraphicBlock copy;
    BinaryArchive load(store.GetBytes());
    copy.Serialize(load);
    EXPECT_TRUE(copy.IsEqualTo(*block));
    EXPECT_EQ(copy.GetNo(), 4);
    EXPECT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetKeyContainer().GetParent(), &copy);
    EXPECT_NE(copy.GetKeyContainer().FindKey(2), nullptr);
}

TEST_F(BlocksFile, DamagedBlockArchivesFailCleanlyAtEveryCut)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    BinaryArchive store;
    DBlockContainer& blocks = *GetBlockContainer();
    blocks.Serialize(store);
    const std::string bytes = store.GetBytes();
    size_t failed = 0;
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        DBlockContainer copy(1);
        BinaryArchive load(bytes.substr(0, cut));
        try {
            copy.Serialize(load);
        } catch (const ArchiveException&) {
            ++failed;
        }
    }
    // Every cut archive ends in an error, none in a crash or a quiet half-read list.
    EXPECT_EQ(failed, (bytes.size() + 6) / 7);
    DBlockContainer whole(1);
    BinaryArchive load(bytes);
    whole.Serialize(load);
    EXPECT_TRUE(whole.IsEqualTo(blocks));
}

TEST_F(BlocksFile, BlockNumbersBeyondTheirFieldsLeaveTheOpenProjectAlone)
{
    std::unique_ptr<DProject> project = populatedProject();
    SetCurrentProject(project.get());
    ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    const auto good = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, good));
    const std::string text = readBytes(good);
    const size_t number = text.find("No=4\n");
    ASSERT_NE(number, std::string::npos);
    const auto damaged = m_files / "damaged.tdp";
    // A number the field refuses left the block as a second block 0 beside "Main".
    for (const char* value : {"No=4294967300\n", "No=-5\n", "No=99999999999999999999999\n", "No=0\n"}) {
        std::string edited = text;
        edited.replace(number, 5, value);
        writeBytes(damaged, edited);
        EXPECT_EQ(OpenProjectFile(damaged), nullptr) << value;
        EXPECT_EQ(GetCurrentProject(), project.get()) << value;
    }
    SetCurrentProject(nullptr);
}

TEST_F(BlocksFile, BlocksReadOutOfOrderTakeTheirPlacesByNumber)
{
    std::unique_ptr<DProject> project = populatedProject();
    {
        CurrentProjectScope current(project.get());
        ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    }
    const auto good = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, good));
    std::string text = readBytes(good);
    // Block 0 renumbered 500, ahead of block 4 that it now follows.
    const size_t number = text.find("No=0\n");
    ASSERT_NE(number, std::string::npos);
    ASSERT_LT(number, text.find("No=4\n"));
    text.replace(number, 5, "No=500\n");
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);
    std::unique_ptr<DProject> read = OpenProjectFile(edited);
    ASSERT_NE(read, nullptr);
    CurrentProjectScope reading(read.get());
    std::vector<int32_t> numbers;
    DContainer::Position at;
    for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at))
        numbers.push_back(static_cast<DBlock*>(child)->GetNo());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_NE(GetBlockContainer()->FindBlock(500), nullptr);
    EXPECT_NE(GetBlockContainer()->FindBlock(4), nullptr);
}

} // namespace
} // namespace td::test
