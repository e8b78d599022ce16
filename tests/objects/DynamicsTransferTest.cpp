// A graphic block with a group of shapes that carry every kind of function, sent to the
// terminal simulator over a real pseudo-terminal pair on a model with dynamics and read
// back: the members arrive as plain shapes and each function as a block object of its own
// that bears its owner's function number.

#include "ListFixture.h"

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "core/DFuncContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"
#include "terminal/models/Taviro91.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Sends a block with a group of two rectangles through compile and read-back, then compares the
// flat list of arrived children with one built from the sent group. The model is chosen first,
// since the block, the message and the converters are all obtained for the current terminal.
// Reading goes through the header, the skip to the group and then the graphic converter, in that
// order, because they consume one record. The result lands in a local block, so the sent one stays
// available for comparison.
class DynamicsTransfer : public ListTest {};

std::unique_ptr<DGrObject> Rectangle(int32_t x)
{
    // With x = 10 the corners are (10, 10) and (30, 30), with x = 40 they are (40, 10) and (60,
    // 30), so the two shapes do not overlap.
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->SetCorners(GrPoint {x, 10}, GrPoint {x + 20, 30});
    return rectangle;
}

TEST_F(DynamicsTransfer, GroupMembersAndTheirFunctionsComeBackAsBlockObjects)
{
    UseModel(std::make_unique<TAVIRO91_420>());
    DBlock& block = *GetBlockContainer()->CreateBlock(3, true);

    std::unique_ptr<DGrObject> first = Rectangle(10);
    DFuncContainer* functions = first->GetOrCreateFunctions();
    auto* event = new DEvent;
    event->eventName.SetText("INPVAL");
    event->conditionValue.SetText(">5");
    event->SetRunMacro();
    event->parameter2.SetText("4");
    // The function is handed to the container here and is not deleted by the test.
    functions->AddTail(event);
    auto* digital = new DDigProp;
    digital->propertyName.SetText("SHOW");
    digital->io.SetText(kBit);
    digital->offValue.SetText("0");
    digital->onValue.SetText("1");
    functions->AddTail(digital);
    auto* analog = new DAnaProp;
    analog->propertyName.SetText("FGCOL");
    analog->io.SetText(kWord);
    analog->length.SetValue(2);
    functions->AddTail(analog);
    auto* size = new DSizeFunc;
    size->ioY.SetText(kWord);
    size->maxY.SetValue(40);
    size->valHighY.SetValue(100);
    size->origin.SetValue(DSizeFunc::LowerRight);
    functions->AddTail(size);
    auto* move = new DMoveFunc;
    move->ioX.SetText(kWord);
    move->x2.SetValue(200);
    move->valHighX.SetValue(1000);
    functions->AddTail(move);
    std::unique_ptr<DGrObject> second = Rectangle(40);
    // Unlike the run-macro event above, this one uses an I/O action, so its signal field takes
    // part in storing and comparing.
    auto* write = new DEvent;
    write->eventName.SetText("INPVAL");
    write->conditionValue.SetText("=1");
    write->action.SetText("DIGIO");
    write->io.SetText(kBit);
    write->parameter2.SetText("1");
    second->GetOrCreateFunctions()->AddTail(write);

    // The last two numbers agree with the inclusive extent of both rectangles: 60 - 10 + 1 = 51
    // and 30 - 10 + 1 = 21.
    auto group = std::make_unique<DGrGroup>(10, 10, 51, 21);
    group->AddMember(std::move(first));
    group->AddMember(std::move(second));
    // Taken before release() empties the pointer; it stays usable while the block holds the group.
    DGrGroup& sentGroup = *group;
    ASSERT_TRUE(block.AddTail(group.release()));

    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(SimulatorLine::OpenOn(*message));
    ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, 3, 3));
    const auto frames = m_terminal.Frames();
    // back() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(frames.empty());
    Receive(*message, "TX", frames.back().data);

    DGraphicBlock received;
    bool graphic = false;
    ASSERT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, received, graphic));
    ASSERT_TRUE(message->SkipToGroup());
    ASSERT_TRUE(GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId)->Read(*message, received));

    // The leaves in member order, each followed by its functions.
    std::vector<DGrObject*> leaves;
    sentGroup.CollectLeaves(leaves);
    std::vector<const DBase*> sent;
    for (DGrObject* leaf : leaves) {
        sent.push_back(leaf);
        // A leaf without functions returns null and adds just itself. Here the expected list has 2
        // shapes, 5 functions and 1 function, 8 entries in all.
        if (DFuncContainer* own = leaf->GetFunctions()) {
            std::vector<DBase*> children;
            own->CollectChildren(children);
            sent.insert(sent.end(), children.begin(), children.end());
        }
    }
    std::vector<DBase*> arrived;
    // The qualified name calls the DContainer version directly, without virtual dispatch.
    received.DContainer::CollectChildren(arrived);
    ASSERT_EQ(arrived.size(), sent.size());
    // A shape comes first in the list, so the owner is set before the first function is compared
    // with it.
    uint32_t owner = 0;
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(arrived[i]->GetTypeId(), sent[i]->GetTypeId()) << i;
        EXPECT_TRUE(arrived[i]->IsEqualTo(*sent[i])) << i;
        // The objects arrive with the numbers the download gave them, their functions with
        // their owner's.
        if (dynamic_cast<const DGrObject*>(sent[i]))
            owner = arrived[i]->GetObjectId().GetValue();
        else
            EXPECT_EQ(arrived[i]->GetObjectId().GetValue(), owner) << i;
    }
    // Without this check, a transfer that left every number at zero would pass the comparisons
    // above.
    EXPECT_NE(owner, 0u);
    message->CloseChannel();
}

} // namespace
} // namespace td::test
