// The records of an object's attached functions in exact bytes: each kind after its
// object's fields with the object's function number, the run-macro event both ways,
// origin codes, consecutive function numbers, the readers' handling of records that end
// early and of numbers their fields cannot hold, and the compiled sizes.

#include "ListFixture.h"

#include "compiler/graphics/TOEvent.h"
#include "compiler/graphics/TOSizeFunc.h"
#include "core/DFuncContainer.h"
#include "core/ProjectSeam.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DMoveFunc.h"
#include "terminal/Terminal.h"
#include "objects/graphics/DSizeFunc.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

class FunctionRecords : public ListTest {
protected:
    // The bytes a message holds after compiling the object.
    std::string Compiled(DBase& object)
    {
        auto message = std::make_unique<Q300_TransferMessage>();
        message->Reset(TransferMessage::TypeFromName("MC"));
        EXPECT_TRUE(object.Compile(*message));
        return Written(*message);
    }
    // Reads a function's record (given after its code) from a frame of the terminal.
    int32_t ReadBack(DBase& function, const std::string& fields)
    {
        auto message = OpenMessage();
        Receive(*message, "MC", fields);
        const int32_t result = GetConverterForType(function.GetTypeId())->Get(*message, function);
        m_lastStatus = message->status;
        return result;
    }
    int32_t m_lastStatus = 0;
};

DEvent* RunMacro(const char* macro)
{
    auto* event = new DEvent;
    event->eventName.SetText("INPVAL");
    event->conditionValue.SetText(">100");
    event->SetRunMacro();
    event->parameter.SetText("ignored");
    event->parameter2.SetText(macro);
    return event;
}

TEST_F(FunctionRecords, FunctionsFollowTheirObjectWithItsFunctionNumber)
{
    DGrRectangle plain;
    const std::string object = Compiled(plain);

    DGrRectangle rectangle;
    DFuncContainer* functions = rectangle.GetOrCreateFunctions();
    functions->AddTail(RunMacro("M1"));
    auto* digital = new DDigProp;
    digital->io.SetText(kBit);
    digital->propertyName.SetText("SHOW");
    digital->offValue.SetText("0");
    digital->onValue.SetText("1");
    functions->AddTail(digital);
    auto* analog = new DAnaProp;
    analog->io.SetText(kWord);
    analog->propertyName.SetText("FGCOL");
    analog->length.SetValue(3);
    functions->AddTail(analog);
    auto* size = new DSizeFunc;
    size->ioX.SetText(kWord);
    size->minX.SetValue(1);
    size->minY.SetValue(2);
    size->maxX.SetValue(3);
    size->maxY.SetValue(4);
    size->valLowX.SetValue(5);
    size->valHighX.SetValue(6);
    size->valLowY.SetValue(7);
    size->valHighY.SetValue(8);
    size->origin.SetValue(DSizeFunc::UpperRight);
    functions->AddTail(size);
    auto* move = new DMoveFunc;
    move->ioY.SetText(kWord);
    move->x1.SetValue(1);
    move->y1.SetValue(2);
    move->x2.SetValue(30);
    move->y2.SetValue(40);
    move->valLowX.SetValue(5);
    move->valHighX.SetValue(60);
    move->valLowY.SetValue(7);
    move->valHighY.SetValue(80);
    functions->AddTail(move);

    const std::string first = Compiled(rectangle);
    // The number the object drew from the project's counter.
    const uint32_t number = CurrentProjectFunctionNumber();
    ASSERT_NE(number, 0u);
    const std::string n = std::to_string(number);
    ASSERT_GE(first.size(), object.size());
    EXPECT_EQ(first.substr(object.size()),
              "\x01" "EV\nINPVAL\n>100\n" + n + "\nMACROM1\n0\n0\n"
              "\x01" "DP\nM8192@8\n" + n + "\nSHOW\n0\n1\n"
              "\x01" "AP\nD8192@8\n" + n + "\nFGCOL\n3\n"
              "\x01" "SZ\nD8192@8\n\n" + n + "\n1\n2\n3\n4\n5\n7\n6\n8\n2\n"
              "\x01" "MA\n\nD8192@8\n" + n + "\n1\n2\n30\n40\n5\n7\n60\n80\n");
    // The number is the message's only. Without that the object and its functions kept it,
    // and the next save of the project wrote it into the file.
    for (DBase* kept : {static_cast<DBase*>(&rectangle), static_cast<DBase*>(size), static_cast<DBase*>(move)})
        EXPECT_EQ(kept->GetObjectId().GetValue(), 0u);

    // The next object with functions has the next number; one without has none.
    const std::string next = std::to_string(number + 1);
    EXPECT_NE(Compiled(rectangle).find("\x01" "SZ\nD8192@8\n\n" + next + "\n"), std::string::npos);
    EXPECT_EQ(CurrentProjectFunctionNumber(), number + 1);
    EXPECT_EQ(Compiled(plain), object);
    EXPECT_EQ(CurrentProjectFunctionNumber(), number + 1);
}

TEST_F(FunctionRecords, RecordsReadBackIntoEqualFunctions)
{
    DEvent event;
    ASSERT_EQ(ReadBack(event, "INPVAL\n>100\n7\nMACROM1\n0\n0\n"), 1);
    EXPECT_TRUE(event.IsRunMacro());
    EXPECT_EQ(event.parameter2.Get(), "M1");
    // The zeros after the macro are no parameter: it keeps its value, so an unchanged
    // project verifies equal.
    EXPECT_EQ(event.parameter.Get(), "");
    EXPECT_EQ(event.GetObjectId().GetValue(), 7u);
    std::unique_ptr<DEvent> sent(RunMacro("M1"));
    sent->parameter.SetText("");
    EXPECT_TRUE(event.IsEqualTo(*sent));

    DEvent digital;
    ASSERT_EQ(ReadBack(digital, "INPVAL\n=1\n7\nDIGIO\nM8192@8\n1\n"), 1);
    EXPECT_EQ(digital.action.Get(), "DIGIO");
    EXPECT_EQ(digital.io.GetAddress(), "M8192");
    EXPECT_EQ(digital.parameter2.Get(), "1");

    struct Origin {
        int32_t code;
        int32_t origin;
    };
    // Every code the map does not know gives the lower left corner, however large or
    // negative: the function is kept.
    for (const Origin o : {Origin {0, 1}, Origin {1, 2}, Origin {2, 3}, Origin {3, 4}, Origin {9, 1}, Origin {-1, 1},
                           Origin {70000, 1}}) {
        DSizeFunc size;
        ASSERT_EQ(ReadBack(size, "D8192@8\n\n7\n1\n2\n3\n4\n5\n7\n6\n8\n" + std::to_string(o.code) + "\n"), 1);
        EXPECT_EQ(size.origin.GetValue(), o.origin) << o.code;
        EXPECT_EQ(size.valHighX.GetValue(), 6u);
        EXPECT_EQ(size.valLowY.GetValue(), 7u);
        auto* converter = GetFamilyConverter<TOSizeFunc>(DSizeFunc::kTypeId);
        if (o.code >= 0 && o.code <= 3) {
            EXPECT_EQ(converter->OriginToCode(o.origin), o.code);
        }
    }
}

TEST_F(FunctionRecords, ReadersKeepValuesOfARecordThatEndsEarlyAndRefuseOversizedNumbers)
{
    DAnaProp prop;
    prop.length.SetValue(9);
    prop.propertyName.SetText("old");
    ASSERT_EQ(ReadBack(prop, "D8192@8\n7\n"), 1);
    EXPECT_EQ(prop.io.GetAddress(), "D8192");
    EXPECT_EQ(prop.propertyName.Get(), "old");
    EXPECT_EQ(prop.length.GetValue(), 9u);

    struct Case {
        int32_t typeId;
        const char* fields;
    };
    const Case cases[] = {
        {DAnaProp::kTypeId, "D8192@8\n70000\nX\n1\n"},         // function number
        {DAnaProp::kTypeId, "D8192@8\n1\nX\n65536\n"},         // length
        {DMoveFunc::kTypeId, "\n\n1\n1\n2\n99999999999\n4\n"}, // position
        {DSizeFunc::kTypeId, "\n\n1\n-1\n"},                   // size
        {DEvent::kTypeId, "INPVAL\n>1\n123456\nDIGIO\n"},      // function number
    };
    for (const Case& c : cases) {
        std::unique_ptr<DBase> function(CreateObjectOfType(c.typeId));
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(ReadBack(*function, c.fields), 0) << c.fields;
        // The block leaves the function out and goes on; before, the upload ended here.
        EXPECT_LT(m_lastStatus, TransferStatus::FirstFinal) << c.fields;
    }
    // A number followed by other text reads as far as it is one.
    DAnaProp odd;
    EXPECT_EQ(ReadBack(odd, "D8192@8\n7x\n"), 1);
    EXPECT_EQ(odd.io.GetAddress(), "D8192");
}

TEST_F(FunctionRecords, CompiledSizesCountWhatDiffersFromANewFunction)
{
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t io = terminal.GetIOReferenceSize();
    // Every size ends with the model's per-object overhead.
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    DSizeFunc size;
    EXPECT_EQ(GetConverterForType(DSizeFunc::kTypeId)->GetCompiledSize(size), 2 + overhead);
    size.ioX.SetText(kWord);
    size.maxX.SetValue(10);
    size.origin.SetValue(DSizeFunc::UpperLeft);
    EXPECT_EQ(GetConverterForType(DSizeFunc::kTypeId)->GetCompiledSize(size), io + 2 + 3 + 2 + 1 + overhead);
    DDigProp prop;
    EXPECT_EQ(GetConverterForType(DDigProp::kTypeId)->GetCompiledSize(prop), 1 + 3 + 1 + overhead);
    prop.propertyName.SetText("SHOW");
    prop.io.SetText(kBit);
    prop.onValue.SetText("1");
    EXPECT_EQ(GetConverterForType(DDigProp::kTypeId)->GetCompiledSize(prop), 8 + io + 4 + 4 + 1 + overhead);
}

} // namespace
} // namespace td::test
