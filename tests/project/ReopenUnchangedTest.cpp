// Opening a project changes nothing the user saved: on every model of the catalogue a
// project whose colours are away from their defaults saves, opens and saves again to the
// same bytes, and a file of a grey-dither model opens with the colours it holds.

#include "ProjectFileFixture.h"

#include "core/fields/DFColor.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/text/DTxStaticString.h"
#include "project/BlockTemplates.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"
#include "terminal/EditionTables.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::test {
namespace {

using ReopenUnchanged = ProjectFile;

constexpr int32_t kBlockNo = 10;

// A colour the field takes on this model other than the one it holds: 0, 7 or 15 where
// the display has them.
void setOtherColor(DFColor& color)
{
    for (uint32_t value : {0u, 7u, 15u, 1u}) {
        if (value <= color.GetMaxColor() && value != color.GetValue()) {
            color.SetValue(value);
            return;
        }
    }
}

// A block with its header colours set, and on models with graphic blocks a fill point and
// a static text with theirs; a text block with a row; the terminal options' colours and the
// colours of new objects set as well.
void setColors(DProject& project)
{
    CurrentProjectScope current(&project);
    const bool graphic = GetCurrentTerminal()->GetTOGraphicBlock() != nullptr;
    auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    DBlock* block = blocks->CreateBlock(kBlockNo, graphic);
    ASSERT_NE(block, nullptr);
    setOtherColor(block->bgColor);
    setOtherColor(block->fgColor);
    if (graphic) {
        auto* fill = new DGrDigFill(20, 30);
        if (fill->IsSupportedByTerminal()) {
            setOtherColor(fill->OffColor());
            setOtherColor(fill->OnColor());
            ASSERT_TRUE(block->AddTail(fill));
        } else {
            delete fill;
        }
        auto* text = new DGrStaticText(40, 50);
        text->text.SetText("Level");
        setOtherColor(text->textColor);
        setOtherColor(text->bgColor);
        ASSERT_TRUE(block->AddTail(text));
    }
    // A text block with its header colours and a typed row, where the model has text blocks.
    if (DTextBlock().IsSupportedByTerminal()) {
        auto* rows = dynamic_cast<DTextBlock*>(blocks->CreateBlock(kBlockNo + 1, false));
        ASSERT_NE(rows, nullptr);
        setOtherColor(rows->bgColor);
        setOtherColor(rows->fgColor);
        int32_t row = 0;
        int32_t col = 2;
        ASSERT_TRUE(rows->InsertStaticText(row, col, DTxStaticString(std::string_view("Level"), 0, 0)));
    }
    if (DSetupUI* options = GetSetupUI()) {
        setOtherColor(options->bgColor);
        setOtherColor(options->fgColor);
        setOtherColor(options->windowColor);
    }
    setOtherColor(project.defaultObjectBgColor);
    setOtherColor(project.defaultObjectFgColor);
}

// Saves the project, opens the file and saves the opened project: both saves are equal
// byte for byte.
void expectSavedAgainUnchanged(DProject& project, const std::filesystem::path& folder)
{
    const auto first = folder / "first.tdp";
    const auto second = folder / "second.tdp";
    ASSERT_TRUE(WriteProjectFile(project, first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// The colours of block 10 of the grey-dither fixture: the header's, then the fill point's
// and the static text's.
void expectFixtureBlockColors(DBlock& block)
{
    EXPECT_EQ(block.bgColor.GetValue(), 7u);
    EXPECT_EQ(block.fgColor.GetValue(), 0u);
    DContainer::Position at;
    auto* fill = dynamic_cast<DGrDigFill*>(block.GetFirst(at));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->OffColor().GetValue(), 15u);
    EXPECT_EQ(fill->OnColor().GetValue(), 7u);
    auto* text = dynamic_cast<DGrStaticText*>(block.GetNext(at));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColor.GetValue(), 7u);
    EXPECT_EQ(text->bgColor.GetValue(), 15u);
}

DBlock* findBlock(DProject& project, int32_t no)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    return blocks ? blocks->FindBlock(no) : nullptr;
}

// Without the mend every colour of the grey-dither models came back as its default.
TEST_F(ReopenUnchanged, EveryCatalogueModelsProjectSavesTheSameBytesAfterItIsOpened)
{
    std::vector<std::string> models;
    CatalogueEntry entry;
    for (int32_t n = 0; GetCatalogueModel(n, entry); ++n)
        models.push_back(TerminalCatalogue::GetModelName(entry.modelId));
    ASSERT_GE(models.size(), 30u);
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        std::unique_ptr<DProject> project = modelProject(model.c_str());
        ASSERT_NO_FATAL_FAILURE(setColors(*project));
        expectSavedAgainUnchanged(*project, m_files);
    }
}

TEST_F(ReopenUnchanged, GreyDitherProjectOpensWithTheColoursItHolds)
{
    std::unique_ptr<DProject> project = OpenProjectFile(fixture("grey-dither-colours.tdp"));
    ASSERT_NE(project, nullptr);
    CurrentProjectScope current(project.get());
    ASSERT_TRUE(GetCurrentTerminal()->GetDisplay()->HasGreyDither());
    DBlock* block = findBlock(*project, kBlockNo);
    ASSERT_NE(block, nullptr);
    expectFixtureBlockColors(*block);
    DSetupUI* options = GetSetupUI();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->bgColor.GetValue(), 7u);
    EXPECT_EQ(options->fgColor.GetValue(), 0u);
    EXPECT_EQ(options->windowColor.GetValue(), 15u);
    EXPECT_EQ(project->defaultObjectBgColor.GetValue(), 7u);
    EXPECT_EQ(project->defaultObjectFgColor.GetValue(), 0u);
    expectSavedAgainUnchanged(*project, m_files);
}

// A block template is read as a project file is: a template of the same model and driver
// gives back the block with the colours it was saved with.
TEST_F(ReopenUnchanged, BlockTemplateOfAGreyDitherModelLoadsWithItsColours)
{
    std::unique_ptr<DProject> project = OpenProjectFile(fixture("grey-dither-colours.tdp"));
    ASSERT_NE(project, nullptr);
    CurrentProjectScope current(project.get());
    DBlock* block = findBlock(*project, kBlockNo);
    ASSERT_NE(block, nullptr);
    const auto path = m_files / "levels.hnt";
    ASSERT_EQ(ExportBlockTemplate(*block, path), TemplateResult::Ok);
    std::unique_ptr<DBlock> loaded;
    ASSERT_EQ(ImportBlockTemplate(path, loaded), TemplateResult::Ok);
    ASSERT_NE(loaded, nullptr);
    expectFixtureBlockColors(*loaded);
}

// A template of the project's own model made with another driver converts its addresses
// and keeps its colours: the model does not change. Before, it was adapted as to a new
// model, and the grey-dither display put every colour back to its default.
TEST_F(ReopenUnchanged, BlockTemplateOfTheSameModelWithAnotherDriverKeepsItsColours)
{
    std::unique_ptr<DProject> project = OpenProjectFile(fixture("grey-dither-colours.tdp"));
    ASSERT_NE(project, nullptr);
    CurrentProjectScope current(project.get());
    const auto path = m_files / "levels.hnt";
    ASSERT_EQ(ExportBlockTemplate(*findBlock(*project, kBlockNo), path), TemplateResult::Ok);
    ASSERT_TRUE(project->ChangePlcDriver(kSample, 1));
    std::unique_ptr<DBlock> loaded;
    ASSERT_EQ(ImportBlockTemplate(path, loaded), TemplateResult::Ok);
    ASSERT_NE(loaded, nullptr);
    expectFixtureBlockColors(*loaded);
}

} // namespace
} // namespace td::test
