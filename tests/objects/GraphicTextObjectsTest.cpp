// The text objects of graphic blocks (static, digital, ASCII, multiple-choice and message
// texts) as objects: without their converters, their key lines and copies, the static
// text's series and both print layouts.

#include "ListFixture.h"
#include "ScreenFixture.h"

#include "compiler/graphics/TOGrStaticText.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistry.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "platform/UserPrompt.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// One default object of each text class the tests cover. A class missing here escapes the
// converter test below.
std::vector<std::unique_ptr<DGrDynText>> everyClass()
{
    std::vector<std::unique_ptr<DGrDynText>> objects;
    objects.push_back(std::make_unique<DGrStaticText>());
    objects.push_back(std::make_unique<DGrDigText>());
    objects.push_back(std::make_unique<DGrAscii>());
    objects.push_back(std::make_unique<DGrMultipleChoice>());
    objects.push_back(std::make_unique<DGrLibText>());
    return objects;
}

// Collects the fields by asking the enumerator for 0, 1, 2 and so on until it returns false. The
// result holds plain pointers, so use it while the object lives.
std::vector<DDataField*> ownFields(DBase& object)
{
    std::vector<DDataField*> fields;
    FieldEnumerator enumerator = object.GetFieldEnumerator(0);
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n)
        fields.push_back(ref.field);
    return fields;
}

TEST(GraphicTextObjects, WithoutTheirConvertersNothingIsSupportedAndNoValueAccepted)
{
    // The types must be registered before the factory lookup in the loop, which asserts that a
    // factory is found.
    RegisterGraphicTypes();
    Screen screen(240, 128);
    for (const auto& object : everyClass()) {
        const std::string keyword = object->GetKeyword();
        EXPECT_FALSE(object->IsSupportedByTerminal()) << keyword;
        EXPECT_FALSE(object->Check(nullptr)) << keyword;
        ObjectFactory factory = TypeRegistry::GetFactory(object->GetTypeId());
        ASSERT_NE(factory, nullptr) << keyword;
        // The factory returns a raw pointer; wrapping it at once frees the object after its type
        // has been compared.
        EXPECT_EQ(std::unique_ptr<DBase>(factory())->GetTypeId(), object->GetTypeId());
        for (DDataField* field : ownFields(*object)) {
            // The two expectations below are not made for the security level.
            if (field->IsFieldKind(FieldKind::SecurityLevel))
                continue;
            const std::string name = keyword + "." + field->GetKeyword();
            EXPECT_FALSE(field->IsSupported()) << name;
            EXPECT_FALSE(field->IsValidText("1")) << name;
        }
    }
    // Without a limit a static text counts all its characters.
    DGrStaticText text;
    // The maximum length of 0 below means that no limit is known, not that no text fits: all 100
    // characters count.
    text.text.SetText(std::string(100, 'x'));
    EXPECT_EQ(text.GetCharCount(), 100);
    EXPECT_EQ(text.text.GetMaxLength(), 0u);
    EXPECT_TRUE(text.IsBackgroundObject());
}

class GraphicTexts : public ListTest {
protected:
    void SetUp() override
    {
        // The base class prepares the fixture first; the types and the model with the converters
        // for these texts come on top.
        ListTest::SetUp();
        RegisterGraphicTypes();
        UseModel(std::make_unique<TAVIRO70_410>());
    }
};

// The keys of a section from the first of the class's own fields on.
std::vector<std::string> keysFrom(const std::string& section, const std::string& first)
{
    std::vector<std::string> keys;
    // The newline in front and the equals sign behind make this match a whole key, so looking for
    // IO does not stop at IO_Name.
    size_t at = section.find("\n" + first + "=");
    while (at != std::string::npos && at + 1 < section.size()) {
        const size_t end = section.find('=', at + 1);
        if (end == std::string::npos)
            break;
        // Here at is the newline before the key and end its equals sign. For a newline followed by
        // IO=M1, at is 0 and end is 3, so two characters are taken from position 1.
        keys.push_back(section.substr(at + 1, end - at - 1));
        // Searching from the equals sign skips the value, so a further equals sign in the value is
        // not taken for a key's end. The newline closing the section ends the loop, as nothing
        // follows it.
        at = section.find('\n', end);
    }
    return keys;
}

TEST_F(GraphicTexts, SectionsCarryTheOwnFieldsInOrderAndReadBackEqual)
{
    DGrDigText digital(10, 20);
    digital.io.SetText(kBit);
    digital.textOff.SetText("Off");
    digital.textOn.SetText("On");
    digital.man.SetValue(true);
    digital.frame.SetValue(2);
    const std::string digitalText = ExportOf(digital);
    // The order is compared as well as the names, so a field moved within the class fails here.
    EXPECT_EQ(keysFrom(digitalText, "IO"), std::vector<std::string>({"IO", "IO_Name", "TextOff", "TextOn", "Man", "Frame", "Adjust",
                                                                     "TextColor", "BgColor", "SecurityLevel"}));

    DGrMultipleChoice choice(1, 2);
    choice.io.SetText(kWord);
    // Just one text and one flag are set, at different indexes, yet the section is expected to
    // carry all eight pairs.
    choice.texts[2].SetText("two");
    choice.mans[7].SetValue(true);
    std::vector<std::string> expected = {"IO", "IO_Name", "Adjust", "Frame", "TextColor", "BgColor", "SecurityLevel"};
    // Text and flag alternate by index after the shared fields: Text_0, Man_0, Text_1 and so on.
    for (int n = 0; n < 8; ++n) {
        expected.push_back("Text_" + std::to_string(n));
        expected.push_back("Man_" + std::to_string(n));
    }
    EXPECT_EQ(keysFrom(ExportOf(choice), "IO"), expected);

    DGrStaticText text(3, 4);
    text.text.SetText("Pump");
    text.adjust.SetValue(1);
    DGrAscii ascii(5, 6);
    ascii.io.SetText(kWord);
    ascii.positions.SetValue(12);
    DGrLibText message(7, 8);
    message.io.SetText(kWord);
    message.no.SetValue(3);
    message.endIndex.SetValue(9);
    // Each object goes by three routes: exported and imported as key lines, through the archive,
    // and by CopyFrom. Each route fills its own new object, so a value lost on one cannot be made
    // good by another.
    for (DBase* object : std::vector<DBase*>{&digital, &choice, &text, &ascii, &message}) {
        SCOPED_TRACE(object->GetKeyword());
        std::unique_ptr<DBase> imported = object->CreateNew();
        ImportInto(*imported, ExportOf(*object));
        EXPECT_TRUE(imported->IsEqualTo(*object));
        std::unique_ptr<DBase> archived = object->CreateNew();
        CopyThroughArchive(*object, *archived);
        EXPECT_TRUE(archived->IsEqualTo(*object));
        std::unique_ptr<DBase> copied = object->CreateNew();
        copied->CopyFrom(*object);
        EXPECT_TRUE(copied->IsEqualTo(*object));
    }
}

// A model whose display is 240 x 128 pixels, whose text objects measure 30 x 16 and whose
// memory the test sets.
class SeriesTerminal : public ScreenTerminal {
public:
    SeriesTerminal() : ScreenTerminal(240, 128) {}
    // Supplies the converter for static texts, the one class the series test creates.
    TObject* GetTOGrStaticText() override { return CreateConverter<TOGrStaticText_Q700_610>(ConverterSlot::GrStaticText); }
    int32_t GetProjectMemorySize() override { return memory; }
    // Starts at 1048576 so that the memory question does not come up until the test sets this to
    // 0.
    int32_t memory = 1 << 20;
};

TEST(GraphicTextSeries, StaticTextsContinueTheirTrailingNumbersAndStayOnTheDisplay)
{
    ProjectWithTerminal project(std::make_unique<SeriesTerminal>());
    // Builds the two neighbours, asks the second for the next object and hands back the result,
    // which is null when the series cannot go on.
    const auto series = [](const std::string& a, int32_t ax, int32_t ay, const std::string& b, int32_t bx, int32_t by,
                           int32_t& clamped) {
        DGrStaticText first(ax, ay);
        first.text.SetText(a);
        DGrStaticText second(bx, by);
        second.text.SetText(b);
        // Starts at 7 so that the 0 expected after the call proves that the call wrote it. The
        // same holds for the 5 in clamped below.
        int32_t emptyIO = 7;
        std::unique_ptr<DGrObject> next = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
        EXPECT_EQ(emptyIO, 0);
        // Ownership moves from the base pointer to the derived one; a null result stays null, so
        // callers can test for it.
        return std::unique_ptr<DGrStaticText>(static_cast<DGrStaticText*>(next.release()));
    };
    int32_t clamped = 5;
    auto next = series("Pump 1", 10, 40, "Pump 3", 30, 40, clamped);
    ASSERT_NE(next, nullptr);
    // Number and position go on by the difference of the two neighbours: 1 and 3 give 5, and x 10
    // and 30 give 50. The y values are equal and stay.
    EXPECT_EQ(next->text.GetCurrentText(), "Pump 5");
    EXPECT_EQ(next->GetX(), 50);
    EXPECT_EQ(next->GetY(), 40);
    EXPECT_EQ(clamped, 0);
    struct Case {
        std::string first, second, next;
    };
    // A minus sign directly before the digits belongs to the number, so -2 and -1 give 0. Leading
    // zeros are lost: 07 and 08 give 9. Texts without a number repeat, and a text may consist of
    // its number alone.
    for (const Case& c : {Case {"Pump-2", "Pump-1", "Pump0"}, Case {"V07", "V08", "V9"}, Case {"Tank", "Tank", "Tank"},
                          Case {"7", "9", "11"}}) {
        next = series(c.first, 0, 0, c.second, 0, 0, clamped);
        ASSERT_NE(next, nullptr) << c.first;
        EXPECT_EQ(next->text.GetCurrentText(), c.next);
    }
    // The texts before the numbers differ, so there is no series to continue.
    EXPECT_EQ(series("A1", 0, 0, "B2", 0, 0, clamped), nullptr);
    // A number beyond 64 bits, or a next number beyond them, gives no object.
    EXPECT_EQ(series("P1", 0, 0, "P99999999999999999999", 0, 0, clamped), nullptr);
    // Both numbers fit into 64 bits, but their difference, 18446744073709551614, does not fit a
    // signed value, and neither does the next number.
    EXPECT_EQ(series("P-9223372036854775807", 0, 0, "P9223372036854775807", 0, 0, clamped), nullptr);
    // The step is 4611686018427387902, so the next number is 9223372036854775805, two below the
    // largest signed 64-bit value.
    EXPECT_NE(series("P1", 0, 0, "P4611686018427387903", 0, 0, clamped), nullptr);

    // Each display edge: the object is 30 x 16 on 240 x 128.
    struct Edge {
        int32_t ax, ay, bx, by, x, y;
    };
    // Unclamped, the four cases would reach x -10, x 250, y -10 wait
    for (const Edge& e : {Edge {20, 50, 5, 50, 0, 50}, Edge {150, 50, 200, 50, 209, 50}, Edge {50, 20, 50, 5, 50, 0},
                          Edge {50, 80, 50, 110, 50, 111}}) {
        // Equal texts without numbers keep the text constant, so the case is about the position
        // alone.
        next = series("A", e.ax, e.ay, "A", e.bx, e.by, clamped);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(clamped, 1);
        EXPECT_EQ(next->GetX(), e.x);
        EXPECT_EQ(next->GetY(), e.y);
    }

    // The user refuses the memory the copy needs.
    static_cast<SeriesTerminal*>(project.GetTerminal())->memory = 0;
    // The scope puts the scripted prompt in place of the real one, and the No must be queued
    // before the call that asks.
    ScriptedUserPrompt prompt;
    UserPromptScope scope(prompt);
    prompt.Script(UserPrompt::Answer::No);
    DGrStaticText first(0, 0);
    first.text.SetText("A1");
    // The size is computed before it is read. It has to be above 0, or a memory of 0 would be
    // enough and no question would come.
    first.ComputeSize();
    ASSERT_GT(first.GetSize(), 0);
    DGrStaticText second(10, 0);
    second.text.SetText("A2");
    int32_t emptyIO = 0;
    EXPECT_EQ(second.CreateSeriesObject(&first, &second, emptyIO, clamped), nullptr);
    // One question asked shows that the null came from the refusal and not from a text that cannot
    // be continued.
    EXPECT_EQ(prompt.Asked().size(), 1u);
}

TEST_F(GraphicTexts, PrintOutsInBothLayouts)
{
    NoLayout layout;
    PrintRange range;
    DGrDigText digital(1, 2);
    digital.textOff.SetText("OFF");
    digital.textOn.SetText("ON");
    digital.man.SetValue(true);
    TableCanvas row;
    ASSERT_TRUE(digital.PrintBody(row, layout, range));
    // In the row both texts are padded on the left to eight characters, and the off text comes
    // first; the page below prints the on text first.
    EXPECT_EQ(row.lines, std::vector<std::string>({"DIGITAL TEXT\t[  1,  2]\t\t0[     OFF] 1[      ON] MAN\t"}));
    PrintCanvas page;
    ASSERT_TRUE(digital.PrintBody(page, layout, range));
    const std::vector<std::string> tail(page.lines.end() - 7, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Text 1\t: ON", "Text 0\t: OFF", "Font size\t: 6x8", "Maneuverable\t: YES",
                                              "\tFrame\t: Raised", "Adjustment\t: Left", "Securitylevel\t: 0"}));

    DGrMultipleChoice choice(3, 4);
    choice.texts[0].SetText("Stop");
    choice.mans[0].SetValue(true);
    TableCanvas choiceRows;
    ASSERT_TRUE(choice.PrintBody(choiceRows, layout, range));
    // One line for the object and one for each of the eight choices.
    ASSERT_EQ(choiceRows.lines.size(), 9u);
    EXPECT_EQ(choiceRows.lines[0], "MULTIPLE CHOICE\t[  3,  4]\t\t\t");
    EXPECT_EQ(choiceRows.lines[1], "   \t\t\t\t0\tStop\tMAN\t\t\t");
    // A choice without a text keeps its row in the table, unlike on the page.
    EXPECT_EQ(choiceRows.lines[2], "   \t\t\t\t1\t\t\t\t\t");
    PrintCanvas choicePage;
    ASSERT_TRUE(choice.PrintBody(choicePage, layout, range));
    // Joins the lines so that one search can show that the font size directly follows text 0, with
    // nothing printed for the seven empty choices.
    const std::string all = [&] {
        std::string text;
        for (const std::string& line : choicePage.lines)
            text += line + "\n";
        return text;
    }();
    // A choice without a text prints no line.
    EXPECT_NE(all.find("Text 0\t: Stop\t\tManeuverable\nFont size"), std::string::npos) << all;

    DGrAscii ascii(5, 6);
    ascii.positions.SetValue(12);
    TableCanvas asciiRow;
    ASSERT_TRUE(ascii.PrintBody(asciiRow, layout, range));
    EXPECT_EQ(asciiRow.lines, std::vector<std::string>({"ASCII\t[  5,  6]\t\t\t"}));
    PrintCanvas asciiPage;
    ASSERT_TRUE(ascii.PrintBody(asciiPage, layout, range));
    // The number of positions appears on the page but not in the table row above.
    EXPECT_NE(std::find(asciiPage.lines.begin(), asciiPage.lines.end(), "Positions\t: 12"), asciiPage.lines.end());

    DGrLibText message(7, 8);
    message.no.SetValue(3);
    TableCanvas messageRow;
    ASSERT_TRUE(message.PrintBody(messageRow, layout, range));
    EXPECT_EQ(messageRow.lines, std::vector<std::string>({"MESSAGE\t[  7,  8]\t\t\t3"}));

    DGrStaticText text(9, 9);
    text.text.SetText("Pump");
    PrintCanvas textPage;
    ASSERT_TRUE(text.PrintBody(textPage, layout, range));
    // The print succeeds without writing a line, which is why the static text is left out of the
    // refusal loop below.
    EXPECT_TRUE(textPage.lines.empty());

    // A refused line ends the print.
    for (DBase* object : std::vector<DBase*>{&digital, &choice, &ascii, &message}) {
        PrintCanvas refusing;
        // The page takes two lines and refuses the third. The table canvas below must refuse its
        // first line, because three of these objects print a single row.
        refusing.accepted = 2;
        EXPECT_FALSE(object->PrintBody(refusing, layout, range)) << object->GetKeyword();
        TableCanvas refusingRow;
        refusingRow.accepted = 0;
        EXPECT_FALSE(object->PrintBody(refusingRow, layout, range)) << object->GetKeyword();
    }
}

} // namespace
} // namespace td::test
