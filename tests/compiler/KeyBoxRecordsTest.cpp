// The key box's records on a model of each converter version: each box is compiled into its
// model's message, sent to a terminal simulator over a real pseudo-terminal pair, checked
// byte for byte as the terminal received it, sent back and read into an equal box. Also
// the readers' defaults, the records they refuse and the compiled sizes.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrKeyBox.h"
#include "objects/graphics/DGrKeyBox.h"
#include "project/RecordReadBack.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;

// A box at (10, 20), 41 wide, of three positions, with a background colour where the model
// has one.
void threePositions(DBase& object)
{
    auto& box = static_cast<DGrKeyBox&>(object);
    box.SetX(10);
    box.SetY(20);
    box.Positions().SetValue(3);
    if (box.BgColor().IsSupported())
        box.BgColor().SetValue(9);
    GrRect rect;
    box.GetRect(rect);
    box.SetYSize(rect.Height());
}

class KeyBoxRecords : public test::InternRecordTest {};

TEST_F(KeyBoxRecords, EveryVersionTravelsToTheTerminalAndBack)
{
    struct Case {
        test::ModelMaker model;
        std::string bytes;
    } cases[] = {
        // x, y, the right edge 10 + 41 - 1, positions, colour, object id.
        {make<ZEVQ700_100>(), "KF\n10\n20\n50\n3\n9\n0\n\x01"},
        {make<ZEVQ900_100>(), "KF\n10\n20\n50\n3\n9\n0\n\x01"},
        // No colour; the object id is sent but not read back.
        {make<ZEVQ600_400>(), "KF\n10\n20\n50\n3\n0\n\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        open(c.model);
        ExpectRoundTrip(DGrKeyBox::kTypeId, threePositions, c.bytes);
    }
}

TEST_F(KeyBoxRecords, ReadersKeepTheDefaultsOfEmptyFieldsAndSnapTheHeight)
{
    struct Case {
        test::ModelMaker model;
        std::string data;
        int32_t x, y, width;
        uint32_t positions, color;
        int32_t height;
    } cases[] = {
        {make<ZEVQ700_100>(), "KF\n\n\n\n\n\n\n\x01", 0, 0, 41, 4, 3, 240},
        {make<ZEVQ900_100>(), "KF\n5\n\n\n2\n\n\n\x01", 5, 0, 36, 2, 7, 160},
        {make<ZEVQ600_400>(), "KF\n\n8\n\n1\n\n\x01", 0, 8, 41, 1, 1, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        open(c.model);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, c.data);
        std::unique_ptr<DBase> object = readRecord(*message);
        ASSERT_NE(object, nullptr);
        auto& box = static_cast<DGrKeyBox&>(*object);
        EXPECT_EQ(std::pair(box.GetX(), box.GetY()), std::pair(c.x, c.y));
        EXPECT_EQ(box.GetXSize(), c.width);
        EXPECT_EQ(box.Positions().GetValue(), c.positions);
        EXPECT_EQ(box.BgColor().GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultBgColor()));
        EXPECT_EQ(box.BgColor().GetValue(), c.color);
        EXPECT_EQ(box.GetYSize(), c.height);
        message->CloseChannel();
    }
}

// Without these checks a reader stored a width its field cannot hold, or one of zero or
// less, and positions whose height overflows the size field, and reported the box as read.
TEST_F(KeyBoxRecords, ReadersRefusePositionsAndCoordinatesTheFieldsCannotHold)
{
    struct Case {
        test::ModelMaker model;
        std::string data;
    } cases[] = {
        {make<ZEVQ700_100>(), "KF\n10\n20\n9\n3\n9\n0\n\x01"},        // right edge before x
        {make<ZEVQ700_100>(), "KF\n99999\n20\n50\n3\n9\n0\n\x01"},    // beyond 16 bits
        {make<ZEVQ700_100>(), "KF\n-30000\n20\n30000\n3\n9\n0\n\x01"}, // width 60001
        {make<ZEVQ700_100>(), "KF\n10\n20\n50\n600\n9\n0\n\x01"},     // 600 x 60 pixels high
        {make<ZEVQ700_100>(), "KF\n10\n20\n50\n3\n70000\n0\n\x01"},   // colour beyond a word
        {make<ZEVQ700_100>(), "KF\n10\n20\n50\n3\n9\n-1\n\x01"},      // object id below 0
        {make<ZEVQ600_400>(), "KF\n10\n20\n50\n2000\n0\n\x01"},       // 2000 x 32 pixels high
        {make<ZEVQ700_100>(), "KF\n10\n\x01"},                        // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        open(c.model);
        ExpectRefused(c.data);
    }
}

TEST_F(KeyBoxRecords, WritersFailWhenTheRecordDoesNotFitTheMessage)
{
    open(make<ZEVQ700_100>());
    DGrKeyBox box;
    threePositions(box);
    for (const int32_t room : {0, 4, 9}) {
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message(room);
        EXPECT_FALSE(box.Compile(*message)) << room;
    }
}

TEST_F(KeyBoxRecords, CompiledSizesCountThreeCoordinatesAndLessWithoutDynamics)
{
    // 3 coordinates of 2 bytes, the overhead of 2 + 2 and 5; 2 less on the models without
    // dynamics.
    struct Case {
        test::ModelMaker model;
        bool dynamics;
        int32_t size;
    } cases[] = {
        {make<TAVIRO70_420>(), true, 15},
        {make<ZEVQ700_100>(), false, 13},
        {make<ZEVQ600_400>(), false, 13},
    };
    for (const Case& c : cases) {
        open(c.model);
        ASSERT_EQ(GetCurrentTerminal()->GetTODigitalProperty() != nullptr, c.dynamics);
        DGrKeyBox box;
        threePositions(box);
        box.ComputeSize();
        EXPECT_EQ(box.GetSize(), c.size);
    }
}

TEST_F(KeyBoxRecords, TheKeyBoxesPerSideAreTheRowDivisorOfTheModelsConverter)
{
    struct Case {
        test::ModelMaker model;
        int32_t perSide;
    } cases[] = {
        {make<ZEVQ700_100>(), 4},
        {make<ZEVQ900_100>(), 6},
        {make<ZEVQ600_400>(), 4},
        {make<ZEVQ300_100>(), 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Terminal> terminal = c.model();
        EXPECT_EQ(TOGrKeyBox::GetKeyBoxesPerSide(*terminal), c.perSide) << terminal->GetModelName();
    }
}

} // namespace
} // namespace td
