// The records of the symbol objects and the digital fill on a model of each converter
// version, with signals of the real internal-variables driver: each object is compiled
// into its model's message, sent to a terminal simulator over a real pseudo-terminal pair,
// checked byte for byte as the terminal received it, sent back and read into an equal
// object. Also the readers' defaults, the records they refuse and the compiled sizes.

#include "compiler/ObjectRecordTest.h"
#include "compiler/SymbolObjectModels.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "project/RecordReadBack.h"
#include "support/InternDriverProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using Model = test::SymbolModel;

// Static symbol at (10, 20) naming a library symbol, shown scaled to 40 x 30 where asked.
std::function<void(DBase&)> staticSymbol(bool scaled)
{
    return [scaled](DBase& object) {
        auto& symbol = static_cast<DGrStaticSymbol&>(object);
        symbol.SetX(10);
        symbol.SetY(20);
        symbol.Symbol().SetText("VALVE");
        symbol.SetStoredXSize(scaled ? 40 : 0);
        symbol.SetStoredYSize(scaled ? 30 : 0);
    };
}

// Digital symbol on a bit; the later generation adds a security level and an object id.
std::function<void(DBase&)> digSymbol(bool later, bool scaled)
{
    return [later, scaled](DBase& object) {
        auto& symbol = static_cast<DGrDigSymbol&>(object);
        symbol.SetX(10);
        symbol.SetY(20);
        symbol.IO().SetText("M8192");
        symbol.SymbolOff().SetText("VALVE");
        symbol.SymbolOn().SetText("PUMP");
        symbol.Man().SetValue(true);
        symbol.SecurityLevel().SetValue(later ? 3 : 0);
        symbol.SetStoredXSize(scaled ? 40 : 0);
        symbol.SetStoredYSize(scaled ? 30 : 0);
    };
}

// Multiple symbol on three words (the vertical move where the version has it) with names
// among the first eight and, where the version sends them, among the last eight.
std::function<void(DBase&)> multiSymbol(bool moveY, bool lastNames, bool scaled)
{
    return [=](DBase& object) {
        auto& symbol = static_cast<DGrMultiSymbol&>(object);
        symbol.SetX(10);
        symbol.SetY(20);
        symbol.IO().SetText("D8192");
        symbol.IOMove().SetText("D8193");
        symbol.IOMoveY().SetText(moveY ? "D8194" : "");
        symbol.Symbol(0).SetText("VALVE");
        symbol.Symbol(2).SetText("PUMP");
        symbol.Symbol(9).SetText(lastNames ? "PUMP" : "");
        symbol.SetStoredXSize(scaled ? 40 : 0);
        symbol.SetStoredYSize(scaled ? 30 : 0);
    };
}

enum class FillVersion { Root, Q700, Q300 };

// Fill point on a bit, with the fields its version carries.
std::function<void(DBase&)> digFill(FillVersion version)
{
    return [version](DBase& object) {
        auto& fill = static_cast<DGrDigFill&>(object);
        fill.SetX(10);
        fill.SetY(20);
        fill.IO().SetText("M8192");
        fill.Man().SetValue(true);
        if (version != FillVersion::Q700)
            fill.Pattern().SetValue(2);
        if (version == FillVersion::Q700) {
            fill.OffColor().SetValue(3);
            fill.OnColor().SetValue(5);
        }
        if (version != FillVersion::Root)
            fill.SecurityLevel().SetValue(2);
    };
}

class SymbolObjectRecords : public test::ObjectRecordTest {
protected:
    void SetUp() override
    {
        ObjectRecordTest::SetUp();
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_project.reset();
        ObjectRecordTest::TearDown();
    }

    void open(Model model)
    {
        m_project.reset();
        m_project = std::make_unique<test::InternDriverProject>(test::MakeSymbolModel(model));
        ASSERT_NE(GetPlcDriver(1), nullptr);
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

struct SymbolRecordCase {
    int32_t typeId;
    std::function<void(DBase&)> shape;
    Model model;
    std::string bytes; // the record as the terminal receives it
};

TEST_F(SymbolObjectRecords, EveryFamilyAndVersionTravelsToTheTerminalAndBack)
{
    // The internal driver's system bit M8192 and words D8192 to D8194 carry type codes 0 on the
    // models that take the driver's own address texts.
    const std::vector<SymbolRecordCase> cases = {
        {56, staticSymbol(false), Model::Zev90, "SY\n10\n20\nVALVE\n0\n\x01"},
        {56, staticSymbol(false), Model::ZevQ700, "SB\n10\n20\nVALVE\n0\n\x01"},
        // Scaled: the right edge 10 + 40 - 1 and the bottom edge 20 + 30 - 1.
        {56, staticSymbol(true), Model::Taviro70, "SB\n10\n20\nVALVE\n49\n49\n0\n\x01"},
        {56, staticSymbol(false), Model::Taviro30, "SB\n10\n20\nVALVE\n0\n0\n0\n\x01"},
        {42, digSymbol(false, false), Model::Zev90, "DS\n10\n20\nM8192\n0\nVALVE\nPUMP\n1\n\x01"},
        {42, digSymbol(true, false), Model::ZevQ700, "DS\n10\n20\nM8192\n0\nVALVE\nPUMP\n1\n3\n0\n\x01"},
        {42, digSymbol(true, true), Model::Taviro70, "DS\n10\n20\nM8192\n0\nVALVE\nPUMP\n1\n3\n49\n49\n0\n0\n\x01"},
        {52, multiSymbol(false, false, false), Model::Zev90,
         "MS\n10\n20\nD8192\n0\nD8193\n0\nVALVE\n\nPUMP\n\n\n\n\n\n0\n0\n0\n\x01"},
        {52, multiSymbol(true, false, false), Model::ZevQ700,
         "MS\n10\n20\nD8192\n0\nD8193\nD8194\n0\nVALVE\n\nPUMP\n\n\n\n\n\n0\n\x01"},
        {52, multiSymbol(true, true, true), Model::Taviro70,
         "MS\n10\n20\nD8192\n0\nD8193\nD8194\n0\nVALVE\n\nPUMP\n\n\n\n\n\n49\n49\n0\n\nPUMP\n\n\n\n\n\n\n\x01"},
        {52, multiSymbol(true, false, true), Model::Taviro30,
         "MS\n10\n20\nD8192\n0\nD8193\n0\nD8194\n0\nVALVE\n\nPUMP\n\n\n\n\n\n49\n49\n0\n\x01"},
        // The dashed pattern travels as 1.
        {41, digFill(FillVersion::Root), Model::Zev90, "FI\n10\n20\nM8192\n0\n1\n1\n\x01"},
        {41, digFill(FillVersion::Q700), Model::Taviro70, "FI\n10\n20\nM8192\n0\n1\n5\n3\n2\n0\n\x01"},
        {41, digFill(FillVersion::Q300), Model::Taviro30, "FI\n10\n20\nM8192\n0\n1\n1\n2\n0\n\x01"},
    };
    for (const SymbolRecordCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        open(c.model);
        ExpectRoundTrip(c.typeId, c.shape, c.bytes);
    }
}

TEST_F(SymbolObjectRecords, LaterReadersKeepTheDefaultsOfEmptyFields)
{
    struct Case {
        Model model;
        std::string data;
        std::function<void(DBase&)> expect;
    };
    const std::vector<Case> cases = {
        {Model::Taviro70, "SB\n4\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& symbol = static_cast<DGrStaticSymbol&>(object);
             EXPECT_EQ(symbol.GetX(), 4);
             EXPECT_EQ(symbol.GetY(), 0);
             EXPECT_EQ(symbol.Symbol().Get(), "");
             EXPECT_EQ(symbol.GetStoredXSize(), 0);
             EXPECT_EQ(symbol.GetStoredYSize(), 0);
         }},
        {Model::Taviro70, "DS\n\n6\n\n\n\nPUMP\n\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& symbol = static_cast<DGrDigSymbol&>(object);
             EXPECT_EQ(symbol.GetX(), 0);
             EXPECT_EQ(symbol.GetY(), 6);
             EXPECT_TRUE(symbol.IO().IsEmpty());
             EXPECT_EQ(symbol.SymbolOff().Get(), "");
             EXPECT_EQ(symbol.SymbolOn().Get(), "PUMP");
             EXPECT_FALSE(symbol.Man().GetValue());
             EXPECT_EQ(symbol.SecurityLevel().GetValue(), 0u);
         }},
        {Model::Taviro30, "MS\n\n\n\n\n\n\n\n\n\nVALVE\n\n\n\n\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& symbol = static_cast<DGrMultiSymbol&>(object);
             EXPECT_TRUE(symbol.IO().IsEmpty());
             EXPECT_TRUE(symbol.IOMove().IsEmpty());
             EXPECT_TRUE(symbol.IOMoveY().IsEmpty());
             EXPECT_EQ(symbol.Symbol(1).Get(), "VALVE");
             EXPECT_EQ(symbol.Symbol(0).Get(), "");
         }},
        {Model::Taviro70, "FI\n\n\n\n\n\n\n\n\n\n\x01",
         [](DBase& object) {
             auto& fill = static_cast<DGrDigFill&>(object);
             Terminal* terminal = GetCurrentTerminal();
             EXPECT_EQ(fill.OnColor().GetValue(), uint32_t(terminal->GetDefaultOnColor()));
             EXPECT_EQ(fill.OffColor().GetValue(), uint32_t(terminal->GetDefaultOffColor()));
             EXPECT_FALSE(fill.Man().GetValue());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        open(c.model);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, c.data);
        std::unique_ptr<DBase> object = readRecord(*message);
        ASSERT_NE(object, nullptr);
        c.expect(*object);
        message->CloseChannel();
    }
}

// Without these checks a reader stored the size of an extent whose edge lay before the
// object's position as a negative or zero size, or one its field cannot hold, and reported
// the record as read.
TEST_F(SymbolObjectRecords, ReadersRefuseExtentsAndValuesTheirFieldsCannotHold)
{
    struct Case {
        Model model;
        std::string data;
    };
    const std::vector<Case> cases = {
        {Model::Taviro70, "SB\n10\n20\nVALVE\n5\n49\n0\n\x01"},        // right edge before x
        {Model::Taviro70, "SB\n10\n20\nVALVE\n9\n49\n0\n\x01"},        // right edge just before x
        {Model::Taviro70, "SB\n-30000\n20\nVALVE\n30000\n49\n0\n\x01"}, // width 60001
        {Model::Taviro70, "DS\n10\n20\n\n0\nA\nB\n0\n0\n49\n19\n0\n0\n\x01"}, // bottom edge before y
        {Model::Taviro30, "MS\n10\n20\n\n0\n\n0\n\n0\nA\n\n\n\n\n\n\n\n49\n-3\n0\n\x01"},
        {Model::Taviro70, "SB\n10\n20\nSTATIONPUMP12.BMP\n0\n0\n0\n\x01"},  // name longer than any model's
        {Model::Zev90, "SY\n99999\n20\nVALVE\n0\n\x01"},                   // beyond 16 bits
        {Model::Taviro70, "FI\n10\n20\n\n0\n1\n70000\n3\n2\n0\n\x01"},     // colour beyond a word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        open(c.model);
        ExpectRefused(c.data);
    }
}

TEST_F(SymbolObjectRecords, WritersFailWhenTheRecordDoesNotFitTheMessage)
{
    open(Model::Taviro70);
    const std::vector<std::pair<int32_t, std::function<void(DBase&)>>> objects = {
        {56, staticSymbol(true)}, {42, digSymbol(true, true)}, {52, multiSymbol(true, true, true)},
        {41, digFill(FillVersion::Q700)}};
    for (const auto& [typeId, shape] : objects) {
        std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
        ASSERT_NE(object, nullptr);
        shape(*object);
        for (const int32_t room : {0, 6, 15}) {
            std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message(room);
            EXPECT_FALSE(object->Compile(*message)) << typeId << " " << room;
        }
    }
}

TEST_F(SymbolObjectRecords, CompiledSizesFollowTheVersionAndTheModel)
{
    struct Case {
        int32_t typeId;
        std::function<void(DBase&)> shape;
        Model model;
        int32_t size;
    };
    const auto unchanged = [](DBase&) {};
    // On TAVIRO70_420: coordinates 2 bytes, IO references 18, overhead 2 + 2, a security
    // level field, dynamics and resizable symbols.
    const std::vector<Case> cases = {
        {56, staticSymbol(false), Model::Zev90, 12},
        {42, digSymbol(false, false), Model::Zev90, 24},
        {52, multiSymbol(false, false, false), Model::Zev90, 75},
        {41, digFill(FillVersion::Root), Model::Zev90, 9},
        // 2 x 2 + 1 + 5 ("VALVE") + 4 + 2, and 2 x 2 for the scaled size.
        {56, staticSymbol(true), Model::Taviro70, 20},
        // 18 + 2 x 2 + 4 + 5 + 6 + 4, 2 for the security level, 2 x 2 + 5 for the scaled
        // size and 2 for dynamics.
        {42, digSymbol(true, true), Model::Taviro70, 54},
        // A new object: 1, then the overhead and the final field.
        {52, unchanged, Model::Taviro70, 6},
        {41, unchanged, Model::Taviro70, 6},
        {41, unchanged, Model::Taviro30, 6},
        // 1; x and y 3 each; three signals 19 each; VALVE 8, PUMP 7 twice (the last eight
        // count on this model); width and height 3 each; 4 + 1.
        {52, multiSymbol(true, true, true), Model::Taviro70, 1 + 6 + 57 + 22 + 6 + 5},
        // 1; x and y 3 each; the signal 19; Man 2; the colours 2 each; the security level
        // 2; 4 + 1 (the pattern is not the model's).
        {41, digFill(FillVersion::Q700), Model::Taviro70, 1 + 6 + 19 + 2 + 4 + 2 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " " << static_cast<int>(c.model));
        open(c.model);
        std::unique_ptr<DBase> object(CreateObjectOfType(c.typeId));
        ASSERT_NE(object, nullptr);
        c.shape(*object);
        object->ComputeSize();
        EXPECT_EQ(object->GetSize(), c.size);
    }
}

TEST_F(SymbolObjectRecords, AMultipleSymbolWithFunctionsCountsTheirReference)
{
    open(Model::Taviro70);
    std::unique_ptr<DBase> object(CreateObjectOfType(52));
    ASSERT_NE(object, nullptr);
    object->ComputeSize();
    const int32_t plain = object->GetSize();
    object->GetOrCreateFunctions()->AddTail(new DMoveFunc);
    auto* converter = GetFamilyConverter<TOGrMultiSymbol>(52);
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->GetCompiledSize(*object), plain + 3);
}

} // namespace
} // namespace td
