// Blocks in the project file and in the binary archive: every header field, the block's
// keys and its objects come back equal, older keywords are read, and sections a block
// cannot use are skipped with everything nested in them.

#include "ProjectFileFixture.h"

#include "platform/BinaryArchive.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The part before the @ is the address that GetAddress() answers: the block's "M8193@8" reads back
// as "M8193" in the test of the older keyword.
constexpr const char* kBit = "M8192@8";

// GetBlockContainer() and GetCurrentTerminal() answer for the current project, so a test makes its
// project current before it calls them. Once a second scope is opened for the reopened project,
// the same calls answer for that one, while pointers fetched earlier still lead to the saved
// project. A scope is declared after the project it names, so it ends before that project is
// destroyed.
class BlocksFile : public ProjectFile {
protected:
    // Block 4 with every header field away from its default, a key and a rectangle.
    static DBlock* PopulateBlock(DBlockContainer& blocks)
    {
        // The second argument chooses the kind: true gives a graphic block, false one that casts
        // to DTextBlock. The checks here are EXPECT with an explicit return because gtest's ASSERT
        // macros cannot be used in a function that returns a value; callers assert the returned
        // pointer instead.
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
        // release() gives up the rectangle, so the block has to take it from here on.
        EXPECT_TRUE(block->AddTail(rectangle.release()));
        return block;
    }

    // Builds a project of the given model with its parts. The project is current only while
    // CreateParts runs; the scope ends with this function, so a caller that needs the current
    // project opens a scope of its own.
    static std::unique_ptr<DProject> projectOf(int32_t modelId)
    {
        auto project = std::make_unique<DProject>(modelId, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }
    // The texts of every table of the project's text library.
    static int32_t libraryTextCount(DProject& project)
    {
        DTextLibrary& library = *project.GetTextLibrary();
        int32_t count = 0;
        // The loop ends at the first null table, so the tables are taken to be numbered from 0
        // without gaps.
        for (int32_t n = 0; DTextLibraryTable* table = library.GetTableAt(n); ++n)
            count += table->GetCount();
        return count;
    }
    static DBlockDiagramSettings* diagramSettings(DProject& project)
    {
        // The cast gives null for a part that is absent or of another type, so callers check the
        // result before they use it.
        return dynamic_cast<DBlockDiagramSettings*>(project.GetPart(DProject::Part::BlockDiagramSettings));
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
    // The newline belongs to the search: without it the number 4 would also match the start of 40
    // or 400.
    const size_t section = text.find("No=4\n");
    ASSERT_NE(section, std::string::npos);
    // StatusWord=140 is the 0x8C set by PopulateBlock in decimal: 128 + 8 + 4.
    for (const char* key : {"No=4\n", "Name=Pumps\n", "IOPrinter=", "StatusWord=140\n", "[KeyContainer]", "[GrRectangle]"})
        EXPECT_NE(text.find(key, section), std::string::npos) << key;
    // Every other header field is written where the model has it; the name always.
    const size_t sectionLine = text.rfind('\n', section);
    // The slice ends at the key list, so a keyword that a key or an object also uses cannot pass
    // for a header field of the block.
    const std::string header = text.substr(sectionLine, text.find("[KeyContainer]", section) - sectionLine);
    FieldRef ref;
    // EnumerateFields answers false past the last field, which ends the loop; a field added to the
    // block is therefore covered without a change here.
    for (int n = 0; DBlock::EnumerateFields(*block, n, &ref); ++n) {
        // The leading space is the end of the line's indentation. It keeps a keyword from matching
        // as the tail of a longer one.
        const std::string line = std::string(" ") + ref.field->GetKeyword() + "=";
        // Comparing the two truth values tests both directions: a supported field must be in the
        // header and an unsupported one must be missing. Field 1 is the name, which is expected
        // even where it is unsupported.
        EXPECT_EQ(header.find(line) != std::string::npos, ref.field->IsSupported() || n == 1) << line;
    }

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    // From here on GetBlockContainer() answers for the reopened project, while block still points
    // into the saved one.
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DBlockContainer& blocks = *GetBlockContainer();
    DBlock* read = blocks.FindBlock(4);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsGraphicBlock());
    EXPECT_TRUE(read->IsEqualTo(*block));
    // Only the rectangle counts as a child; the key lives in the key container and is checked by
    // itself below.
    EXPECT_EQ(read->GetCount(), 1);
    ASSERT_NE(read->GetKeyContainer().FindKey(2), nullptr);
    // The parent link must lead to the block just read, not merely to an equal one.
    EXPECT_EQ(read->GetKeyContainer().GetParent(), read);
    // This test does not create block 991; it is a system block that the project brings along, and
    // it must survive next to the user's block.
    ASSERT_NE(blocks.FindBlock(991), nullptr);
    EXPECT_TRUE(blocks.FindBlock(991)->IsSystemBlock());
    EXPECT_EQ(blocks.FindBlock(991)->name.Get(), "Time channels");
    // A changed header field makes the blocks differ.
    read->statusWord.SetValue(0);
    EXPECT_FALSE(read->IsEqualTo(*block));
    // The old value has to be back before the project is written again, or the byte comparison
    // below would fail on this line alone.
    read->statusWord.SetValue(0x8C);

    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

// Opening computes every block's compiled size once: each is the size of the block as it was
// saved and stays so when computed afresh.
TEST_F(BlocksFile, ReopenedBlocksHaveTheCompiledSizesOfTheSavedOnes)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* graphic = PopulateBlock(*GetBlockContainer());
    ASSERT_NE(graphic, nullptr);
    // A group's members count in their block as well.
    auto inner = std::make_unique<DGrGroup>(100, 10, 30, 20);
    // Corners are inclusive: the rectangles span 100 to 109 and 120 to 129, together the 30
    // columns from 100 that the inner group was given, and rows 10 to 29 are its 20 rows.
    for (int32_t x : {100, 120}) {
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->SetRect(GrRect(x, 10, x + 9, 29));
        inner->AddMember(std::move(rectangle));
    }
    // The outer group runs from 70 to 129, which is 60 columns, and so covers its own rectangle
    // and the whole inner group. The nesting makes the size depend on members two levels down.
    auto outer = std::make_unique<DGrGroup>(70, 10, 60, 20);
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->SetRect(GrRect(70, 10, 79, 29));
    outer->AddMember(std::move(rectangle));
    outer->AddMember(std::move(inner));
    ASSERT_TRUE(graphic->AddTail(outer.release()));
    auto* text = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(5, false));
    ASSERT_NE(text, nullptr);
    text->name.SetText("Levels");
    ASSERT_TRUE(text->AddTail(new DTxStaticString(std::string_view("Tank level"), 0, 0)));
    ASSERT_TRUE(text->AddTail(new DTxStaticString(std::string_view("Pump"), 2, 4)));
    // The sizes are brought up to date after the last change, since the lambda below only reads
    // what is stored.
    project->ComputeSize();
    // Lists the stored size of each collected block under its number and ends with the project's
    // total under -1. Nothing is recomputed here, so calling it before and after ComputeSize tells
    // the sizes set by opening from fresh ones.
    const auto sizesOf = [](DProject& of) {
        // The lambda is called for the saved and the reopened project in turn, so it makes its
        // argument current before it asks for the block container.
        CurrentProjectScope scope(&of);
        std::vector<std::pair<int32_t, int32_t>> sizes;
        std::vector<DBase*> blocks;
        GetBlockContainer()->CollectChildren(blocks);
        // The cast to DBlock is unchecked, so CollectChildren must yield blocks only.
        for (const DBase* block : blocks)
            sizes.emplace_back(static_cast<const DBlock*>(block)->GetNo(), block->GetSize());
        sizes.emplace_back(-1, of.GetSize());
        return sizes;
    };
    const auto saved = sizesOf(*project);
    // More than three entries means that at least one other block is compared besides blocks 4 and
    // 5 and the project's total.
    ASSERT_GT(saved.size(), 3u);

    const auto file = m_files / "sizes.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, file));
    std::unique_ptr<DProject> reopened = OpenProjectFile(file);
    ASSERT_NE(reopened, nullptr);
    // This comparison comes before any explicit ComputeSize on the reopened project, so it sees
    // the sizes that opening left behind. The one after the recomputation would pass even if
    // opening had set none.
    EXPECT_EQ(sizesOf(*reopened), saved);
    {
        CurrentProjectScope scope(reopened.get());
        reopened->ComputeSize();
    }
    EXPECT_EQ(sizesOf(*reopened), saved);
}

TEST_F(BlocksFile, MultiLanguageProjectReopensWithTheLibraryAndAlarmBlockItWasSavedWith)
{
    // The model labels the keys of its alarm block 990; with a language they are library
    // texts, and the user has changed one of them.
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    // AddLanguage answers 0 on success.
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    DBlock* alarms = GetBlockContainer()->FindBlock(990);
    ASSERT_NE(alarms, nullptr);
    EXPECT_EQ(alarms->GetKeyField().lower[1].GetCurrentText(), "INFO");
    // A library index of 0 marks a text that is not in the library, so any other value shows that
    // the label was moved there.
    EXPECT_NE(alarms->GetKeyField().lower[1].GetValue().GetLibraryIndex(), 0u);
    alarms->GetKeyField().lower[1].SetTextString("SEE", true);
    // Counted after the label was changed, so whatever the change did to the library is part of
    // the expected number.
    const int32_t texts = libraryTextCount(*project);

    const auto first = m_files / "languages.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    // Reading makes no default block whose texts would stay in the library.
    EXPECT_EQ(libraryTextCount(*reopened), texts);
    // The reopened project is current now, so this is its own block 990. "INFO" here would mean
    // that the model's default label had replaced the user's.
    EXPECT_EQ(GetBlockContainer()->FindBlock(990)->GetKeyField().lower[1].GetCurrentText(), "SEE");
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

TEST_F(BlocksFile, ChangeWithinTheFamilyKeepsTheAlarmBlockAndAddsNoLibraryTexts)
{
    // The touch models' alarm block holds a static text "ESC", a library text once the
    // project has a language.
    std::unique_ptr<DProject> project = projectOf(TerminalCatalogue::GetModelId("TAVIRO71_410"));
    CurrentProjectScope current(project.get());
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    DBlock* kept = GetBlockContainer()->FindBlock(990);
    ASSERT_NE(kept, nullptr);
    ASSERT_GT(kept->GetCount(), 0);
    // The new name marks the block as the user's: a block rebuilt from the model's defaults would
    // lose it.
    kept->name.SetText("Faults");
    // A model of the same family builds the same block: the block stays as the user left
    // it. The first change turns the block's own texts into library texts.
    const int32_t older = TerminalCatalogue::GetModelId("TAVIRO71_410");
    const int32_t newer = TerminalCatalogue::GetModelId("TAVIRO71_420");
    EXPECT_TRUE(project->ChangeTerminalModel(newer, &kSample, nullptr));
    // The pointers are compared, not the contents: the very same block object must stay in the
    // container, so an equal replacement would fail too.
    ASSERT_EQ(GetBlockContainer()->FindBlock(990), kept);
    EXPECT_EQ(kept->name.Get(), "Faults");
    // Comparing the two models' defaults again leaves none of the fresh blocks' texts in
    // the library: at most the static texts the project holds take new entries.
    int32_t statics = 0;
    for (int32_t no : {990, 992}) {
        DContainer::Position at;
        DBlock* block = GetBlockContainer()->FindBlock(no);
        ASSERT_NE(block, nullptr);
        for (DBase* child = block->GetFirst(at); child; child = block->GetNext(at))
            statics += child->GetTypeId() == DGrStaticText::kTypeId ? 1 : 0;
    }
    ASSERT_GT(statics, 0);
    // The count is taken after the first change, which already moved the block's own texts into
    // the library. Only what the change back to the older model adds is measured.
    const int32_t texts = libraryTextCount(*project);
    EXPECT_TRUE(project->ChangeTerminalModel(older, &kSample, nullptr));
    ASSERT_EQ(GetBlockContainer()->FindBlock(990), kept);
    // The limit allows one new entry for each static text counted above. With 2 static texts and
    // 10 entries, 12 would pass and 13 would fail.
    EXPECT_LE(libraryTextCount(*project), texts + statics);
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
    // The search starts at the block's name so that the IOPrinter line of an earlier block is not
    // the one edited. If the name is missing, the inner find gives npos, the outer one then finds
    // nothing, and the assertion below stops the test.
    const size_t printer = text.find("IOPrinter=", text.find("Name=Pumps\n"));
    ASSERT_NE(printer, std::string::npos);
    // The 10 characters are exactly "IOPrinter=", so the value behind it stays and is now
    // introduced by the older keyword.
    text.replace(printer, 10, "IO=");
    // A section the block does not know and a group member record directly in the block,
    // each with a rectangle nested in it, put where the key list starts.
    const size_t keysKeyword = text.find("KeyContainer]", printer);
    ASSERT_NE(keysKeyword, std::string::npos);
    // One character before the keyword is the last of its opening brackets.
    const size_t keys = keysKeyword - 1;
    const size_t keysLine = text.rfind('\n', keys) + 1;
    const std::string indent = text.substr(keysLine, text.find('[', keysLine) - keysLine);
    // Counts the opening brackets from the first to the last. For "[[[KeyContainer" with the first
    // bracket at 4 and the last at 6 this gives 6 - 4 + 1 = 3.
    const size_t depth = keys - text.find('[', keysLine) + 1;
    const std::string deeper = indent + "    ";
    // Encloses the keyword in as many brackets as its level: level 2 and "Mystery" give
    // "[[Mystery]]" behind the given indentation.
    const auto sectionLine = [](const std::string& at, size_t level, const std::string& keyword) {
        return at + std::string(level, '[') + keyword + std::string(level, ']') + "\n";
    };
    // Both rectangles are one level deeper than the sections around them. A reader that dropped
    // only the outer section lines would add the rectangles to the block, and its count would be 3
    // instead of 1.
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
    // The key list stands behind the inserted sections, so finding the key shows that reading went
    // on at the right line after the skipped ones.
    EXPECT_NE(read->GetKeyContainer().FindKey(2), nullptr);
    EXPECT_EQ(read->name.Get(), "Pumps");
}

TEST_F(BlocksFile, ArchivedBlockComesBackWithItsKeysKeyLabelsAndObjects)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* block = PopulateBlock(*GetBlockContainer());
    ASSERT_NE(block, nullptr);
    block->GetKeyField().lower[4].SetTextString("Drain", false);
    BinaryArchive store;
    // The block has no parent while it is written, just as the copy has none when it is read. The
    // parent is set back right after, before the block is compared and while it is still in its
    // container.
    block->SetParent(nullptr);
    block->Serialize(store);
    block->SetParent(GetBlockContainer());

    // The copy starts as an empty graphic block, the kind that PopulateBlock made, so its number,
    // its key and its objects can only come from the archive.
    DGraphicBlock copy;
    // Serialize works in both directions: an archive made from bytes is read, one made without
    // them is written.
    BinaryArchive load(store.GetBytes());
    copy.Serialize(load);
    EXPECT_TRUE(copy.IsEqualTo(*block));
    EXPECT_EQ(copy.GetNo(), 4);
    EXPECT_EQ(copy.GetCount(), 1);
    // The parent links must point into the copy; a link to the original would still pass the
    // comparison of contents if that ignores parents.
    EXPECT_EQ(copy.GetKeyContainer().GetParent(), &copy);
    EXPECT_NE(copy.GetKeyContainer().FindKey(2), nullptr);
    EXPECT_EQ(copy.GetKeyField().GetParent(), &copy);
    EXPECT_EQ(copy.GetKeyField().lower[4].GetCurrentText(), "Drain");
}

TEST_F(BlocksFile, KeyLabelsAndChangedDiagramSettingsReopenEqualAndSaveTheSameBytes)
{
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    // The labels are tested on a model that has a key field; without one the rest of the test
    // would have nothing to work on.
    ASSERT_NE(GetCurrentTerminal()->GetTOKeyField(), nullptr);
    DBlock* block = GetBlockContainer()->CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    DKeyField& labels = block->GetKeyField();
    labels.size.SetValue(2);
    labels.showEmpty.SetValue(true);
    labels.upper[0].SetTextString("Start", false);
    labels.lower[0].SetTextString("Pump", false);
    labels.lower[5].SetTextString("Stop", false);
    DBlockDiagramSettings* settings = diagramSettings(*project);
    ASSERT_NE(settings, nullptr);
    settings->colorBlockTextName.SetText("1,2,3");
    settings->colorBlockTextNo.SetText("4,5,6");
    settings->blockDrawIO.SetValue(true);
    settings->refDrawStraight.SetValue(false);
    settings->scale.SetValue(150);
    settings->blockNoLogFont.SetText("10,-13,0,0,0,700,0,0,0,0,4,0,0,0,Courier");

    const auto first = m_files / "labels.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    // The inner search finds block 4 first, so the key field section of an earlier block is not
    // taken for this one's.
    const size_t section = text.find("[KeyField]", text.find("No=4\n"));
    ASSERT_NE(section, std::string::npos);
    // The number in the keyword is the index of the label, counted from 0: lower[5] is written as
    // Lower_5.
    for (const char* line : {"Size=2\n", "ShowEmpty=TRUE\n", "Upper_0=Start\n", "Lower_0=Pump\n", "Lower_5=Stop\n"})
        EXPECT_NE(text.find(line, section), std::string::npos) << line;
    // The two colours share their keyword: the name's comes first.
    EXPECT_NE(text.find("ColorBlockTextName=1,2,3\n    ColorBlockTextName=4,5,6\n"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DBlock* read = GetBlockContainer()->FindBlock(4);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetKeyField().IsEqualTo(labels));
    EXPECT_EQ(read->GetKeyField().lower[5].GetCurrentText(), "Stop");
    EXPECT_EQ(read->GetKeyField().GetParent(), read);
    DBlockDiagramSettings* readSettings = diagramSettings(*reopened);
    ASSERT_NE(readSettings, nullptr);
    EXPECT_TRUE(readSettings->IsEqualTo(*settings));
    // Both lines carry the same keyword, so only their order tells them apart. If the reader let
    // the second line overwrite the first, the name's colour would read "4,5,6".
    EXPECT_EQ(readSettings->colorBlockTextName.Get(), "1,2,3");
    EXPECT_EQ(readSettings->colorBlockTextNo.Get(), "4,5,6");
    EXPECT_EQ(readSettings->scale.GetValue(), 150u);
    // A changed label makes the blocks differ.
    read->GetKeyField().upper[0].SetTextString("Go", false);
    EXPECT_FALSE(read->IsEqualTo(*block));
    // The label is set back so that the second file can match the first byte for byte.
    read->GetKeyField().upper[0].SetTextString("Start", false);

    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

TEST_F(BlocksFile, DiagramSettingsDefaultPerModelAndInitRestoresThem)
{
    std::unique_ptr<DProject> inserting = projectOf(kTaviro30_410);
    std::unique_ptr<DProject> notInserting = projectOf(kTaviro10_200);
    ASSERT_NE(diagramSettings(*inserting), nullptr);
    ASSERT_NE(diagramSettings(*notInserting), nullptr);
    // The default of this one switch depends on the model, which is why the table below, made for
    // the first project, expects TRUE for it.
    EXPECT_TRUE(diagramSettings(*inserting)->editInsertKeyField.GetValue());
    EXPECT_FALSE(diagramSettings(*notInserting)->editInsertKeyField.GetValue());

    CurrentProjectScope current(inserting.get());
    DBlockDiagramSettings& settings = *diagramSettings(*inserting);
    struct Default {
        DDataField* field;
        const char* text;
    };
    // Expected text of each settings field for the model that inserts key fields. The table is
    // used twice, before the fields are changed and after Init.
    const Default defaults[] = {
        {&settings.blockNameLogFont, DFLOGFONT::kDefaultText},
        {&settings.blockNoLogFont, DFLOGFONT::kDefaultText},
        {&settings.block3DLook, "TRUE"},
        {&settings.blockDrawName, "TRUE"},
        {&settings.blockDrawNo, "FALSE"},
        {&settings.blockDrawIO, "FALSE"},
        {&settings.colorBlockGraph, "255,0,0"},
        {&settings.colorBlockText, "0,255,0"},
        {&settings.colorBlockSystem, "0,0,255"},
        {&settings.colorBlockPseudo, "255,255,255"},
        {&settings.colorBlockTextName, "0,0,0"},
        {&settings.colorBlockTextNo, "0,0,0"},
        {&settings.refDrawToHigher, "FALSE"},
        {&settings.refDrawToSame, "FALSE"},
        {&settings.refDrawToLower, "TRUE"},
        {&settings.ref3DLook, "TRUE"},
        {&settings.refDrawStraight, "TRUE"},
        {&settings.colorRefText, "0,0,0"},
        {&settings.editInsertKeyField, "TRUE"},
        {&settings.editDelKeyField, "TRUE"},
        {&settings.editDelRef, "TRUE"},
        {&settings.scale, "100"},
        {&settings.openNewBlock, "TRUE"},
    };
    FieldRef ref;
    int count = 0;
    // The running count is also the index of the field asked for, so the loop stops one past the
    // last. Comparing it with the table's 23 rows makes the test fail when a field is added
    // without an expected default.
    while (DBlockDiagramSettings::EnumerateFields(settings, count, &ref))
        ++count;
    ASSERT_EQ(count, static_cast<int>(std::size(defaults)));
    for (const Default& d : defaults) {
        EXPECT_EQ(d.field->GetTextValue(), d.text) << d.field->GetKeyword();
        // A colour takes three numbers, any other field a single "0". "9,9,9" is none of the
        // defaults in the table, so a colour that Init forgot would show in the second loop.
        d.field->SetText(d.field->IsFieldKind(FieldKind::Rgb) ? "9,9,9" : "0");
    }
    settings.Init();
    for (const Default& d : defaults)
        EXPECT_EQ(d.field->GetTextValue(), d.text) << d.field->GetKeyword();
}

TEST_F(BlocksFile, ProjectLanguageTextsTakeTheBlocksKeyLabels)
{
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    // The number of these keys decides how many of the block's labels the model uses.
    const TFKey* labelKeys = GetCurrentTerminal()->GetKeyFieldKeys();
    ASSERT_NE(labelKeys, nullptr);
    DBlock* block = GetBlockContainer()->CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    const std::vector<DMultiLangString*> texts = project->CollectMultiLangTexts();
    DKeyField& labels = block->GetKeyField();
    // Runs over all labels the field can hold, not just the used ones. With a key count of 8,
    // labels 0 to 7 must each appear once and those from 8 on not at all.
    for (int32_t n = 0; n < DKeyField::kLabelCount; ++n) {
        const bool used = n < labelKeys->GetKeyCount();
        // The list holds pointers, so the search is for this very label and another text with the
        // same words does not count. Exactly 1 also catches a label that was collected twice.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), &labels.upper[static_cast<size_t>(n)]), used ? 1 : 0) << n;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), &labels.lower[static_cast<size_t>(n)]), used ? 1 : 0) << n;
    }
}

TEST_F(BlocksFile, FirstLanguageLaysTextBlocksOutPerRowAndTakesTheirStaticTexts)
{
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(4, false));
    ASSERT_NE(block, nullptr);
    block->blockWidth.SetValue(0);
    // The carriage return starts a new row: "x" stays at row 0, column 0, and "y" belongs to row
    // 1, column 0.
    block->AddTail(new DTxStaticString(std::string_view("x\ry"), 0, 0));
    // The character is at row 1, column 3. Joined with the "y" at column 0, it needs two blanks
    // for columns 1 and 2, hence the expected "y  z".
    block->AddTail(new DTxStaticChar('z', 1, 3));
    // Adding the first language is what rearranges the block; the children added above must not be
    // used by pointer after this.
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    std::vector<std::string> layout;
    std::vector<DMultiLangString*> fields;
    DContainer::Position at;
    for (DBase* child = block->GetFirst(at); child; child = block->GetNext(at)) {
        auto* string = dynamic_cast<DTxStaticString*>(child);
        // Each child must now be a string object; a DTxStaticChar left over from before would fail
        // here.
        ASSERT_NE(string, nullptr);
        layout.push_back(std::to_string(string->GetRow()) + "," + std::to_string(string->GetColumn()) + ":" +
                         string->GetText());
        fields.push_back(&string->GetTextField());
    }
    // Each row's text stands alone, a single character stays a string.
    EXPECT_EQ(layout, (std::vector<std::string> {"0,0:x", "1,0:y  z"}));
    const std::vector<DMultiLangString*> texts = project->CollectMultiLangTexts();
    for (DMultiLangString* field : fields) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), field), 1);
        EXPECT_NE(field->GetValue().GetLibraryIndex(), 0u);
    }
}

TEST_F(BlocksFile, ScreenGettersAnswerTheDisplayOrTheirNeutralValues)
{
    // No project is current yet, so these are the neutral values. The size is 1 and not 0. A
    // project left current by an earlier test would make these lines fail.
    EXPECT_EQ(GetScreenWidth(), 1);
    EXPECT_EQ(GetScreenHeight(), 1);
    EXPECT_FALSE(GetDisplayDithersGrey());
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    const TDisplay* display = GetCurrentTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(GetScreenWidth(), display->GetWidth());
    EXPECT_EQ(GetScreenHeight(), display->GetHeight());
    EXPECT_EQ(GetDisplayDithersGrey(), display->HasGreyDither());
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
    // Cuts at 0, 7, 14 and so on below the full size, so an empty archive is among those tried.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        // A fresh container for each cut keeps what a failed read left behind out of the next
        // attempt.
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
    // The uncut bytes must still load, which shows that the errors above came from the cuts and
    // not from the archive itself.
    DBlockContainer whole(1);
    BinaryArchive load(bytes);
    whole.Serialize(load);
    EXPECT_TRUE(whole.IsEqualTo(blocks));
}

TEST_F(BlocksFile, BlockNumbersBeyondTheirFieldsLeaveTheOpenProjectAlone)
{
    std::unique_ptr<DProject> project = populatedProject();
    // Set directly and kept for the whole test, because each failed opening is followed by a check
    // that this project is still the current one.
    SetCurrentProject(project.get());
    ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    const auto good = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, good));
    const std::string text = readBytes(good);
    const size_t number = text.find("No=4\n");
    ASSERT_NE(number, std::string::npos);
    const auto damaged = m_files / "damaged.tdp";
    // A number the field refuses left the block as a second block 0 beside "Main"; the
    // refusal names the line the reader stopped at.
    for (const char* value : {"No=4294967300\n", "No=-5\n", "No=99999999999999999999999\n", "No=0\n"}) {
        std::string edited = text;
        // The 5 characters replaced are "No=4" and its newline; each value brings its own newline,
        // so the lines after it stay whole.
        edited.replace(number, 5, value);
        writeBytes(damaged, edited);
        try {
            OpenProjectFile(damaged);
            // Reached only if opening did not throw, so a null result without an exception is a
            // failure here as well.
            ADD_FAILURE() << value << " opened";
        } catch (const ArchiveException& e) {
            EXPECT_NE(std::string(e.what()).find("cannot be read at line"), std::string::npos) << value << e.what();
        }
        EXPECT_EQ(GetCurrentProject(), project.get()) << value;
    }
    // The project is destroyed when the test returns, so the pointer to it is cleared first.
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
    // Makes sure that the edited line comes before block 4. Otherwise 500 would already be in
    // ascending order and the test would prove nothing.
    ASSERT_LT(number, text.find("No=4\n"));
    text.replace(number, 5, "No=500\n");
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);
    std::unique_ptr<DProject> read = OpenProjectFile(edited);
    ASSERT_NE(read, nullptr);
    CurrentProjectScope reading(read.get());
    std::vector<int32_t> numbers;
    DContainer::Position at;
    // Walks the container in its own order. A reader that appended blocks as it met them would
    // give 500 before 4, and the check for ascending numbers would fail.
    for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at))
        numbers.push_back(static_cast<DBlock*>(child)->GetNo());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_NE(GetBlockContainer()->FindBlock(500), nullptr);
    EXPECT_NE(GetBlockContainer()->FindBlock(4), nullptr);
}

TEST_F(BlocksFile, ASecondBlockOfANumberIsRefusedWhetherItRepeatsTheLastBlockReadOrAnEarlierOne)
{
    std::unique_ptr<DProject> project = populatedProject();
    {
        CurrentProjectScope current(project.get());
        // Block 2 is added so that block 4 has a user block directly before it, whose number can
        // be repeated.
        ASSERT_NE(GetBlockContainer()->CreateBlock(2, true), nullptr);
        ASSERT_NE(PopulateBlock(*GetBlockContainer()), nullptr);
    }
    const auto good = m_files / "blocks.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, good));
    const std::string text = readBytes(good);
    const size_t number = text.find("No=4\n");
    ASSERT_NE(number, std::string::npos);
    ASSERT_LT(text.find("No=2\n"), number);
    // Block 4 follows block 2 directly and block 0 further back.
    for (const char* repeated : {"No=2\n", "No=0\n"}) {
        std::string edited = text;
        edited.replace(number, 5, repeated);
        const auto path = m_files / "repeated.tdp";
        writeBytes(path, edited);
        bool refused = false;
        try {
            // A null result and an ArchiveException both count as a refusal; only a project that
            // opens fails the test.
            refused = OpenProjectFile(path) == nullptr;
        } catch (const ArchiveException&) {
            refused = true;
        }
        // A repeated number was read as a block of its own beside the first one.
        EXPECT_TRUE(refused) << repeated;
    }
    SetCurrentProject(nullptr);
}

} // namespace
} // namespace td::test
