// The verification of blocks against those read back from a terminal, in both validate
// modes, and the hit-test walks over a graphic block's objects.

#include "FullHeaderBlock.h"
#include "ScreenFixture.h"

#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOSystemBlock.h"
#include "support/VerifyPoints.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrRectangle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The screen terminal with block converters whose root offers the block name, so that
// every header field the comparison looks at is one the model has.
class BlockScreen : public ScreenTerminal {
public:
    using ScreenTerminal::ScreenTerminal;

protected:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        switch (slot) {
        case ConverterSlot::Block: return CreateConverter<FullHeaderBlock>(slot);
        case ConverterSlot::GraphicBlock: return CreateConverter<TOGraphicBlock>(slot);
        case ConverterSlot::SystemBlock: return CreateConverter<TOSystemBlock>(slot);
        default: return ScreenTerminal::ProvideConverter(slot);
        }
    }
};

DGrRectangle* AddRectangle(DBlock& block, int32_t x, int32_t y, int32_t xSize = 20)
{
    auto* rectangle = new DGrRectangle;
    rectangle->XPos().SetValue(x);
    rectangle->YPos().SetValue(y);
    rectangle->XSize().SetValue(xSize);
    rectangle->YSize().SetValue(10);
    EXPECT_TRUE(block.AddTail(rectangle));
    return rectangle;
}

class BlockComparison : public ::testing::Test {
protected:
    // Compares project with terminal in one validate mode; the texts recorded.
    std::vector<std::string> Compare(const DBase& project, const DBase& terminal, bool validateAll, bool& equal)
    {
        VerifyScope scope(validateAll);
        equal = project.IsEqualTo(terminal);
        return VerifyMessages();
    }

    ProjectWithTerminal m_screen {std::make_unique<BlockScreen>(320, 240)};
    DGraphicBlock m_project {5};
    DGraphicBlock m_terminal {5};
};

TEST_F(BlockComparison, ObjectsAreMatchedByPlaceAndTypeWhateverTheirOrder)
{
    AddRectangle(m_project, 10, 10);
    AddRectangle(m_project, 50, 60);
    AddRectangle(m_terminal, 50, 60);
    AddRectangle(m_terminal, 10, 10);
    for (const bool validateAll : {false, true}) {
        bool equal = false;
        EXPECT_TRUE(Compare(m_project, m_terminal, validateAll, equal).empty());
        EXPECT_TRUE(equal);
    }
}

TEST_F(BlockComparison, DifferentObjectCountFailsAndIsRecordedInValidateAllMode)
{
    AddRectangle(m_project, 10, 10);
    AddRectangle(m_project, 50, 60);
    AddRectangle(m_terminal, 10, 10);
    bool equal = true;
    EXPECT_TRUE(Compare(m_project, m_terminal, false, equal).empty());
    EXPECT_FALSE(equal);
    EXPECT_EQ(Compare(m_project, m_terminal, true, equal),
              (std::vector<std::string>{"Block 5:Different number of objects in graphic block"}));
    EXPECT_FALSE(equal);
}

TEST_F(BlockComparison, ObjectMovedInTheTerminalIsNamed)
{
    AddRectangle(m_project, 11, 10);
    AddRectangle(m_terminal, 10, 10);
    bool equal = true;
    EXPECT_EQ(Compare(m_project, m_terminal, true, equal),
              (std::vector<std::string>{"Block 5:Block 5: Rectangle, [10,10] found in the terminal has been moved or "
                                        "doesn't exist in the project."}));
    EXPECT_FALSE(equal);
}

TEST_F(BlockComparison, LaterObjectAtTheSamePlaceMayMatch)
{
    // Two rectangles at one place: the terminal's equals the second.
    AddRectangle(m_project, 10, 10, 30);
    AddRectangle(m_project, 10, 10, 40);
    AddRectangle(m_terminal, 10, 10, 40);
    AddRectangle(m_terminal, 10, 10, 30);
    bool equal = false;
    EXPECT_TRUE(Compare(m_project, m_terminal, true, equal).empty());
    EXPECT_TRUE(equal);

    // None matches: the first candidate's difference is recorded once.
    DGraphicBlock other(5);
    AddRectangle(other, 10, 10, 50);
    AddRectangle(other, 10, 10, 30);
    const std::vector<std::string> texts = Compare(m_project, other, true, equal);
    EXPECT_FALSE(equal);
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(BlockComparison, HeaderDifferenceEndsTheComparisonUnlessValidateAll)
{
    m_project.name.SetText("Pumps");
    AddRectangle(m_project, 10, 10);
    bool equal = true;
    EXPECT_TRUE(Compare(m_project, m_terminal, false, equal).empty());
    EXPECT_FALSE(equal);
    // Validate-all records the field and goes on to the objects.
    EXPECT_EQ(Compare(m_project, m_terminal, true, equal),
              (std::vector<std::string>{"Name:[Pumps] != []", "Block 5:Different number of objects in graphic block"}));
    EXPECT_FALSE(equal);
}

TEST_F(BlockComparison, SystemBlockRecordsItsHeaderDifference)
{
    DSystemBlock project(991);
    DSystemBlock terminal(991);
    bool equal = false;
    EXPECT_TRUE(Compare(project, terminal, true, equal).empty());
    EXPECT_TRUE(equal);
    terminal.statusWord.SetValue(1);
    EXPECT_TRUE(Compare(project, terminal, false, equal).empty());
    EXPECT_FALSE(equal);
    EXPECT_EQ(Compare(project, terminal, true, equal),
              (std::vector<std::string>{"StatusWord:[0] != [1]", "Header information in system block 991"}));
}

TEST_F(BlockComparison, BlockListsCompareInNumberOrder)
{
    DBlockContainer project(1);
    DBlockContainer terminal(1);
    ASSERT_NE(project.CreateBlock(3, true), nullptr);
    ASSERT_NE(project.CreateBlock(5, true), nullptr);
    // The terminal's list holds the same blocks in another order.
    ASSERT_TRUE(terminal.AddTail(new DGraphicBlock(5)));
    ASSERT_TRUE(terminal.AddTail(new DGraphicBlock(3)));
    bool equal = false;
    EXPECT_TRUE(Compare(project, terminal, true, equal).empty());
    EXPECT_TRUE(equal);

    // A block more in the terminal: validate-all goes on and records that block and the
    // block that differs.
    ASSERT_TRUE(terminal.AddTail(new DGraphicBlock(4)));
    terminal.FindBlock(5)->name.SetText("Other");
    EXPECT_TRUE(Compare(project, terminal, false, equal).empty());
    EXPECT_FALSE(equal);
    EXPECT_EQ(Compare(project, terminal, true, equal),
              (std::vector<std::string>{"Different number of blocks", "Difference found", "Name:[] != [Other]"}));
    EXPECT_FALSE(equal);

    // Equal counts, different numbers.
    DBlockContainer shifted(1);
    ASSERT_NE(shifted.CreateBlock(3, true), nullptr);
    ASSERT_NE(shifted.CreateBlock(6, true), nullptr);
    // Each block only one side has is a difference: the walk in step skipped them, and with
    // equal counts the lists compared equal.
    EXPECT_EQ(Compare(project, shifted, true, equal).size(), 2u);
    EXPECT_FALSE(equal);
    EXPECT_TRUE(Compare(project, shifted, false, equal).empty());
    EXPECT_FALSE(equal);
}

TEST_F(BlockComparison, HitTestsWalkTheObjectsFromAPosition)
{
    DGrRectangle* first = AddRectangle(m_project, 10, 10);    // 10..29 x 10..19
    DGrRectangle* second = AddRectangle(m_project, 20, 15);   // 20..39 x 15..24
    DGrRectangle* far = AddRectangle(m_project, 200, 200);
    DContainer::Position at;
    EXPECT_EQ(m_project.FindFirstAt(at, GrPoint(25, 17)), first);
    EXPECT_EQ(m_project.FindNextAt(at, GrPoint(25, 17)), second);
    EXPECT_EQ(m_project.FindNextAt(at, GrPoint(25, 17)), nullptr);
    EXPECT_FALSE(at);
    EXPECT_EQ(m_project.FindFirstAt(at, GrPoint(100, 100)), nullptr);

    EXPECT_EQ(m_project.FindFirstIntersecting(at, GrRect(35, 0, 300, 300)), second);
    EXPECT_EQ(m_project.FindNextIntersecting(at, GrRect(35, 0, 300, 300)), far);
    EXPECT_EQ(m_project.FindNextIntersecting(at, GrRect(35, 0, 300, 300)), nullptr);

    // Inside means every corner within the rectangle, its edges included.
    EXPECT_EQ(m_project.FindFirstInside(at, GrRect(20, 15, 39, 24)), second);
    EXPECT_EQ(m_project.FindNextInside(at, GrRect(20, 15, 39, 24)), nullptr);
    EXPECT_EQ(m_project.FindFirstInside(at, GrRect(21, 15, 39, 24)), nullptr);
}

} // namespace
} // namespace td::test
