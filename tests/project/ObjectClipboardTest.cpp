// Objects copied into the clipboard stream in one project and read back in another: the
// header names the source terminal and drivers, and a paste into a project of another
// model or other drivers converts the objects to the project's own, which stay installed.

#include "ProjectFixture.h"

#include "platform/BinaryArchive.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "project/ObjectClipboard.h"

#include <gtest/gtest.h>

#include <random>

namespace td::test {
namespace {

// Copies objects out of one project into a byte stream and pastes them into another, checking both
// the stream and the receiving project. A test builds projects, fills a block, serialises it with
// the source current, then reads the bytes with the target current; the current project thus
// decides which side a call works for. Installed is taken before a paste and compared afterwards,
// to show that conversion leaves the target's terminal and drivers in place. The model and driver
// pairs are chosen so that a test can change one of them while the other stays the same.
constexpr int32_t kTaviro20_420 = 128;  // has bar graphs in text blocks
constexpr int32_t kTaviro5_100 = 87;    // has none
constexpr int32_t kTaviro60_420 = 130;
// The two selections differ in the library alone, so a changed address after a paste comes from
// the driver change.
const CDriverSelection kRegisterD{"drv_ioref_d", "REG", "REG"};
const CDriverSelection kRegisterMW{"drv_ioref_mw", "REG", "REG"};

class ObjectClipboard : public ProjectTest {
protected:
    // The base set-up runs first because the copies go into m_folder. The driver list is
    // invalidated last, once all three libraries are in place.
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        for (const char* title : {"drv_ioref_d", "drv_ioref_mw"})
            std::filesystem::copy_file(std::filesystem::path(TD_IOREF_PLUGIN_DIR) / (std::string(title) + ".so"),
                                       m_folder / (std::string(title) + ".so"),
                                       std::filesystem::copy_options::overwrite_existing);
        InvalidateDriverList();
    }

    // The project is current only while its parts are created. The scope ends on return, so
    // callers must make it current again, as copy and paste do for themselves.
    static std::unique_ptr<DProject> makeProject(int32_t modelId, const CDriverSelection& driver)
    {
        auto project = std::make_unique<DProject>(modelId, &driver);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }

    // A text block holding a numeric value at (0, 0) on address io and a bar graph at (1, 0).
    static std::unique_ptr<DTextBlock> numericAndBar(const char* io)
    {
        auto block = std::make_unique<DTextBlock>();
        auto* numeric = new DTxAnaNumeric;
        numeric->positions.SetValue(4);
        numeric->io.SetText(io);
        int32_t row = 0, col = 0;
        EXPECT_TRUE(block->InsertObjectAt(row, col, numeric));
        auto* bar = new DTxAnaBar;
        bar->positions.SetValue(6);
        // Both coordinates are set again, so the bar's place does not depend on what the first
        // insert left in them.
        row = 1;
        col = 0;
        EXPECT_TRUE(block->InsertObjectAt(row, col, bar));
        return block;
    }

    static std::string copy(DProject& project, DBase& root)
    {
        CurrentProjectScope current(&project);
        std::string bytes;
        EXPECT_TRUE(WriteClipboardStream(root, bytes));
        return bytes;
    }

    // Conversion aims at the current project, so the target is made current for the read. Null
    // means that the clip holds another type or could not be read; otherwise the caller owns the
    // result.
    static std::unique_ptr<DBase> paste(DProject& project, int32_t typeId, const std::string& bytes)
    {
        CurrentProjectScope current(&project);
        return ReadClipboardObjects(typeId, bytes);
    }

    // The root must be a container, as the cast is unchecked. Types are compared instead of
    // pointers because a paste creates new objects.
    static std::vector<int32_t> typesOf(const DBase& root)
    {
        std::vector<DBase*> children;
        static_cast<const DContainer&>(root).CollectChildren(children);
        std::vector<int32_t> types;
        for (const DBase* child : children)
            types.push_back(child->GetTypeId());
        return types;
    }
    // The container must not be empty, as its first child is dereferenced. A first child of
    // another type throws std::bad_cast, which fails the test.
    static DTxAnaNumeric& firstNumeric(DBase& root)
    {
        DContainer::Position position;
        return dynamic_cast<DTxAnaNumeric&>(*static_cast<DContainer&>(root).GetFirst(position));
    }
};

// The identity of the project the objects came from: what the paste compares.
struct Installed {
    // Compared by address: a terminal or driver replaced by an equal one still counts as a change.
    Terminal* terminal;
    CPLCDriver* driver1;
    CPLCDriver* driver2;
    explicit Installed(const DProject& project)
        : terminal(project.GetTerminal()), driver1(project.GetPlcDriver(1)), driver2(project.GetPlcDriver(2))
    {
    }
    bool operator==(const Installed&) const = default;
};

TEST_F(ObjectClipboard, StreamHeaderIsTypeModelAndDriverNamesWithShortLengthsThenTheArchive)
{
    auto project = makeProject(kTaviro10_200, kSample);
    auto block = numericAndBar("D1");
    const std::string bytes = copy(*project, *block);

    // Model 88 has one controller: driver 2 is three empty strings.
    std::string expected("\x05\x00\x58\x00", 4);
    // The literals are split because a hex escape takes in every hex digit after it: "\x04DEMO"
    // would read D and E as part of the number. The first length is 14, the letters of
    // drv_sample_plc.
    expected += "\x0e" "drv_sample_plc" "\x04" "DEMO" "\x04" "DEMO";
    expected += std::string(3, '\0');
    BinaryArchive archive;
    {
        // The archive is written with the same project current as in copy, so both serialisations
        // run under the same conditions.
        CurrentProjectScope current(project.get());
        block->Serialize(archive);
    }
    EXPECT_EQ(bytes, expected + archive.GetBytes());
    EXPECT_EQ(GetClipboardStreamType(bytes), DTextBlock::kTypeId);
    // One byte is too short for the two-byte type, so the answer is -1 rather than 5.
    EXPECT_EQ(GetClipboardStreamType(std::string("\x05", 1)), -1);
}

TEST_F(ObjectClipboard, AnotherTypeGivesNothingWithoutAMessage)
{
    auto project = makeProject(kTaviro10_200, kSample);
    auto block = numericAndBar("D1");
    const std::string bytes = copy(*project, *block);
    // The clip holds type 5 and 3 is asked for. This is a quiet refusal, unlike a damaged clip of
    // the right type, which gives a message.
    EXPECT_EQ(paste(*project, 3, bytes), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ObjectClipboard, SameModelAndDriversReadsTheObjectsUnconverted)
{
    auto project = makeProject(kTaviro20_420, kSample);
    auto block = numericAndBar("D1");
    const std::string bytes = copy(*project, *block);
    const Installed before(*project);
    std::unique_ptr<DBase> pasted = paste(*project, DTextBlock::kTypeId, bytes);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(typesOf(*pasted), typesOf(*block));
    EXPECT_EQ(firstNumeric(*pasted).io.GetAddress(), "D1");
    EXPECT_EQ(Installed(*project), before);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ObjectClipboard, AnotherModelRemovesWhatItDoesNotSupportAndKeepsItsOwnTerminal)
{
    auto source = makeProject(kTaviro20_420, kSample);
    auto block = numericAndBar("D1");
    const std::string bytes = copy(*source, *block);
    auto target = makeProject(kTaviro5_100, kSample);
    // Taken before the paste, since reading a clip from model 128 into model 87 needs a conversion
    // that must not replace the target's own terminal.
    const Installed before(*target);

    std::unique_ptr<DBase> pasted = paste(*target, DTextBlock::kTypeId, bytes);
    ASSERT_NE(pasted, nullptr);
    // The small model has no bar graphs in text blocks.
    const std::vector<int32_t> types = typesOf(*pasted);
    EXPECT_EQ(std::count(types.begin(), types.end(), DTxAnaBar::kTypeId), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), DTxAnaNumeric::kTypeId), 1);
    EXPECT_EQ(Installed(*target), before);
    // The source's driver and terminal serve only during the conversion; left set, they could
    // affect a later one.
    EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
    EXPECT_EQ(GetPreviousTerminal(), nullptr);
}

TEST_F(ObjectClipboard, AnotherDriverConvertsTheAddressesAndAnUnknownOneLeavesThem)
{
    auto source = makeProject(kTaviro60_420, kRegisterD);
    DTextBlock block;
    auto* numeric = new DTxAnaNumeric;
    numeric->io.SetText("D100");
    int32_t row = 0, col = 0;
    {
        // The insert runs with the source project current, as this block is filled in the test
        // itself and not by a helper.
        CurrentProjectScope current(source.get());
        ASSERT_TRUE(block.InsertObjectAt(row, col, numeric));
    }
    const std::string bytes = copy(*source, block);
    auto target = makeProject(kTaviro60_420, kRegisterMW);
    const Installed before(*target);
    auto addressOf = [](DBase& pasted) { return firstNumeric(pasted).io.GetAddress(); };

    std::unique_ptr<DBase> converted = paste(*target, DTextBlock::kTypeId, bytes);
    ASSERT_NE(converted, nullptr);
    // Model and block are the same on both sides, so D100 becoming MW100 is the work of the
    // drivers alone.
    EXPECT_EQ(addressOf(*converted), "MW100");
    EXPECT_EQ(Installed(*target), before);

    // Without the source's driver library the objects come as they were copied.
    std::filesystem::remove(m_folder / "drv_ioref_d.so");
    // The list must be invalidated after the file is removed, or the library could still be found.
    // The same bytes are pasted again, and their header still names it.
    InvalidateDriverList();
    std::unique_ptr<DBase> unconverted = paste(*target, DTextBlock::kTypeId, bytes);
    ASSERT_NE(unconverted, nullptr);
    EXPECT_EQ(addressOf(*unconverted), "D100");
    EXPECT_EQ(Installed(*target), before);
}

TEST_F(ObjectClipboard, BlockListHoldsOnlyThePastedBlocks)
{
    auto project = makeProject(kTaviro20_420, kSample);
    CurrentProjectScope current(project.get());
    DBlockContainer blocks;
    // Emptied first, so that blocks 3 and 7 are all the clip holds. The count of 2 and the missing
    // block 0 then show that the paste adds no block of its own.
    blocks.RemoveAll();
    ASSERT_NE(blocks.CreateBlock(3, false), nullptr);
    ASSERT_NE(blocks.CreateBlock(7, false), nullptr);
    const std::string bytes = copy(*project, blocks);
    // 21 must be the type of the block list, since the result is cast to DBlockContainer without a
    // check.
    std::unique_ptr<DBase> pasted = paste(*project, 21, bytes);
    ASSERT_NE(pasted, nullptr);
    auto& list = static_cast<DBlockContainer&>(*pasted);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_NE(list.FindBlock(3), nullptr);
    EXPECT_NE(list.FindBlock(7), nullptr);
    EXPECT_EQ(list.FindBlock(0), nullptr);
}

TEST_F(ObjectClipboard, DamagedClipsAreReportedAndLeaveTheProjectAsItWas)
{
    auto source = makeProject(kTaviro20_420, kSample);
    auto block = numericAndBar("D1");
    const std::string bytes = copy(*source, *block);
    auto target = makeProject(kTaviro5_100, kSample);
    const Installed before(*target);

    std::vector<std::string> clips;
    // The header cut after each of its bytes, the archive at a dozen places (each of those
    // reads with the source's driver loaded), and garbage behind the header.
    constexpr size_t kHeader = 32;
    // Starts at 2 because a shorter clip has no readable type. The last cut, at 32, leaves a whole
    // header with no archive: 4 bytes of type and model, 15 and 5 and 5 for the names, 3 empty
    // strings.
    for (size_t cut = 2; cut <= kHeader; ++cut)
        clips.push_back(bytes.substr(0, cut));
    // The added 1 keeps the step above zero and the cuts to twelve at most. An archive of 120
    // bytes gives a step of 11 and cuts at 33, 44 and so on up to 143.
    for (size_t cut = kHeader + 1; cut < bytes.size(); cut += (bytes.size() - kHeader) / 12 + 1)
        clips.push_back(bytes.substr(0, cut));
    // The smallest damage, one missing byte at the end, must be noticed too.
    clips.push_back(bytes.substr(0, bytes.size() - 1));
    // The fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(81);
    for (int n = 0; n < 10; ++n) {
        std::string garbage = bytes.substr(0, kHeader);
        for (int i = 0; i < 64; ++i)
            garbage += char(random());
        clips.push_back(garbage);
    }
    for (const std::string& clip : clips) {
        // Cleared for each clip, so that the count of exactly one message below belongs to this
        // clip alone.
        m_prompt.ClearAsked();
        EXPECT_EQ(paste(*target, DTextBlock::kTypeId, clip), nullptr) << clip.size();
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << clip.size();
        EXPECT_TRUE(messages[0].starts_with("Failed to open document.\nClipBoard: ")) << messages[0];
        // Checked after each clip, not once at the end, so a failure shows which clip disturbed
        // the project.
        EXPECT_EQ(Installed(*target), before);
        EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
        EXPECT_EQ(GetPreviousTerminal(), nullptr);
    }
}

} // namespace
} // namespace td::test
