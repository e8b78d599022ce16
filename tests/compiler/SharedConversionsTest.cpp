// The conversions every converter shares for yes/no fields, two-valued choices, text
// adjustments and the CPU family of controller 1's driver, both ways.

#include "compiler/SharedConversions.h"
#include "core/DDataField.h"
#include "core/fields/DFParity.h"
#include "core/fields/DFTextAdjust.h"
#include "driverhost/CDriverSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td {
namespace {

// The least a concrete boolean field needs, so that YesNoOfBoolean can be tried without an object
// that owns the field.
class Flag : public DBoolean {
public:
    using DBoolean::DBoolean;
    const char* GetKeyword() const override { return "Flag"; }
};

TEST(SharedConversions, YesNoTextsGoBothWays)
{
    EXPECT_STREQ(YesNoOfBoolean(Flag(true)), "Y");
    EXPECT_STREQ(YesNoOfBoolean(Flag(false)), "N");
    EXPECT_STREQ(YesNoOf(1), "Y");
    // Any number but 0 counts as yes, negative ones included.
    EXPECT_STREQ(YesNoOf(-3), "Y");
    EXPECT_STREQ(YesNoOf(0), "N");
    struct Case {
        const char* text;
        bool yes;
    };
    // Only the first character decides, in either case, and nothing is trimmed: "yN" is yes and "
    // Y" is no. A "1" is no here, although YesNoOf(1) writes "Y".
    for (const Case& c : std::vector<Case>{{"Y", true}, {"y", true}, {"Yes", true}, {"yN", true}, {"N", false},
                                           {"", false}, {"1", false}, {" Y", false}})
        EXPECT_EQ(IsYesText(c.text), c.yes) << '"' << c.text << '"';
}

TEST(SharedConversions, ChoiceFlagsMapChoiceTwoToOne)
{
    DFParity field;
    struct Case {
        int32_t choice;
        int32_t flag;
    };
    // Only choice 2 gives 1. Values outside the two choices, 3 and 0, count as choice 1.
    for (const Case& c : std::vector<Case>{{1, 0}, {2, 1}, {3, 0}, {0, 0}})
        EXPECT_EQ(ChoiceToFlag(c.choice), c.flag) << c.choice;
    // The way back treats every flag but 1 as choice 1, so 2 and -1 are accepted too. The choice
    // is both returned and stored in the field. An invalid choice does not survive the trip: 3
    // becomes flag 0 and comes back as 1.
    for (const Case& c : std::vector<Case>{{2, 1}, {1, 0}, {1, 2}, {1, -1}}) {
        EXPECT_EQ(ChoiceFromFlag(c.flag, field), c.choice) << c.flag;
        EXPECT_EQ(field.GetValue(), c.choice);
    }
}

TEST(SharedConversions, TextAdjustCodesFollowTheTableFlag)
{
    struct Case {
        int32_t adjust;
        int32_t setCode;
        int32_t clearCode;
    };
    // The flag swaps the codes of choices 1 and 2, while choice 3 is 1 under both. A choice
    // outside 1 to 3 is coded like choice 2, as 0 and 7 show.
    const std::vector<Case> toCode = {{1, 2, 0}, {2, 0, 2}, {3, 1, 1}, {0, 0, 2}, {7, 0, 2}};
    for (const Case& c : toCode) {
        EXPECT_EQ(TextAdjustToCode(c.adjust, true), c.setCode) << c.adjust;
        EXPECT_EQ(TextAdjustToCode(c.adjust, false), c.clearCode) << c.adjust;
    }
    struct Back {
        int32_t code;
        int32_t setAdjust;
        int32_t clearAdjust;
    };
    DFTextAdjust field;
    // These rows undo the table above: with the flag clear, choice 1 goes out as 0 and 0 comes
    // back as 1. An unknown code such as 9 is read like 0. Both calls use the same field, so the
    // second also shows that an earlier value is overwritten.
    for (const Back& c : std::vector<Back>{{1, 3, 3}, {2, 1, 2}, {0, 2, 1}, {9, 2, 1}}) {
        EXPECT_EQ(TextAdjustFromCode(c.code, field, true), c.setAdjust) << c.code;
        EXPECT_EQ(field.GetValue(), c.setAdjust);
        EXPECT_EQ(TextAdjustFromCode(c.code, field, false), c.clearAdjust) << c.code;
        EXPECT_EQ(field.GetValue(), c.clearAdjust);
    }
    // With the set flag every choice survives the trip.
    for (int32_t adjust : {1, 2, 3})
        EXPECT_EQ(TextAdjustFromCode(TextAdjustToCode(adjust, true), field, true), adjust);
}

TEST(SharedConversions, CPUFamilyCodesOfDriverTitles)
{
    struct Case {
        const char* title;
        int32_t code;
    };
    // Protocol and model are the same in every row, so the title alone decides, in upper or lower
    // case. Several titles share a code: the two for 2 and the two for 4 cannot be told apart
    // afterwards. An unknown or empty title gives 0.
    const std::vector<Case> cases = {
        {"drv_mitsubishi_compact", 1}, {"drv_mitsubishi_a_direct", 2}, {"drv_mitsubishi_a_pb", 2},
        {"drv_mitsubishi_a_link", 3},  {"drv_mitsubishi_q_cpu", 8},    {"drv_simatic7_profibus", 5},
        {"drv_simatic5_profibus", 4},  {"drv_simatic5_progport", 4},   {"drv_ab_serial", 6},
        {"DRV_AB_SERIAL", 6},          {"Drv_Simatic5_Profibus", 4},   {"drv_demo", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCPUFamilyOfDriver(CDriverSelection(c.title, "P", "M")), c.code) << c.title;
}

TEST(SharedConversions, DriversOfCPUFamilyCodes)
{
    struct Case {
        int32_t code;
        const char* driver;
        const char* protocol;
        const char* model;
    };
    // Where a family has several drivers, one represents it: code 4 gives the progport driver and
    // never the profibus one. Codes without a family of their own, here 0, 7, 99 and -1, fall back
    // to the driver of code 2.
    const std::vector<Case> cases = {
        {1, "drv_mitsubishi_compact", "Melsec FX CPU", "MelsecFXn"},
        {3, "drv_mitsubishi_a_link", "Melsec A C24", "MelsecA"},
        {8, "drv_mitsubishi_q_cpu", "Melsec Q CPU", "Melsec_QnA"},
        {5, "drv_simatic7_profibus", "SIS7DP", "S7_SIMATIC"},
        {4, "drv_simatic5_progport", "SIS5PG", "S5PG_GER"},
        {6, "drv_ab_serial", "Allen Bradley DF1", "MicroLogix"},
        {0, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"},
        {2, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"},
        {7, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"},
        {99, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"},
        {-1, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // All three parts start with a value that no row expects, so a part the function left
        // alone would show.
        CDriverSelection selection("old", "old", "old");
        // The result is 0 for unknown codes as well, so a caller cannot see from it that the
        // fallback was taken.
        EXPECT_EQ(GetDriverOfCPUFamily(c.code, selection), 0);
        EXPECT_EQ(selection.GetDriver(), c.driver);
        EXPECT_EQ(selection.GetProtocol(), c.protocol);
        EXPECT_EQ(selection.GetModel(), c.model);
        // Every code but 7 comes back from its driver.
        if (c.code >= 1 && c.code <= 8 && c.code != 7) {
            // Code 7 is left out because its fallback driver reads back as 2. The codes outside 1
            // to 8 would not come back either, for the same reason.
            EXPECT_EQ(GetCPUFamilyOfDriver(selection), c.code);
        }
    }
}

} // namespace
} // namespace td
