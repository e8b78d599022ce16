// The four drawing primitives in a project file: saved on a graphic block, they come back
// equal with their keys in the order of their classes, and the reopened project saves to
// the same bytes.

#include "ProjectFileFixture.h"

#include "core/DContainer.h"
#include "core/TextArchive.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using ProjectFileWithShapes = ProjectFile;

template <class T>
T* add(DContainer& block)
{
    auto object = std::make_unique<T>();
    T* raw = object.get();
    EXPECT_TRUE(block.AddTail(object.release()));
    return raw;
}

TEST_F(ProjectFileWithShapes, ShapesOnABlockReopenEqualAndSaveTheSameBytes)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    ASSERT_NE(GetCurrentTerminal()->GetTOGrRectangle(), nullptr);
    auto* blocks = dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    DBlock* block = blocks->CreateBlock(1, true);
    ASSERT_NE(block, nullptr);

    auto* rectangle = add<DGrRectangle>(*block);
    rectangle->SetRect(GrRect(10, 20, 59, 49));
    rectangle->LineWidth().SetValue(2);
    rectangle->Filled().SetValue(true);
    rectangle->Frame().SetValue(1);
    auto* ellipse = add<DGrEllipse>(*block);
    ellipse->SetRect(GrRect(100, 100, 130, 120));
    ellipse->FgColor().SetValue(3);
    auto* line = add<DGrLine>(*block);
    line->SetCorners({200, 50}, {150, 10});
    auto* arc = add<DGrArc>(*block);
    arc->SetRect(GrRect(5, 60, 44, 89));
    arc->StartAngle().SetValue(90);
    arc->EndAngle().SetValue(270);

    const auto first = m_files / "shapes.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    // Keys in the order of the classes: position, the primitive's, the shape's, the leaf's.
    const size_t section = text.find("[GrRectangle]");
    ASSERT_NE(section, std::string::npos);
    size_t at = section;
    // Key lines are indented by their level. This model has no colours and no frames, so
    // those keys are not written.
    for (const char* key : {" x=10\n", " y=20\n", " xSize=50\n", " ySize=30\n", " LineWidth=2\n",
                            " Pattern=Solid\n", " Filled=TRUE\n"}) {
        const size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << text.substr(section, 400);
        at = next;
    }
    EXPECT_EQ(text.find("Frame=", section), std::string::npos);
    const size_t arcSection = text.find("[GrArc]");
    ASSERT_NE(arcSection, std::string::npos);
    EXPECT_NE(text.find("StartAngle=90", arcSection), std::string::npos);
    EXPECT_NE(text.find("xSize=-51", text.find("[GrLine]")), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DBlock* reopenedBlock = GetBlockContainer()->FindBlock(1);
    ASSERT_NE(reopenedBlock, nullptr);
    ASSERT_TRUE(reopenedBlock->IsGraphicBlock());
    DContainer::Position position;
    ASSERT_EQ(reopenedBlock->GetCount(), 4);
    const DBase* originals[] = {rectangle, ellipse, line, arc};
    for (int32_t n = 0; n < 4; ++n) {
        DBase* read = reopenedBlock->GetAtIndex(n, position);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->IsEqualTo(*originals[n])) << n;
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

// Without the range check a value out of a field's range read from a file replaced the
// object's value.
TEST_F(ProjectFileWithShapes, OutOfRangeValuesFromAFileKeepTheOldValue)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DGrArc arc;
    arc.XPos().SetValue(12);
    arc.StartAngle().SetValue(30);
    arc.EndAngle().SetValue(300);
    arc.LineWidth().SetValue(2);
    TextArchive archive;
    archive.OpenMemoryRead("[GrArc]\nx=70000\nStartAngle=-4\nEndAngle=99999\nLineWidth=70000\ny=-40000\n");
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    arc.ImportText(archive);
    EXPECT_EQ(arc.XPos().GetValue(), 12);
    EXPECT_EQ(arc.StartAngle().GetValue(), 30u);
    EXPECT_EQ(arc.EndAngle().GetValue(), 300u);
    EXPECT_EQ(arc.LineWidth().GetValue(), 2u);
    EXPECT_EQ(arc.YPos().GetValue(), 1);
}

// A group of a rectangle and the next group, depth groups deep.
std::unique_ptr<DGrGroup> nestedGroups(int depth)
{
    auto group = std::make_unique<DGrGroup>(0, 0, 40, 20);
    for (int level = 0; level < depth; ++level) {
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->SetRect(GrRect(level, level, level + 10, level + 5));
        if (level > 0) {
            auto outer = std::make_unique<DGrGroup>(0, 0, 40 + level, 20 + level);
            outer->AddMember(std::move(rectangle));
            outer->AddMember(std::move(group));
            group = std::move(outer);
        } else {
            group->AddMember(std::move(rectangle));
        }
    }
    return group;
}

// A file of 40 nested groups kept the program busy for good: the work of opening doubled
// with each level.
TEST_F(ProjectFileWithShapes, NestedGroupsOpenUpTo256LevelsAndDeeperOnesAreRefused)
{
    for (const int depth : {40, 256, 257}) {
        std::unique_ptr<DProject> project = populatedProject();
        {
            CurrentProjectScope current(project.get());
            auto* blocks = dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks));
            DBlock* block = blocks->CreateBlock(1, true);
            ASSERT_NE(block, nullptr);
            ASSERT_TRUE(block->AddTail(nestedGroups(depth).release()));
        }
        const auto path = m_files / ("nested-" + std::to_string(depth) + ".tdp");
        ASSERT_TRUE(WriteProjectFile(*project, path));
        if (depth > 256) {
            EXPECT_THROW(OpenProjectFile(path), ArchiveException);
            continue;
        }
        std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        ASSERT_NE(reopened, nullptr) << depth;
        CurrentProjectScope current(reopened.get());
        DBlock* block = GetBlockContainer()->FindBlock(1);
        ASSERT_NE(block, nullptr);
        DContainer::Position position;
        const auto* group = dynamic_cast<const DGrGroup*>(block->GetAtIndex(0, position));
        ASSERT_NE(group, nullptr) << depth;
        EXPECT_EQ(group->CountLeaves(), depth) << depth;
    }
}

} // namespace
} // namespace td::test
