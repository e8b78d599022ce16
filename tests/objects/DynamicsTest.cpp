// The dynamics of graphic objects: the property-name table and its look-ups, the checks of
// property, size and move functions, their display names, print-outs and project-file
// sections, on a TAVIRO model with the internal driver's bit and word signals.

#include "ListFixture.h"

#include "compiler/graphics/TOGrTrend.h"
#include "core/DFuncContainer.h"
#include "core/Validation.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"
#include "objects/graphics/PropertyNameTable.h"
#include "objects/ScreenFixture.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace td::test {
namespace {

// Type ids by which the table look-ups are asked; the same property name can show a different
// text, or none, for another type.
constexpr int32_t kRectangle = 55;
constexpr int32_t kTrend = 60;
constexpr int32_t kAnaNumeric = 32;
constexpr int32_t kAnaSlide = 33;
constexpr int32_t kTouchKey = 58;

// The list model with a chosen display and trend converter version.
class DynamicsModel : public DefaultModel {
public:
    // Both choices are fixed for the life of the model; another combination needs a new model,
    // which UseDisplay installs.
    DynamicsModel(bool colour, bool fullTrend) : m_colour(colour), m_fullTrend(fullTrend) {}
    bool IsColorDisplay() override { return m_colour; }
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        // Only the trend slot is replaced, because the table judges by the trend converter which
        // entries the model supports. The other slots keep the default model's converters.
        if (slot == ConverterSlot::GrTrend)
            return m_fullTrend ? CreateConverter<TOGrTrend_Q700_200>(slot) : CreateConverter<TOGrTrend>(slot);
        return DefaultModel::ProvideConverter(slot);
    }

private:
    bool m_colour;
    bool m_fullTrend;
};

class Dynamics : public ListTest {
protected:
    void UseDisplay(bool colour, bool fullTrend) { UseModel(std::make_unique<DynamicsModel>(colour, fullTrend)); }

    // The indexes for which the table gives the type a text.
    static std::vector<std::string> Offered(int32_t typeId)
    {
        // A digital property is only the means of asking; the entries offered depend on the type
        // id passed in.
        DDigProp prop;
        std::vector<std::string> texts;
        // The loop has no bound of its own: it relies on the table answering 0 past its last
        // entry.
        for (int32_t index = 0;; ++index) {
            // The text is reset for every index, so the expectation at the end proves that the
            // final call left it alone.
            std::string text = "unchanged";
            if (prop.GetPropertyDisplayName(text, typeId, index) == 0) {
                EXPECT_EQ(text, "unchanged");
                break;
            }
            // A text that came back empty marks an entry of another type or one the model does not
            // support; it still has an id, so the search goes on.
            if (!text.empty())
                texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(Dynamics, TableOffersTheEntriesOfTheTypeThatTheModelSupports)
{
    struct Case {
        bool colour;
        bool fullTrend;
        int32_t typeId;
        size_t offered;
    };
    // The two conditions work independently. For a rectangle the missing colour brings "Pattern"
    // in, 6 becoming 7, while the simpler trend takes two entries away, 7 becoming 5. For the
    // trend itself 28 - 18 leaves 10.
    const Case cases[] = {
        {false, true, kRectangle, 7},  // every entry, "Pattern" included
        {true, true, kRectangle, 6},   // "Pattern" only without colour
        {false, false, kRectangle, 5}, // colour entries ask for the six-curve trend
        {true, false, kTrend, 10},     // the 18 entries of the six-curve trend are left out
        {true, true, kTrend, 28},
    };
    for (const Case& c : cases) {
        UseDisplay(c.colour, c.fullTrend);
        EXPECT_EQ(Offered(c.typeId).size(), c.offered) << c.typeId << " colour " << c.colour;
    }
    UseDisplay(true, true);
    // The names behind the count of 6 above, in table order, which is the order in which they are
    // offered.
    const std::vector<std::string> rectangle = Offered(kRectangle);
    EXPECT_EQ(rectangle, (std::vector<std::string>{"Foreground color", "Border style", "Line width", "Filled",
                                                   "Visible", "Blink"}));
}

TEST_F(Dynamics, TableEndsAfterItsLastEntryAndGivesIdsOfOtherTypes)
{
    UseDisplay(true, true);
    DAnaProp prop;
    // The count is asserted first because the last valid index, 369, and the first invalid one,
    // 370, are used below; a new table entry changes all three.
    ASSERT_EQ(GetPropertyNameTable().size(), 370u);
    std::string text = "kept";
    // Entry 0 belongs to another type: its id comes back with an empty text.
    EXPECT_EQ(prop.GetPropertyDisplayName(text, kRectangle, 0), GetPropertyNameTable()[0].stringId);
    EXPECT_EQ(text, "");
    // The last entry belongs to the touch key, so here both id and text come back. Together the
    // three calls show the three answers: id with text, id with empty text, and 0 with the text
    // untouched.
    EXPECT_NE(prop.GetPropertyDisplayName(text, kTouchKey, 369), 0u);
    EXPECT_EQ(text, "Gain");
    text = "kept";
    EXPECT_EQ(prop.GetPropertyDisplayName(text, kTouchKey, 370), 0u);
    EXPECT_EQ(text, "kept");
}

TEST_F(Dynamics, LookUpsCompareDisplayTextsAndNamesExactly)
{
    UseDisplay(true, true);
    DDigProp prop;
    // From display text to property name. A failed search leaves the name as it was, which is why
    // it starts as "before".
    struct Find {
        std::string display;
        int32_t typeId;
        bool found;
        std::string name;
    };
    // The whole display text must match, with its second line and its capitals. The type decides
    // as well: "Border style" and "Button style" both lead to TYPE, each for its own type, and
    // "Scale color" is unknown for a rectangle.
    const Find finds[] = {
        {"Background color\nColor from color palette", kAnaNumeric, true, "BGCOL"},
        {"Scale color", kAnaSlide, true, "FGCOL"},
        {"Foreground color", kRectangle, true, "FGCOL"},
        {"Border style", kRectangle, true, "TYPE"},
        {"Button style", kTouchKey, true, "TYPE"},
        {"background color", kAnaNumeric, false, "before"},
        {"Scale color", kRectangle, false, "before"},
    };
    for (const Find& f : finds) {
        std::string name = "before";
        EXPECT_EQ(prop.FindPropertyName(f.display, name, f.typeId), f.found) << f.display;
        EXPECT_EQ(name, f.name) << f.display;
    }
    // The opposite direction, from name to display text. Here a failed search does change the
    // output: it receives the name itself, so there is always something to show.
    struct Show {
        std::string name;
        int32_t typeId;
        bool found;
        std::string text;
    };
    // TEXT0 shows why the type is needed: it reads "Text row 1" for the touch key and "Text F1"
    // for type 61.
    const Show shows[] = {
        {"BGCOL", kAnaNumeric, true, "Background color"},  // the first line of a longer string
        {"bgcol", kAnaNumeric, false, "bgcol"},
        {"TEXT0", kTouchKey, true, "Text row 1"},
        {"TEXT0", 61, true, "Text F1"},
        {"MAN1", 51, true, "Enable operator input 1"},
        {"MAN1", 40, false, "MAN1"},  // offered with the diagram object only
        {"FREE TEXT", kRectangle, false, "FREE TEXT"},
    };
    for (const Show& s : shows) {
        std::string text;
        EXPECT_EQ(prop.GetDisplayNameOfProperty(text, s.name, s.typeId), s.found) << s.name;
        EXPECT_EQ(text, s.text);
    }
    // Without colour the colour entries of a two-curve model are not offered either.
    UseDisplay(false, false);
    std::string name = "before";
    EXPECT_FALSE(prop.FindPropertyName("Background color", name, kAnaNumeric));
}

TEST_F(Dynamics, FunctionsNameTheirOwnerWhenTheirContainerHasOne)
{
    DGrRectangle rectangle;
    DFuncContainer* functions = rectangle.GetOrCreateFunctions();
    ASSERT_NE(functions, nullptr);
    // The display name is put together through the container, so the property has to be added
    // before it is asked.
    auto* prop = new DAnaProp;
    ASSERT_TRUE(functions->AddTail(prop));
    std::string owner, name;
    // The owner's part is asked from the rectangle instead of being written out, so this test does
    // not depend on its wording.
    rectangle.GetTypeDisplayName(owner);
    prop->GetTypeDisplayName(name);
    EXPECT_EQ(name, "Dynamics; Analog Property; " + owner);

    // A container made on its own has no owner, and the name then ends after the kind of function,
    // with no separator left over.
    DFuncContainer loose;
    auto* size = new DSizeFunc;
    ASSERT_TRUE(loose.AddTail(size));
    size->GetTypeDisplayName(name);
    EXPECT_EQ(name, "Dynamics; Size");
}

struct CheckCase {
    const char* what;
    // Each case gets both functions and changes the one it needs; the move flag then selects which
    // of them is checked. Code 0 goes with an empty keyword.
    std::function<void(DSizeFunc&, DMoveFunc&)> setUp;
    bool move;
    int32_t code;
    const char* field;  // keyword of the failing field
};

TEST_F(Dynamics, SizeAndMoveChecksReportTheirFirstFailureInOrder)
{
    // A move function is checked for the kind of its signals (1012), then for flat ranges (1007),
    // in the order X1, Y1, ValLow_X, ValLow_Y, and last for having a signal at all (1013). The
    // size check asks no range: minX 9 above a maxX of 0 passes.
    const CheckCase cases[] = {
        {"new size function", [](DSizeFunc&, DMoveFunc&) {}, false, 1013, "IO_Y"},
        {"size on x only", [](DSizeFunc& s, DMoveFunc&) { s.ioX.SetText(kWord); s.minX.SetValue(9); }, false, 0, ""},
        {"size bit on y", [](DSizeFunc& s, DMoveFunc&) { s.ioX.SetText(kWord); s.ioY.SetText(kBit); }, false, 1012,
         "IO_Y"},
        {"size bit on x", [](DSizeFunc& s, DMoveFunc&) { s.ioX.SetText(kBit); }, false, 1012, "IO_X"},
        {"new move function", [](DSizeFunc&, DMoveFunc&) {}, true, 1007, "X1"},
        {"move ranges but no signal",
         [](DSizeFunc&, DMoveFunc& m) {
             // All four ranges are opened so that the missing signals are the only failure left;
             // otherwise X1 would be reported first.
             m.x2.SetValue(1); m.y2.SetValue(1); m.valHighX.SetValue(1); m.valHighY.SetValue(1);
         },
         true, 1013, "IO_Y"},
        {"move x only, flat y",
         [](DSizeFunc&, DMoveFunc& m) { m.ioX.SetText(kWord); m.x2.SetValue(5); }, true, 1007, "Y1"},
        {"move flat x values",
         [](DSizeFunc&, DMoveFunc& m) { m.ioX.SetText(kWord); m.x2.SetValue(5); m.y2.SetValue(5); }, true, 1007,
         "ValLow_X"},
        {"move flat y values",
         [](DSizeFunc&, DMoveFunc& m) {
             // One more range is opened than in the case before, which moves the report on from
             // ValLow_X to ValLow_Y.
             m.ioX.SetText(kWord); m.x2.SetValue(5); m.y2.SetValue(5); m.valHighX.SetValue(5);
         },
         true, 1007, "ValLow_Y"},
        {"move bit on y before the ranges",
         [](DSizeFunc&, DMoveFunc& m) { m.ioX.SetText(kWord); m.ioY.SetText(kBit); }, true, 1012, "IO_Y"},
        {"complete move",
         [](DSizeFunc&, DMoveFunc& m) {
             // One signal is enough: IO_X stays empty and the function is still complete, but the
             // x ranges must be open all the same.
             m.ioY.SetText(kWord); m.x2.SetValue(5); m.y2.SetValue(5); m.valHighX.SetValue(5); m.valHighY.SetValue(9);
         },
         true, 0, ""},
    };
    for (const CheckCase& c : cases) {
        // New functions for each case, so no setting carries over into the next.
        DSizeFunc size;
        DMoveFunc move;
        c.setUp(size, move);
        // Starts as null and has to stay null when the check passes; the keyword is then compared
        // as an empty string.
        DDataField* failing = nullptr;
        const int32_t code = c.move ? move.GetCheckCode(&failing) : size.GetCheckCode(&failing);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_STREQ(failing ? failing->GetKeyword() : "", c.field) << c.what;
        // The cast gives both branches the type DBase, so the reference binds to the function
        // itself and Check runs on the object set up above.
        DBase& function = c.move ? static_cast<DBase&>(move) : size;
        EXPECT_EQ(function.Check(&function), c.code == 0) << c.what;
        // Check leaves its code behind for the caller, and a successful check must set it to 0, or
        // the failure of an earlier case would still be seen.
        EXPECT_EQ(GetLastValidationCode(), c.code == 0 ? 0 : c.code) << c.what;
    }
}

TEST_F(Dynamics, PropertyChecksWantASignalOfTheirKind)
{
    struct Case {
        bool analog;
        const char* io;
        int32_t code;
    };
    // No signal and a signal of the wrong kind give the same code: 1010 for a digital property,
    // which wants a bit, and 1012 for an analog one, which wants a word.
    const Case cases[] = {
        {false, "", 1010}, {false, kWord, 1010}, {false, kBit, 0},
        {true, "", 1012},  {true, kBit, 1012},   {true, kWord, 0},
    };
    for (const Case& c : cases) {
        DDigProp digital;
        DAnaProp analog;
        DProp& prop = c.analog ? static_cast<DProp&>(analog) : digital;
        prop.io.SetText(c.io);
        // Starts at an unrelated field on purpose: a check that passes must reset it to null, and
        // one that fails must point it at the signal.
        DDataField* failing = &prop.length;
        const int32_t code = c.analog ? analog.GetCheckCode(&failing) : digital.GetCheckCode(&failing);
        EXPECT_EQ(code, c.code) << c.io;
        EXPECT_EQ(failing, c.code ? static_cast<DDataField*>(&prop.io) : nullptr);
        EXPECT_EQ(prop.Check(&prop), c.code == 0);
    }
}

TEST_F(Dynamics, PropertySignalsTakeArraysAndStringsThatPlainSignalsRefuse)
{
    DAnaProp prop;
    prop.io.SetText(kWord);
    // The plain signal gets the same address, so a different answer can only come from the
    // property's own kind of signal field.
    DIOValue plain;
    plain.SetText(kWord);
    for (const uint32_t datatype : {0x10000u, 0x20000u}) {
        EXPECT_TRUE(prop.io.IsDatatypeSupported(datatype)) << datatype;
        EXPECT_FALSE(plain.IsDatatypeSupported(datatype)) << datatype;
    }
    for (const uint32_t datatype : {0x40000u, 0x80000u, 0x100000u})
        EXPECT_FALSE(prop.io.IsDatatypeSupported(datatype)) << datatype;
}

TEST_F(Dynamics, MoveFunctionFixesTheSizeOriginAtTheUpperLeft)
{
    DSizeFunc size;
    // Starts from another corner, so the change to UpperLeft is visible. Taking the move function
    // away again does not bring LowerRight back.
    size.origin.SetValue(DSizeFunc::LowerRight);
    size.SetMoveFuncPresent(true);
    EXPECT_EQ(size.origin.GetValue(), DSizeFunc::UpperLeft);
    size.SetMoveFuncPresent(false);
    EXPECT_EQ(size.origin.GetValue(), DSizeFunc::UpperLeft);
    EXPECT_FALSE(size.IsMoveFuncPresent());
    size.SetMoveFuncPresent(true);
    // The flag belongs to the place where the function is used, not to its data: it is not copied,
    // and two functions that differ only in it count as equal.
    DSizeFunc copy;
    copy.CopyFrom(size);
    EXPECT_FALSE(copy.IsMoveFuncPresent());
    EXPECT_TRUE(copy.IsEqualTo(size));
}

// The key lines of a section, without the base fields.
std::vector<std::string> OwnKeys(const std::string& text, const std::string& section)
{
    std::vector<std::string> keys;
    std::istringstream lines(text);
    // Turned on or off by each section line, so keys of a nested or following section are not
    // credited to the wanted one.
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos)
            continue;
        line = line.substr(start);
        if (line.front() == '[') {
            // Any number of opening brackets is skipped: in "[[SizeFunc]]" the name starts at 2
            // and the first closing bracket is at 10, which gives the 8 characters of SizeFunc.
            const size_t open = line.find_first_not_of('[');
            inside = line.substr(open, line.find(']') - open) == section;
            continue;
        }
        // Base fields and the name lines of signals aside.
        const std::string key = line.substr(0, line.find('='));
        // The size test comes first because size() - 5 would wrap around for a shorter key.
        // "IO_X_Name" is dropped this way, while "PropertyName" stays, having no underscore.
        const bool nameLine = key.size() > 5 && key.compare(key.size() - 5, 5, "_Name") == 0;
        if (inside && !nameLine && key != "CreateTime" && key != "ModTime" && key != "Doc" && key != "ObjectId")
            keys.push_back(key);
    }
    return keys;
}

TEST_F(Dynamics, EachFunctionKindWritesExactlyItsFieldsAndReadsBackEqual)
{
    DGrRectangle rectangle;
    DFuncContainer* functions = rectangle.GetOrCreateFunctions();
    auto* digital = new DDigProp;
    digital->propertyName.SetText("SHOW");
    digital->io.SetText(kBit);
    digital->offValue.SetText("0");
    digital->onValue.SetText("1");
    // A value that must get lost: it is absent from the written keys and reads back as 0 below.
    digital->length.SetValue(7);  // not stored by a digital property
    auto* analog = new DAnaProp;
    analog->propertyName.SetText("FGCOL");
    analog->io.SetText(kWord);
    analog->length.SetValue(4);
    auto* size = new DSizeFunc;
    size->ioX.SetText(kWord);
    size->maxX.SetValue(80);
    size->origin.SetValue(DSizeFunc::UpperRight);
    auto* move = new DMoveFunc;
    move->ioY.SetText(kWord);
    move->y2.SetValue(200);
    move->valHighY.SetValue(1000);
    // The order of adding is kept in the file and on reading, so the digital property is the first
    // function again when it is fetched below.
    for (DBase* function : std::initializer_list<DBase*>{digital, analog, size, move})
        ASSERT_TRUE(functions->AddTail(function));

    const std::string text = ExportOf(rectangle);
    // The lists are compared with their order, so a field that is added, left out or moved within
    // a section fails here.
    EXPECT_EQ(OwnKeys(text, "DigitalProperty"), (std::vector<std::string>{"PropertyName", "IO", "OffValue", "OnValue"}));
    EXPECT_EQ(OwnKeys(text, "AnalogProperty"), (std::vector<std::string>{"PropertyName", "IO", "Length"}));
    EXPECT_EQ(OwnKeys(text, "SizeFunc"),
              (std::vector<std::string>{"IO_X", "IO_Y", "MinX", "MinY", "MaxX", "MaxY", "ValLow_X", "ValHigh_X",
                                        "ValLow_Y", "ValHigh_Y", "Origin"}));
    EXPECT_EQ(OwnKeys(text, "MoveFunc"),
              (std::vector<std::string>{"IO_X", "IO_Y", "X1", "Y1", "X2", "Y2", "ValLow_X", "ValHigh_X", "ValLow_Y",
                                        "ValHigh_Y"}));
    EXPECT_NE(text.find("Origin=UpperRight"), std::string::npos);

    DGrRectangle reopened;
    ImportInto(reopened, text);
    ASSERT_NE(reopened.GetFunctions(), nullptr);
    EXPECT_EQ(reopened.GetFunctions()->GetCount(), 4);
    // Equality holds although the stored length was 7 and the one read is 0, so a digital property
    // does not compare its length.
    EXPECT_TRUE(reopened.IsEqualTo(rectangle));
    // Writing the object that was read must give the same text again, which also catches
    // differences that IsEqualTo ignores.
    EXPECT_EQ(ExportOf(reopened), text);
    DContainer::Position at;
    // The cast checks that the section was read back as its own class, and the null test guards
    // the use of the pointer after it.
    auto* readDigital = dynamic_cast<DDigProp*>(reopened.GetFunctions()->GetFirst(at));
    ASSERT_NE(readDigital, nullptr);
    EXPECT_EQ(readDigital->length.GetValue(), 0u);

    DGrRectangle pasted;
    // The archive is a separate path from the project-file text and needs its own comparison.
    CopyThroughArchive(rectangle, pasted);
    EXPECT_TRUE(pasted.IsEqualTo(rectangle));
}

TEST_F(Dynamics, PrintOutsInBothLayouts)
{
    // A fresh function shows the defaults: two empty signals, eight zeros and the origin
    // LowerLeft, all on one table line.
    DSizeFunc size;
    TableCanvas table;
    NoLayout layout;
    ASSERT_TRUE(size.PrintBody(table, layout, PrintRange()));
    EXPECT_EQ(table.lines, (std::vector<std::string>{"SIZE\t , ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,LowerLeft\t\t"}));

    DMoveFunc move;
    move.ioX.SetText(kWord);
    // The 12 must land in the fifth place, after both signals, X1 and Y1; the single changed value
    // shows that the columns are not mixed up.
    move.x2.SetValue(12);
    TableCanvas moveTable;
    ASSERT_TRUE(move.PrintBody(moveTable, layout, PrintRange()));
    EXPECT_EQ(moveTable.lines, (std::vector<std::string>{"MOVE\tD8192 , ,0 ,0 ,12 ,0 ,0 ,0 ,0 ,0\t\t"}));

    DDigProp digital;
    digital.propertyName.SetText("SHOW");
    digital.io.SetText(kBit);
    digital.offValue.SetText("0");
    digital.onValue.SetText("1");
    const std::vector<std::string> lines = PrintedLines(digital);
    // Asserted before the lines are indexed, so a print-out that is too short fails the test
    // instead of reading past the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "---");
    EXPECT_EQ(lines[1], "DIGITAL PROPERTY");
    EXPECT_EQ(lines.size(), 7u);

    // A page that refuses the third line stops the detailed print-out there.
    PrintCanvas short_;
    // The false result has to reach the caller, and the lines printed before the stop remain on
    // the page.
    short_.accepted = 3;
    EXPECT_FALSE(size.PrintBody(short_, layout, PrintRange()));
    EXPECT_EQ(short_.lines.size(), 3u);
}

} // namespace
} // namespace td::test
