// The records of the static, digital and multiple-choice texts of graphic blocks on a
// model of each converter version, with signals of the real internal-variables driver:
// each object is compiled into its model's message, sent to a terminal simulator over a
// real pseudo-terminal pair, checked byte for byte as the terminal received it, sent back
// and read into an equal object. Also the older static text's upload record, the readers'
// handling of empty fields, the records they refuse and the compiled sizes.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::compiledSize;
using test::make;
using test::RecordCase;

// Static text at (10, 20), centred in an inset frame, in colour 5 on the given background.
std::function<void(DBase&)> staticText(uint32_t background)
{
    return [background](DBase& object) {
        auto& text = static_cast<DGrStaticText&>(object);
        text.SetX(10);
        text.SetY(20);
        text.text.SetText("Pump 1");
        text.textColor.SetValue(5);
        text.bgColor.SetValue(background);
        if (text.adjust.IsSupported())
            text.adjust.SetValue(3);
        if (text.frame.IsSupported())
            text.frame.SetValue(2);
    };
}

// Digital text on a bit, centred, maneuverable, with colours and a security level.
std::function<void(DBase&)> digText(uint32_t frame)
{
    return [frame](DBase& object) {
        auto& text = static_cast<DGrDigText&>(object);
        text.SetX(10);
        text.SetY(20);
        text.io.SetText("M8192");
        text.textOff.SetText("Off");
        text.textOn.SetText("Running");
        text.adjust.SetValue(3);
        text.man.SetValue(true);
        text.frame.SetValue(frame);
        text.bgColor.SetValue(3);
        text.textColor.SetValue(4);
        text.securityLevel.SetValue(2);
    };
}

// Multiple choice on a word with three texts, the second maneuverable.
void multipleChoice(DBase& object)
{
    auto& choice = static_cast<DGrMultipleChoice&>(object);
    choice.SetX(10);
    choice.SetY(20);
    choice.io.SetText("D8192");
    choice.texts[0].SetText("Stop");
    choice.texts[1].SetText("Run");
    choice.mans[1].SetValue(true);
    choice.texts[7].SetText("Fault");
    choice.adjust.SetValue(2);
    choice.frame.SetValue(1);
    choice.bgColor.SetValue(3);
    choice.textColor.SetValue(4);
    choice.securityLevel.SetValue(1);
}

class GraphicTextRecords : public test::InternRecordTest {};

// The converter's size of a temporary object on the current model.
int32_t compiledSize(DBase&& object)
{
    return test::compiledSize(object);
}

TEST_F(GraphicTextRecords, EveryFamilyAndVersionTravelsToTheTerminalAndBack)
{
    // Font index 1 is the new objects' font (6x8); the resizable-font block carries the
    // edges of the drawing set's field box around the reserved characters and the style
    // byte 0.
    const std::vector<RecordCase> cases = {
        // Without a background the Q700 record sends 254.
        {57, staticText(254), make<ZEVQ700_100>(), "GX\n10\n20\nPump 1\n1\n254\n5\n0\n\x01"},
        {57, staticText(0), make<ZEVQ300_100>(), "GX\n10\n20\nPump 1\n1\n0\n\x01"},
        // Centred (1), inset (2), six characters reserved where the model aligns.
        {57, staticText(6), make<TAVIRO70_410>(), "GX\n10\n20\nPump 1\n1\n6\n5\n0\n56\n38\n0\n0\n1\n2\n6\n\x01"},
        {57, staticText(15), make<TAVIRO30_410>(), "GX\n10\n20\nPump 1\n1\n0\n56\n38\n0\n0\n1\n2\n6\n\x01"},
        {43, digText(0), make<ZEV90_100>(), "DT\n10\n20\nM8192\n0\nOff\nRunning\n1\n1\n1\n0\n\x01"},
        {43, digText(1), make<ZEVQ700_100>(), "DT\n10\n20\nM8192\n0\nOff\nRunning\n1\n1\n1\n1\n3\n4\n2\n0\n0\n\x01"},
        {43, digText(0), make<ZEVQ300_100>(), "DT\n10\n20\nM8192\n0\nOff\nRunning\n1\n1\n1\n0\n2\n0\n0\n\x01"},
        {43, digText(1), make<TAVIRO70_410>(),
         "DT\n10\n20\nM8192\n0\nOff\nRunning\n1\n1\n1\n1\n3\n4\n2\n62\n38\n0\n0\n7\n\x01"},
        {43, digText(0), make<TAVIRO30_410>(), "DT\n10\n20\nM8192\n0\nOff\nRunning\n1\n1\n1\n0\n2\n52\n28\n0\n0\n7\n\x01"},
        {51, multipleChoice, make<ZEV90_100>(),
         "ML\n10\n20\nD8192\n0\nStop\nRun\n\n\n\n\n\nFault\n0\n1\n0\n0\n0\n0\n0\n0\n1\n0\n1\n0\n\x01"},
        {51, multipleChoice, make<ZEVQ700_100>(),
         "GM\n10\n20\nD8192\n0\nStop\nRun\n\n\n\n\n\nFault\n0\n1\n0\n0\n0\n0\n0\n0\n1\n0\n1\n3\n4\n1\n0\n0\n\x01"},
        {51, multipleChoice, make<TAVIRO70_410>(),
         "GM\n10\n20\nD8192\n0\nStop\nRun\n\n\n\n\n\nFault\n0\n1\n0\n0\n0\n0\n0\n0\n1\n0\n1\n3\n4\n1\n50\n38\n0\n0\n5\n\x01"},
        {51, multipleChoice, make<TAVIRO30_410>(),
         "GM\n10\n20\nD8192\n0\nStop\nRun\n\n\n\n\n\nFault\n0\n1\n0\n0\n0\n0\n0\n0\n1\n0\n1\n1\n50\n38\n0\n0\n5\n\x01"},
    };
    expectRoundTrips(cases);
}

TEST_F(GraphicTextRecords, TheOlderStaticTextSendsFourFieldsAndReadsFive)
{
    open(make<ZEV90_100>());
    DGrStaticText text;
    staticText(0)(text);
    EXPECT_EQ(sent(text), "GX\n10\n20\nPump 1\n1\n\x01");
    // The upload record carries one more number between the text and the font index.
    std::unique_ptr<DBase> object = received("GX\n30\n40\nTank\n77\n1\n\x01");
    ASSERT_NE(object, nullptr);
    auto& read = static_cast<DGrStaticText&>(*object);
    EXPECT_EQ(read.GetX(), 30);
    EXPECT_EQ(read.GetY(), 40);
    EXPECT_EQ(read.text.GetCurrentText(), "Tank");
}

TEST_F(GraphicTextRecords, AnUnsupportedBackgroundTravelsAs254)
{
    open(make<ZEVQ700_100>());
    DGrStaticText text;
    text.text.SetText("A");
    EXPECT_EQ(text.bgColor.GetValue(), 3u);
    const std::string data = sent(text);
    EXPECT_EQ(data, "GX\n0\n0\nA\n1\n254\n0\n0\n\x01");
    std::unique_ptr<DBase> object = received(data);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<DGrStaticText&>(*object).bgColor.GetValue(), 254u);
}

TEST_F(GraphicTextRecords, TheResizableFontBlockSizesOnlyAResizableFont)
{
    open(make<TAVIRO70_410>());
    const int32_t resizableIndex = resizableFontIndex();
    ASSERT_GE(resizableIndex, 0);

    // A fixed font keeps its place whatever the edges say; the style byte is taken.
    std::unique_ptr<DBase> fixed = received("GX\n10\n20\nA\n1\n7\n0\n0\n59\n49\n0\n194\n0\n0\n1\n\x01");
    ASSERT_NE(fixed, nullptr);
    auto& fixedText = static_cast<DGrStaticText&>(*fixed);
    DFFont font;
    fixedText.GetFont(font);
    EXPECT_FALSE(font.IsResizable());
    EXPECT_TRUE(font.GetItalic());
    EXPECT_TRUE(font.GetUnderline());
    EXPECT_EQ(font.GetEffectValue(), 2);
    EXPECT_EQ(fixedText.GetX(), 10);

    // With the resizable font an edge before the position spoils the record.
    const std::string index = std::to_string(resizableIndex);
    ExpectRefused("GX\n10\n20\nA\n" + index + "\n7\n0\n0\n5\n49\n0\n0\n0\n0\n1\n\x01");
    std::unique_ptr<DBase> sized = received("GX\n10\n20\nA\n" + index + "\n7\n0\n0\n59\n49\n0\n0\n0\n0\n1\n\x01");
    ASSERT_NE(sized, nullptr);
    static_cast<DGrStaticText&>(*sized).GetFont(font);
    EXPECT_TRUE(font.IsResizable());
}

TEST_F(GraphicTextRecords, EmptyFieldsKeepDefaultsOrOldValues)
{
    // The digital text's later reader starts from the defaults of a new object.
    open(make<ZEVQ700_100>());
    DGrDigText text;
    text.frame.SetValue(2);
    text.textColor.SetValue(9);
    text.man.SetValue(true);
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, "DT\n\n\n\n\n\nOn\n\n\n\n\n\n\n\n\n\n\x01");
    char code[3] = {};
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(text.CheckCompile(*message));
    message->CloseChannel();
    EXPECT_EQ(text.frame.GetValue(), 1);
    EXPECT_EQ(text.textColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultTextColor()));
    EXPECT_EQ(text.bgColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultBgColor()));
    EXPECT_FALSE(text.man.GetValue());
    EXPECT_EQ(text.textOn.GetCurrentText(), "On");

    // The multiple choice's keeps what the object held.
    DGrMultipleChoice choice;
    multipleChoice(choice);
    message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, "GM\n\n\n\n\n\nGo\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x01");
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(choice.CheckCompile(*message));
    message->CloseChannel();
    EXPECT_EQ(choice.GetX(), 10);
    EXPECT_EQ(choice.io.GetAddress(), "D8192");
    EXPECT_EQ(choice.texts[0].GetCurrentText(), "Stop");
    EXPECT_EQ(choice.texts[1].GetCurrentText(), "Go");
    EXPECT_TRUE(choice.mans[1].GetValue());
    EXPECT_EQ(choice.securityLevel.GetValue(), 1u);
}

// Without these checks a reader stored numbers its fields cannot hold, and reported the
// record as read.
TEST_F(GraphicTextRecords, ReadersRefuseValuesTheirFieldsCannotHold)
{
    struct Case {
        test::ModelMaker model;
        std::string data;
    };
    const std::vector<Case> cases = {
        {make<ZEV90_100>(), "GX\n99999\n20\nA\n0\n1\n\x01"},
        {make<ZEVQ700_100>(), "GX\n10\n20\nA\n1\n70000\n0\n0\n\x01"},
        {make<TAVIRO70_410>(), "GX\n10\n20\nA\n1\n7\n0\n0\n9\n19\n0\n300\n1\n0\n1\n\x01"},
        {make<ZEVQ700_100>(), "DT\n10\n20\nM8192\n0\nOff\nOn\n1\n0\n0\n1\n3\n4\n70000\n0\n0\n\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 40));
        open(c.model);
        ExpectRefused(c.data);
    }
}

TEST_F(GraphicTextRecords, CompiledSizesCountWhatDiffersFromANewObject)
{
    // 1, the overhead 2 + 2 and 1, and what the model's defaults of a new object change
    // from the fields' own: the frame (2), the background colour (1 + 1) and the font (2).
    open(make<ZEVQ700_100>());
    const int32_t newObject = 6 + 2 + 2 + 2;
    DGrDigText text;
    EXPECT_EQ(compiledSize(text), newObject);
    // x (2 + 1), the signal (3 + 1), "On" (2 + 3), Man (2).
    text.SetX(5);
    text.io.SetText("M8192");
    text.textOn.SetText("On");
    text.man.SetValue(true);
    EXPECT_EQ(compiledSize(text), newObject + 3 + 4 + 5 + 2);
    DGrMultipleChoice choice;
    // The choice's new objects are also centred (2).
    EXPECT_EQ(compiledSize(choice), newObject + 2);
    choice.texts[5].SetText("Five");
    choice.mans[5].SetValue(true);
    EXPECT_EQ(compiledSize(choice), newObject + 2 + 7 + 2);
    // The static text: 2c + 1, two colours on a colour display, the text and 2, the overhead.
    DGrStaticText statics;
    statics.text.SetText("Pump");
    EXPECT_EQ(compiledSize(statics), 5 + 2 + 6 + 4);

    open(make<TAVIRO70_410>());
    DGrDigText later;
    // With resizable fonts the reserved length (2) and the measured size where it differs
    // from that of an object with the fields' own defaults (3).
    EXPECT_EQ(compiledSize(later), newObject + 2 + 3);
    // A function container reference where the model has dynamics.
    auto* property = new DDigProp;
    property->propertyName.SetText("TEXT_ON");
    later.GetOrCreateFunctions()->AddTail(property);
    EXPECT_EQ(compiledSize(later), newObject + 2 + 3 + 3);
    // 2c + 1, colours, text + 2, frame 1, alignment 2, resizable block 3c + 1, dynamics 2,
    // overhead.
    DGrStaticText statics70;
    statics70.text.SetText("Pump");
    EXPECT_EQ(compiledSize(statics70), 5 + 2 + 6 + 1 + 2 + 7 + 2 + 4);
    // The root sizes are fixed.
    open(make<ZEV90_100>());
    EXPECT_EQ(compiledSize(DGrStaticText()), 35);
    EXPECT_EQ(compiledSize(DGrDigText()), 30);
    EXPECT_EQ(compiledSize(DGrMultipleChoice()), 82);
}

} // namespace
} // namespace td
