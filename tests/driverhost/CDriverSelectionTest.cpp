// Driver selections and the legacy driver and model names and numbers of old projects.

#include "driverhost/CDriverSelection.h"

#include <gtest/gtest.h>

namespace td {
namespace {

// An old driver name covered several protocols, so driver and protocol together choose the new
// name. The test goes through the constructor, the assignment and the copy, since a selection can
// arrive by each of them.
TEST(CDriverSelection, OldCombinedDriversAreConvertedOnEveryAssignment)
{
    struct Case {
        const char* driver;
        const char* protocol;
        const char* converted;
    };
    // The driver name is matched without regard to case, the protocol with it. An old driver
    // paired with a protocol of another family, such as drv_ab_old with SIS5PG, keeps its name,
    // and so does a driver that is not an old one.
    const Case cases[] = {
        {"drv_mitsubishi_old", "Melsec A C24", "drv_mitsubishi_a_link"},
        {"DRV_Mitsubishi_OLD", "Melsec A C24", "drv_mitsubishi_a_link"},
        {"drv_mitsubishi_old", "melsec a c24", "drv_mitsubishi_old"}, // protocols compare exactly
        {"drv_mitsubishi_old", "Melsec A PB", "drv_mitsubishi_a_pb"},
        {"drv_simatic_old", "SIS7MPI", "drv_simatic7_multipoint"},
        {"drv_simatic_old", "SIS5PG", "drv_simatic5_progport"},
        {"drv_ab_old", "Allen Bradley DF1", "drv_ab_serial"},
        {"drv_ab_old", "SIS5PG", "drv_ab_old"},
        {"drv_host_full", "Melsec A CPU", "drv_host_full"},
    };
    for (const Case& c : cases) {
        const CDriverSelection made(c.driver, c.protocol, "m");
        EXPECT_EQ(made.GetDriver(), c.converted) << c.driver << " " << c.protocol;
        // Conversion touches the driver name alone; protocol and model come through unchanged.
        EXPECT_EQ(made.GetProtocol(), c.protocol);
        EXPECT_EQ(made.GetModel(), "m");
    }

    CDriverSelection assigned;
    assigned = CDriverSelection("drv_mitsubishi_old", "Melsec FX CPU", "FX2n");
    EXPECT_EQ(assigned.GetDriver(), "drv_mitsubishi_compact");
    // The source already holds the converted name, and copying it must not alter it again.
    const CDriverSelection copied(assigned);
    EXPECT_EQ(copied, assigned);
}

// Comparison respects case in all three parts, unlike the legacy lookups below. Two selections can
// therefore lead to the same legacy model and still be unequal.
TEST(CDriverSelection, EqualityIsExact)
{
    const CDriverSelection a("drv_x", "P", "M");
    EXPECT_EQ(a, CDriverSelection("drv_x", "P", "M"));
    EXPECT_NE(a, CDriverSelection("DRV_X", "P", "M"));
    EXPECT_NE(a, CDriverSelection("drv_x", "p", "M"));
    EXPECT_NE(a, CDriverSelection("drv_x", "P", "m"));
}

TEST(CDriverSelection, LegacyModelIdsAreFoundByAnyOfTheirNames)
{
    struct Case {
        const char* name;
        int32_t id;
    };
    // Several names lead to one id, as MelsecA and aseries both give 1, and case does not matter.
    // An empty or unknown name gives 0, which stands for no model.
    const Case cases[] = {
        {"a2/s", 3}, {"MelsecA", 1}, {"aseries", 1}, {"Melsec_FX0n", 23}, {"FX", 21}, {"SLC", 38},
        {"simatic_s7", 37}, {"SIMATIC_S5", 36}, {"MELSEC_QnA", 35}, {"", 0}, {"A4", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegacyModelIdByName(c.name), c.id) << c.name;
}

TEST(CDriverSelection, LegacyNumbersGiveTheFirstMatchingRow)
{
    struct Case {
        int32_t modelId;
        int16_t variant;
        int32_t number1;
        int32_t number2;
        CDriverSelection expected;
    };
    // Model and variant narrow the rows and the two numbers pick among them. For model 3, number1
    // decides between drv_mitsubishi_a_link (1) and drv_mitsubishi_a_direct (0). For model 37
    // variant 1, number2 may be 0 or 1 with the same result. A combination without a row, such as
    // variant 2 of model 37, gives an empty selection instead of the nearest match.
    const Case cases[] = {
        {37, 1, 0, 1, {"drv_simatic7_profibus", "SIS7DP", "S7_SIMATIC_GER"}},
        {37, 1, 0, 0, {"drv_simatic7_profibus", "SIS7DP", "S7_SIMATIC_GER"}},
        {36, 0, 0, 0, {"drv_simatic5_progport", "SIS5PG", "S5PG_ENG"}},
        {36, 1, 0, 1, {"drv_simatic5_profibus", "SIS5DP", "S5DP_GER"}},
        {3, 0, 1, 0, {"drv_mitsubishi_a_link", "Melsec A C24", "MelsecA2N"}},
        {3, 0, 0, 0, {"drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA2N"}},
        {35, 0, 0, 0, {"drv_mitsubishi_q_cpu", "Melsec Q CPU", "MELSEC_QnA"}},
        {38, 0, 0, 0, {"drv_ab_serial", "Allen Bradley DF1", "MicroLogix"}},
        {37, 2, 0, 1, {}},
        {3, 0, 1, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionFromLegacyIds(c.modelId, c.variant, c.number1, c.number2), c.expected)
            << c.modelId << "/" << c.variant << "/" << c.number1 << "/" << c.number2;

    // The same lookup with the variant given by name, again ignoring case: "simatic" stands for
    // variant 1 of model 37, so this equals the first row above.
    EXPECT_EQ(SelectionFromLegacyVariant(37, "simatic", 0, 1),
              CDriverSelection("drv_simatic7_profibus", "SIS7DP", "S7_SIMATIC_GER"));
    EXPECT_EQ(SelectionFromLegacyVariant(36, "ENGLISH", 0, 0),
              CDriverSelection("drv_simatic5_progport", "SIS5PG", "S5PG_ENG"));
    // An unknown variant name gives an empty selection; it does not fall back to variant 0.
    EXPECT_EQ(SelectionFromLegacyVariant(36, "French", 0, 0), CDriverSelection());
}

TEST(CDriverSelection, LegacyLookupsOfASelection)
{
    // Written in the wrong case on purpose: the lookups must still find the row, and the names
    // they return come in the table's spelling, not the selection's.
    const CDriverSelection s7("DRV_SIMATIC7_PROFIBUS", "sis7dp", "s7_simatic_ger");
    EXPECT_EQ(s7.GetLegacyModelId(), 37);
    EXPECT_EQ(s7.GetLegacyVariant(), 1);
    EXPECT_EQ(s7.GetLegacyVariantName(), "SIMATIC");
    EXPECT_EQ(s7.GetLegacyModelName(), "S7_SIMATIC_GER");
    EXPECT_EQ(s7.GetLegacyNumber1(), 0);
    EXPECT_EQ(s7.GetLegacyProtocolId(), 1) << "the first of the two SIS7DP rows";

    // The way back from the row for model 3 with number1 1 above.
    const CDriverSelection link("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA2N");
    EXPECT_EQ(link.GetLegacyModelId(), 3);
    EXPECT_EQ(link.GetLegacyNumber1(), 1);
    EXPECT_EQ(link.GetLegacyProtocolId(), 0);

    // Only the model's first name counts here, not its aliases.
    const CDriverSelection alias("drv_mitsubishi_a_link", "Melsec A C24", "A2/S");
    EXPECT_EQ(alias.GetLegacyModelId(), 0);
    EXPECT_EQ(alias.GetLegacyModelName(), "");
    // Found from driver and protocol, so it is still 1 although the model was not recognised.
    EXPECT_EQ(alias.GetLegacyNumber1(), 1);

    // An unknown selection answers 0 or an empty text throughout. Protocol id 0 is also what the
    // known selection above gives, so 0 alone does not mean unknown.
    const CDriverSelection unknown("drv_host_full", "HOSTLINK", "H100");
    EXPECT_EQ(unknown.GetLegacyModelId(), 0);
    EXPECT_EQ(unknown.GetLegacyVariant(), 0);
    EXPECT_EQ(unknown.GetLegacyVariantName(), "");
    EXPECT_EQ(unknown.GetLegacyNumber1(), 0);
    EXPECT_EQ(unknown.GetLegacyProtocolId(), 0);
}

} // namespace
} // namespace td
