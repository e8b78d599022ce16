// The analog numeric and its converter on a model of each version: the defaults of a new
// object, the positions and decimals against the display's character columns, the real
// checks, the whole-object order, the colours only on colour displays, the character count
// and both print layouts.

#include "compiler/graphics/TOGrAnaNumeric.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "support/InternDriverProject.h"
#include "support/ProjectWithTerminal.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::exportOf;
using test::TableCanvas;

// A Q700 terminal whose display has the given number of character columns.
class NarrowQ700 : public ZEVQ700_100 {
public:
    // Only the column count varies; rows, pixel size and colours stay fixed, so a limit that
    // differs between two of these terminals comes from the columns alone.
    explicit NarrowQ700(int32_t columns)
        : m_display(TDisplay::Layout {.characterColumns = columns, .characterRows = 8, .width = 320, .height = 240,
                                      .colorCount = 16})
    {
    }
    // The returned display is a member of the terminal, so the pointer is valid only as long as
    // the terminal lives and must not be deleted.
    TDisplay* GetDisplay() override { return &m_display; }

private:
    TDisplay m_display;
};

TOGrAnaNumeric& anaNumericConverter()
{
    // Looked up again on each call, because the tests put different projects and terminals in
    // place between calls; don't keep the reference across them.
    auto* family = GetFamilyConverter<TOGrAnaNumeric>(DGrAnaNumeric::kTypeId);
    EXPECT_NE(family, nullptr);
    return *family;
}

class AnaNumericChecks : public test::ProjectTest {
protected:
    // The base set-up runs first. Types are registered here once per test, ahead of every
    // converter lookup by type id.
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
};

TEST_F(AnaNumericChecks, NewObjectsTakeTheDefaultsOfTheirVersion)
{
    // A factory instead of a finished terminal: the project takes ownership of the model it is
    // given, so each case has to build its own.
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        int32_t frame;
    };
    const Case cases[] = {{[] { return std::make_unique<ZEV90_100>(); }, 0},
                          {[] { return std::make_unique<ZEVQ700_100>(); }, 1},
                          {[] { return std::make_unique<ZEVQ300_100>(); }, 0}};
    for (const Case& c : cases) {
        // The project must exist before the number is constructed, since the constructor takes its
        // defaults from the current terminal. It goes at the end of each pass, before the next
        // model is installed.
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaNumeric number;
        EXPECT_EQ(number.positions.GetValue(), 5u);
        EXPECT_EQ(number.decimals.GetValue(), 0u);
        // The default limits are the range of a signed 16-bit integer.
        EXPECT_EQ(number.minValue.GetValue(), -32768.0);
        EXPECT_EQ(number.maxValue.GetValue(), 32767.0);
        EXPECT_EQ(number.offset.GetValue(), 0.0);
        EXPECT_EQ(number.gain.GetValue(), 1.0);
        EXPECT_EQ(number.adjust.GetValue(), 1);
        EXPECT_FALSE(number.man.GetValue());
        EXPECT_FALSE(number.zeroFill.GetValue());
        EXPECT_EQ(number.frame.GetValue(), c.frame);
    }
    // The colour defaults are compared on this model alone; the other two models of the table do
    // not support the colour fields.
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaNumeric number;
    EXPECT_EQ(number.textColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultTextColor()));
    EXPECT_EQ(number.bgColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultBgColor()));
    DFFont font;
    number.GetFont(font);
    EXPECT_EQ(font.GetSizeText(), "6x8");
}

// Positions and decimals are limited by the display's character columns, at most 20.
TEST_F(AnaNumericChecks, PositionsAndDecimalsFollowTheDisplaysColumns)
{
    struct Case {
        int32_t columns;
        uint32_t most;
    };
    // The limit is the smaller of 20 and the column count: 40 columns give 20, while 16 and 12
    // columns give 16 and 12.
    for (const Case& c : {Case {40, 20}, Case {16, 16}, Case {12, 12}}) {
        SCOPED_TRACE(c.columns);
        test::ProjectWithTerminal project(std::make_unique<NarrowQ700>(c.columns));
        DGrAnaNumeric number;
        EXPECT_TRUE(number.positions.IsInRange(c.most));
        EXPECT_FALSE(number.positions.IsInRange(c.most + 1));
        EXPECT_TRUE(number.decimals.IsInRange(c.most));
        EXPECT_FALSE(number.decimals.IsInRange(c.most + 1));
        // SetValue stores the out-of-range number as it is, which lets the converter see it. One
        // past the upper limit gives 1004, for positions and decimals alike.
        number.positions.SetValue(c.most + 1);
        EXPECT_EQ(anaNumericConverter().CheckPositions(number.positions), 1004);
        number.decimals.SetValue(c.most + 1);
        EXPECT_EQ(anaNumericConverter().CheckDecimals(number.decimals), 1004);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaNumeric number;
    // Zero separates the two fields: it is refused for positions with 1003 but is a valid number
    // of decimals.
    EXPECT_FALSE(number.positions.IsInRange(0));
    number.positions.SetValue(0);
    EXPECT_EQ(anaNumericConverter().CheckPositions(number.positions), 1003);
    EXPECT_TRUE(number.decimals.IsInRange(0));
    // Positions still hold the refused 0 here, yet the count is 1: a number takes up at least one
    // character. With 8 positions the count is simply 8.
    EXPECT_EQ(number.GetCharCount(), 1);
    number.positions.SetValue(8);
    EXPECT_EQ(number.GetCharCount(), 8);
}

TEST_F(AnaNumericChecks, TheRealsAndTheRangeAreCheckedInOrder)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    DGrAnaNumeric number;
    // Gain excludes exactly zero, whereas offset accepts zero but not a tiny non-zero value: 1e-38
    // lies below the smallest normal 32-bit float, about 1.18e-38.
    EXPECT_FALSE(number.gain.IsInRange(0.0));
    EXPECT_TRUE(number.offset.IsInRange(0.0));
    EXPECT_FALSE(number.offset.IsInRange(1e-38));
    number.gain.SetValue(0.0);
    EXPECT_EQ(anaNumericConverter().CheckGain(number.gain), 1003);
    number.offset.SetValue(1e-38);
    EXPECT_EQ(anaNumericConverter().CheckOffset(number.offset), 1041);
    // 4e38 exceeds the largest 32-bit float, about 3.4e38, and gets its own code, 1042, distinct
    // from the 1041 for too small a value.
    number.minValue.SetValue(4e38);
    EXPECT_EQ(anaNumericConverter().CheckMinValue(number.minValue), 1042);

    struct Case {
        const char* name;
        std::function<void(DGrAnaNumeric&)> change;
        int32_t code;
        // A function rather than a pointer, because the object is created anew for each case and
        // the expected field has to be found inside that object. It is null where no field should
        // fail.
        std::function<DDataField*(DGrAnaNumeric&)> field;
    };
    const Case cases[] = {
        {"valid", [](DGrAnaNumeric&) {}, 0, nullptr},
        {"bit signal", [](DGrAnaNumeric& n) { n.io.SetText("M8192"); }, 1012,
         [](DGrAnaNumeric& n) -> DDataField* { return &n.io; }},
        {"offset before gain",
         [](DGrAnaNumeric& n) {
             // Both fields are bad at once. Getting 1041 and the offset, not 1003 and the gain,
             // shows that the offset is checked first and that the check stops at the first
             // failure.
             n.offset.SetValue(1e-38);
             n.gain.SetValue(0);
         },
         1041, [](DGrAnaNumeric& n) -> DDataField* { return &n.offset; }},
        {"gain", [](DGrAnaNumeric& n) { n.gain.SetValue(0); }, 1003,
         [](DGrAnaNumeric& n) -> DDataField* { return &n.gain; }},
        {"equal limits",
         [](DGrAnaNumeric& n) {
             // Limits of 7 and 7 pass; only a minimum above the maximum is an error.
             n.minValue.SetValue(7);
             n.maxValue.SetValue(7);
         },
         0, nullptr},
        {"inverted limits",
         [](DGrAnaNumeric& n) {
             // With 10 above 5 the pair is wrong as a whole, and the minimum is the field
             // reported.
             n.minValue.SetValue(10);
             n.maxValue.SetValue(5);
         },
         1006, [](DGrAnaNumeric& n) -> DDataField* { return &n.minValue; }},
        {"colour", [](DGrAnaNumeric& n) { n.textColor.SetValue(300); }, 1034,
         [](DGrAnaNumeric& n) -> DDataField* { return &n.textColor; }},
        // Positions are checked only by their own field.
        {"positions", [](DGrAnaNumeric& n) { n.positions.SetValue(99); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrAnaNumeric value;
        // A valid word address goes in before the change, so the case's own change is the only
        // thing that can fail. The bit signal case overwrites it.
        value.io.SetText("D8192");
        c.change(value);
        // Starts as null and must still be null after a successful check, which the comparison
        // below relies on.
        DDataField* failing = nullptr;
        EXPECT_EQ(anaNumericConverter().CheckAll(value, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(value) : nullptr);
    }
    // The object check passes through the converter's.
    DGrAnaNumeric connected;
    // The address stays the same for both checks, so the zero gain alone turns the result from
    // true to false.
    connected.io.SetText("D8192");
    EXPECT_TRUE(connected.Check(nullptr));
    connected.gain.SetValue(0);
    EXPECT_FALSE(connected.Check(nullptr));
}

TEST_F(AnaNumericChecks, ColoursExistOnlyOnColourDisplays)
{
    {
        // The block ends this project's life before the loop below installs its own.
        test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
        DGrAnaNumeric number;
        EXPECT_TRUE(number.textColor.IsSupported());
        EXPECT_NE(exportOf(number).find("TextColor="), std::string::npos);
    }
    // Each lambda has its own type, so both are wrapped in the same std::function type to let the
    // braced list deduce one element type.
    for (auto model : {std::function<std::unique_ptr<Terminal>()>([] { return std::make_unique<ZEV90_100>(); }),
                       std::function<std::unique_ptr<Terminal>()>([] { return std::make_unique<ZEVQ300_100>(); })}) {
        test::ProjectWithTerminal project(model());
        DGrAnaNumeric number;
        EXPECT_FALSE(number.textColor.IsSupported());
        EXPECT_FALSE(number.bgColor.IsSupported());
        const std::string text = exportOf(number);
        EXPECT_EQ(text.find("TextColor="), std::string::npos);
        EXPECT_EQ(text.find("BgColor="), std::string::npos);
    }
}

// On a model with loadable drivers the signal takes the 16-bit and 32-bit seconds values
// that a plain signal refuses.
TEST_F(AnaNumericChecks, TheSignalTakesSecondsValuesAPlainSignalRefuses)
{
    test::InternDriverProject project(std::make_unique<TAVIRO30_410>(), true);
    DGrAnaNumeric number;
    number.io.SetText("D8192");
    // Same address as the numeric's signal, so a different answer comes from the kind of field and
    // not from the address.
    DIOValue plain;
    plain.SetText("D8192");
    for (uint32_t seconds : {0x80000u, 0x100000u}) {
        EXPECT_TRUE(number.io.IsDatatypeSupported(seconds)) << seconds;
        EXPECT_FALSE(plain.IsDatatypeSupported(seconds)) << seconds;
    }
    // These three neighbouring bits are refused by the numeric's signal too: it adds the two
    // seconds values, not every datatype.
    for (uint32_t refused : {0x10000u, 0x20000u, 0x40000u})
        EXPECT_FALSE(number.io.IsDatatypeSupported(refused)) << refused;
}

// The clipboard carries every field; a field left out would come back as a new object's.
TEST_F(AnaNumericChecks, TheClipboardArchiveCarriesEveryField)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    // Values are picked away from the defaults, for example 9 positions against 5 and frame 2
    // against 1, so that a field lost on the way makes the final comparison fail. Give a new field
    // such a value here as well.
    DGrAnaNumeric number(7, 9);
    number.io.SetText("D8192");
    number.positions.SetValue(9);
    number.decimals.SetValue(3);
    number.minValue.SetValue(-1.5);
    number.maxValue.SetValue(2.5e7);
    number.offset.SetValue(3);
    number.gain.SetValue(-0.5);
    number.man.SetValue(true);
    number.adjust.SetValue(3);
    number.frame.SetValue(2);
    number.zeroFill.SetValue(true);
    number.textColor.SetValue(9);
    number.bgColor.SetValue(11);
    number.securityLevel.SetValue(4);
    BinaryArchive store;
    // The same Serialize works both ways: an archive built empty is written to, one built from
    // bytes is read from.
    number.Serialize(store);
    BinaryArchive load(store.GetBytes());
    DGrAnaNumeric copy;
    copy.Serialize(load);
    EXPECT_TRUE(copy.IsEqualTo(number));
}

TEST_F(AnaNumericChecks, ThePrintOutsSummariseOrListTheFields)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    test::NoLayout layout;
    PrintRange range;
    DGrAnaNumeric number(10, 20);
    number.positions.SetValue(5);
    number.decimals.SetValue(2);
    number.minValue.SetValue(-100);
    number.maxValue.SetValue(100);
    number.gain.SetValue(0.1);
    number.man.SetValue(true);
    TableCanvas row;
    ASSERT_TRUE(number.PrintBody(row, layout, range));
    // The table canvas gets everything in one tab-separated line: "5,2" is positions and decimals,
    // then the limits, then the gain as "0.1*X". The offset of 0 is left out, and MAN appears
    // because the flag is set.
    EXPECT_EQ(row.lines, std::vector<std::string>({"ANALOG NUMERIC\t[ 10, 20]\t\t5,2 -100 - 100 0.1*X MAN\t"}));

    test::PrintCanvas page;
    ASSERT_TRUE(number.PrintBody(page, layout, range));
    // Only the last twelve lines are compared, so lines printed before them are not covered here.
    const std::vector<std::string> tail(page.lines.end() - 12, page.lines.end());
    // The page lists fields even at their defaults, such as the offset of 0 that the row omits.
    // Frame was not set above, so "Raised" is this model's default value 1, and "Right" is the
    // default adjustment 1.
    EXPECT_EQ(tail, std::vector<std::string>({"Positions\t: 5", "Decimals\t: 2", "Minimum value\t: -100",
                                              "Maximum value\t: 100", "Offset\t: 0", "Gain\t: 0.1",
                                              "Font size\t: 6x8", "Maneuverable\t: YES", "\tFrame\t: Raised",
                                              "Zero fill\t: NO", "Adjustment\t: Right", "Securitylevel\t: 0"}));
}

} // namespace
} // namespace td
