// The records of the four shape converters on a model of each version: each shape is
// compiled into its model's message, sent to a terminal simulator over a real
// pseudo-terminal pair, checked byte for byte as the terminal received it, sent back and
// read into an equal object. Also the readers' defaults, the frames they refuse and the
// compiled sizes.

#include "compiler/ObjectRecordTest.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// The three families of record encoding. Each value stands for one model in modelOf, and a test's
// expected bytes or sizes hold for that model.
enum class Version { Root, Q700, Q300 };

std::unique_ptr<Terminal> modelOf(Version version)
{
    // There is no default label, so a compiler can warn when a new version lacks its model. The
    // null after the switch is reached only by a value outside the enumeration.
    switch (version) {
    case Version::Root: return std::make_unique<ZEV90_100>();
    case Version::Q700: return std::make_unique<TAVIRO70_420>();
    case Version::Q300: return std::make_unique<TAVIRO30_420>();
    }
    return nullptr;
}

const char* nameOf(Version version)
{
    return version == Version::Root ? "root" : version == Version::Q700 ? "Q700" : "Q300";
}

// Geometry and style every case starts from, each family then its own.
void shapeRectangle(DBase& object)
{
    // The cast is unchecked, here and in the other shape functions: each may only be given an
    // object of its own type, which is why the cases pair the type id with the function.
    auto& rectangle = static_cast<DGrRectangle&>(object);
    rectangle.XPos().SetValue(10);
    rectangle.YPos().SetValue(20);
    // Size 30 x 15 at 10, 20 puts the far corner at 10 + 30 - 1 = 39 and 20 + 15 - 1 = 34. The
    // records carry that corner and not the size.
    rectangle.XSize().SetValue(30);
    rectangle.YSize().SetValue(15);
    rectangle.LineWidth().SetValue(3);
    rectangle.Pattern().SetValue(2);
    rectangle.FgColor().SetValue(5);
    rectangle.Filled().SetValue(true);
    rectangle.Frame().SetValue(2);
}

void shapeEllipse(DBase& object)
{
    auto& ellipse = static_cast<DGrEllipse&>(object);
    ellipse.XPos().SetValue(10);
    ellipse.YPos().SetValue(20);
    // Odd sizes survive the trip because the record carries half sizes: 31 / 2 = 15 and 21 / 2 =
    // 10, read back as 2 x 15 + 1 and 2 x 10 + 1.
    ellipse.XSize().SetValue(31);
    ellipse.YSize().SetValue(21);
    ellipse.LineWidth().SetValue(2);
    ellipse.Pattern().SetValue(1);
    ellipse.FgColor().SetValue(4);
    ellipse.Filled().SetValue(true);
}

void shapeLine(DBase& object)
{
    auto& line = static_cast<DGrLine&>(object);
    // The second end lies to the left of the first, so a converter that sorted the ends or sent a
    // bounding box would change the record.
    line.SetEnds({10, 20}, {5, 40});
    line.LineWidth().SetValue(1);
    line.Pattern().SetValue(2);
    line.FgColor().SetValue(3);
}

void shapeArc(DBase& object)
{
    auto& arc = static_cast<DGrArc&>(object);
    arc.XPos().SetValue(10);
    arc.YPos().SetValue(30);
    // The sizes are even because an arc is read back as twice its radius, without the 1 an ellipse
    // adds: 20 gives 10 and returns as 20.
    arc.XSize().SetValue(20);
    arc.YSize().SetValue(10);
    arc.StartAngle().SetValue(180);
    arc.EndAngle().SetValue(360);
    arc.LineWidth().SetValue(2);
    arc.Pattern().SetValue(2);
    arc.FgColor().SetValue(6);
}

struct ShapeRecordCase {
    int32_t typeId;
    // Sets up an object of typeId; the two must match because of the casts in the shape functions.
    std::function<void(DBase&)> shape;
    Version version;
    std::string bytes;  // the record as the terminal receives it
};

class ShapeRecords : public test::ObjectRecordTest {};

TEST_F(ShapeRecords, EveryFamilyAndVersionTravelsToTheTerminalAndBack)
{
    // Fields end with a line feed and the record with \x01. Root and Q300 send the pattern less 1
    // and then the line width, so pattern 2 and width 3 become 1 and 3. Q700 sends line width and
    // colour and no pattern. Ellipses and arcs give the vertical radius before the horizontal one.
    // The root arc sends its centre, 10 + 19 / 2 = 19 and 30 + 9 / 2 = 34, while later versions
    // send the position less 1, 9 and 29.
    const std::vector<ShapeRecordCase> cases = {
        // The oldest version sends filled shapes under codes of their own and no fill.
        {55, shapeRectangle, Version::Root, "FS\n10\n20\n39\n34\n1\n3\n\x01"},
        {55, shapeRectangle, Version::Q700, "SQ\n10\n20\n39\n34\n3\n5\n1\n2\n0\n\x01"},
        {55, shapeRectangle, Version::Q300, "SQ\n10\n20\n39\n34\n1\n3\n1\n0\n\x01"},
        {45, shapeEllipse, Version::Root, "FC\n10\n20\n10\n15\n0\n2\n\x01"},
        {45, shapeEllipse, Version::Q700, "CI\n10\n20\n10\n15\n2\n4\n1\n0\n\x01"},
        {45, shapeEllipse, Version::Q300, "CI\n10\n20\n10\n15\n0\n2\n1\n0\n\x01"},
        {50, shapeLine, Version::Root, "LI\n10\n20\n5\n40\n1\n1\n\x01"},
        {50, shapeLine, Version::Q700, "LI\n10\n20\n5\n40\n1\n3\n0\n\x01"},
        {50, shapeLine, Version::Q300, "LI\n10\n20\n5\n40\n1\n1\n0\n\x01"},
        {36, shapeArc, Version::Root, "AR\n19\n34\n5\n10\n180\n360\n1\n2\n\x01"},
        {36, shapeArc, Version::Q700, "AR\n9\n29\n5\n10\n180\n360\n2\n6\n0\n\x01"},
        {36, shapeArc, Version::Q300, "AR\n9\n29\n5\n10\n180\n360\n1\n2\n0\n\x01"},
    };
    for (const ShapeRecordCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " " << nameOf(c.version));
        // Each case has its own project, which ends with the loop body, so the next model starts
        // without the state of the last.
        test::ProjectWithTerminal project(modelOf(c.version));
        ExpectRoundTrip(c.typeId, c.shape, c.bytes);
    }
}

TEST_F(ShapeRecords, LaterReadersKeepTheDefaultsOfEmptyFields)
{
    struct Case {
        Version version;
        std::string data;
        std::function<void(DBase&)> expect;
    };
    // An empty number counts as 0 and then goes through the usual conversion. The arc's position
    // becomes 0 + 1 = 1 and its vertical radius 5 a height of 10. The ellipse's empty radii give 2
    // x 0 + 1 = 1. The rectangle's third and fourth fields are its right and bottom edges, and the
    // line's third is the x of its second end.
    const std::vector<Case> cases = {
        {Version::Q700, "AR\n\n\n5\n\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& arc = static_cast<DGrArc&>(object);
             EXPECT_EQ(arc.XPos().GetValue(), 1);
             EXPECT_EQ(arc.YPos().GetValue(), 1);
             EXPECT_EQ(arc.YSize().GetValue(), 10);
             EXPECT_EQ(arc.StartAngle().GetValue(), 180u);
             EXPECT_EQ(arc.EndAngle().GetValue(), 360u);
             EXPECT_EQ(arc.LineWidth().GetValue(), 1u);
         }},
        {Version::Q300, "SQ\n4\n\n\n8\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& rectangle = static_cast<DGrRectangle&>(object);
             EXPECT_EQ(rectangle.XPos().GetValue(), 4);
             EXPECT_EQ(rectangle.YPos().GetValue(), 0);
             EXPECT_EQ(rectangle.GetRight(), 0);
             EXPECT_EQ(rectangle.GetBottom(), 8);
             EXPECT_EQ(rectangle.LineWidth().GetValue(), 1u);
             EXPECT_FALSE(rectangle.IsFilled());
         }},
        {Version::Q700, "CI\n\n\n\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& ellipse = static_cast<DGrEllipse&>(object);
             EXPECT_EQ(ellipse.XSize().GetValue(), 1);
             EXPECT_EQ(ellipse.YSize().GetValue(), 1);
             EXPECT_EQ(ellipse.LineWidth().GetValue(), 1u);
         }},
        {Version::Q700, "LI\n\n\n7\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& line = static_cast<DGrLine&>(object);
             GrPoint start;
             GrPoint end;
             line.GetCorners(start, end);
             EXPECT_EQ(start, GrPoint(0, 0));
             EXPECT_EQ(end, GrPoint(7, 0));
             EXPECT_EQ(line.LineWidth().GetValue(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        test::ProjectWithTerminal project(modelOf(c.version));
        // The current terminal creates the message, so its class suits the model of the case. The
        // data has to be received before the record can be read from it.
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, c.data);
        std::unique_ptr<DBase> object = readRecord(*message);
        // An assertion and not an expectation, as the next line dereferences the object.
        ASSERT_NE(object, nullptr);
        c.expect(*object);
        message->CloseChannel();
    }
}

// Without this check a reader stored a coordinate or size its field cannot hold, or the
// wrapped result of inverting the geometry, and reported the record as read.
TEST_F(ShapeRecords, ReadersRefuseValuesTheirFieldsCannotHold)
{
    struct Case {
        Version version;
        std::string data;
    };
    // Most of these numbers are harmless as sent and fail only after conversion. -30000 and 30000
    // each fit 16 bits, but the width 30000 + 30000 + 1 does not; an arc radius of 40000 doubles
    // to 80000, and an ellipse radius of 20000 becomes 2 x 20000 + 1. A range check on the raw
    // field alone would let the ellipse through.
    const std::vector<Case> cases = {
        {Version::Root, "SQ\n-30000\n0\n30000\n5\n0\n1\n\x01"},     // width 60001
        {Version::Root, "AR\n10\n10\n5\n40000\n0\n90\n0\n1\n\x01"}, // size 80000
        {Version::Q700, "AR\n32767\n0\n5\n5\n0\n90\n1\n0\n0\n\x01"}, // x + 1 overflows
        {Version::Q300, "AR\n0\n0\n5\n5\n-5\n90\n0\n1\n0\n\x01"},    // negative angle
        {Version::Q700, "LI\n0\n0\n99999\n0\n1\n0\n0\n\x01"},        // beyond 16 bits
        {Version::Root, "CI\n0\n0\n20000\n1\n0\n1\n\x01"},            // size 40001
        {Version::Q700, "SQ\n0\n0\n5\n5\n-1\n0\n0\n0\n0\n\x01"},      // negative line width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        test::ProjectWithTerminal project(modelOf(c.version));
        ExpectRefused(c.data);
    }
}

TEST_F(ShapeRecords, CompiledSizesFollowTheVersionAndTheModel)
{
    struct Case {
        int32_t typeId;
        Version version;
        int32_t size;
    };
    // Beyond the 12 bytes named below, Q700 adds 7 for the rectangle, 6 for the ellipse, 5 for the
    // line and 9 for the arc. Q300 differs only in the rectangle, 18 instead of 19.
    const std::vector<Case> cases = {
        {55, Version::Root, 7}, {45, Version::Root, 7}, {50, Version::Root, 7}, {36, Version::Root, 11},
        // Four coordinates and the object overhead make 12 on these models; the colour
        // display adds one byte to the rectangle.
        {55, Version::Q700, 19}, {45, Version::Q700, 18}, {50, Version::Q700, 17}, {36, Version::Q700, 21},
        {55, Version::Q300, 18}, {45, Version::Q300, 18}, {50, Version::Q300, 17}, {36, Version::Q300, 21},
    };
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(modelOf(c.version));
        std::unique_ptr<DBase> object(CreateObjectOfType(c.typeId));
        // GetSize is read after ComputeSize has worked out the size for the current terminal, so
        // the object is created while the case's project is alive.
        object->ComputeSize();
        EXPECT_EQ(object->GetSize(), c.size) << c.typeId << " " << nameOf(c.version);
    }
    // A model that cannot give objects dynamics sends shorter records, but longer lines.
    class WithoutDynamics : public TAVIRO70_420 {
    public:
        // Answering null is how a model says that it has no dynamics for its objects.
        TObject* GetTODigitalProperty() override { return nullptr; }
    };
    test::ProjectWithTerminal project(std::make_unique<WithoutDynamics>());
    // Each size is 2 less than on the full model of the same family: 19 becomes 17, 18 becomes 16,
    // 17 becomes 15 and 21 becomes 19.
    const std::vector<std::pair<int32_t, int32_t>> sizes = {{55, 17}, {45, 16}, {50, 15}, {36, 19}};
    for (const auto& [typeId, size] : sizes) {
        std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
        object->ComputeSize();
        EXPECT_EQ(object->GetSize(), size) << typeId;
    }
}

} // namespace
} // namespace td
