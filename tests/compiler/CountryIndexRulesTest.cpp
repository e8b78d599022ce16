// The country settings and index registers with their converters: the languages and
// character sets each version accepts (Unicode with the text library converter's consent,
// Hebrew by brand), the language and character-set codes both ways, register counts, the
// word rule of the registers against a real plug-in, and the records' checks and pages.

#include "SetupRulesFixture.h"

#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupIndex.h"
#include "core/Validation.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "support/PrintCanvas.h"

#include <functional>
#include <set>
#include <vector>

namespace td::test {
namespace {

// Runs every listed country converter against tables of expected answers, then checks the country
// and index records on an opened model. The converter list holds one factory per version, and two
// tests walk it by position beside their own tables, so a new version needs an entry at the same
// place in all three. Each factory call builds a new converter on a given terminal, which lets one
// version be asked under different terminal settings. The fixture tests must open a model first,
// because the records get their converter from the current terminal.
struct CountryVersion {
    const char* name;
    std::function<std::unique_ptr<TOSetupCountry>(Terminal*)> make;
};

// The class is fixed when the template is instantiated and the terminal only when the factory is
// called, so the static list can be built before any terminal exists.
template <class C>
CountryVersion version(const char* name)
{
    return {name, [](Terminal* t) { return std::make_unique<C>(t); }};
}

// The order matters: both table tests index this list with their row number.
const std::vector<CountryVersion> kCountryVersions = {
    version<TOSetupCountry>("root"),         version<TOSetupCountry_90>("90"),
    version<TOSetupCountry_10>("10"),        version<TOSetupCountry_40>("40"),
    version<TOSetupCountry_Q700>("Q700"),    version<TOSetupCountry_Q300>("Q300"),
    version<TOSetupCountry_Q200>("Q200"),    version<TOSetupCountry_Q200_600>("Q200_600"),
    version<TOSetupCountry_T12>("T12"),      version<TOSetupCountry_Q100>("Q100"),
    version<TOSetupCountry_Q700_200>("Q700_200"), version<TOSetupCountry_Q300_110>("Q300_110"),
    version<TOSetupCountry_Q300_510>("Q300_510"), version<TOSetupCountry_Q700_510>("Q700_510"),
};

// Tries each value on a new field and collects those the check answers with 0. The member pointer
// selects the check, and the flag must select the matching field type. Any refusal other than 1005
// fails the test but does not stop the scan.
std::set<int32_t> accepted(TOSetupCountry& rules, int32_t (TOSetupCountry::*check)(DEnumerated&), bool language)
{
    std::set<int32_t> values;
    // The tables use 1 to 13, so 0 and 14 probe one value beyond each end.
    for (int32_t value = 0; value <= 14; ++value) {
        DSetupCountry::LanguageField l;
        DSetupCountry::CountryCharacterSetField c;
        // The cast gives both branches the common base type; without it the two unrelated field
        // classes would not fit one conditional expression.
        DEnumerated& field = language ? static_cast<DEnumerated&>(l) : c;
        field.SetValue(value);
        const int32_t code = (rules.*check)(field);
        EXPECT_TRUE(code == 0 || code == 1005) << code;
        if (code == 0)
            values.insert(value);
    }
    return values;
}

TEST(CountryRules, AcceptedLanguagesAndCharacterSetsFollowEachVersion)
{
    // Comparing the columns isolates each condition: 13 appears only with the text library's
    // consent, and only in the last four rows, while 11 is in the Q200 and Q200_600 rows and drops
    // out on the excluded brand.
    struct Row {
        const char* version;
        std::set<int32_t> languages;
        std::set<int32_t> characterSets;                 // brand not excluded, no Unicode consent
        std::set<int32_t> characterSetsWithUnicode;      // with the text library's consent
        std::set<int32_t> characterSetsOfExcludedBrand;  // on the brand without Hebrew
    };
    // Shared by Q700_200 and Q300_110, whose character sets agree although only the second accepts
    // language 6.
    const std::set<int32_t> q700_200 = {1, 2, 3, 4, 6, 9, 10};
    const std::vector<Row> rows = {
        {"root", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"90", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"10", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"40", {1, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"Q700", {1, 2, 3, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"Q300", {1, 2, 3, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}},
        {"Q200", {1, 2, 3, 5}, {1, 2, 3, 4, 6, 11}, {1, 2, 3, 4, 6, 11}, {1, 2, 3, 4, 6}},
        {"Q200_600", {1, 2, 3, 5}, {1, 2, 3, 4, 6, 8, 11}, {1, 2, 3, 4, 6, 8, 11}, {1, 2, 3, 4, 6, 8}},
        {"T12", {1, 2, 3, 5}, {1, 2, 3, 4, 6, 8}, {1, 2, 3, 4, 6, 8}, {1, 2, 3, 4, 6, 8}},
        {"Q100", {1, 2, 3, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}},
        {"Q700_200", {1, 2, 3, 5}, q700_200, {1, 2, 3, 4, 6, 9, 10, 13}, q700_200},
        {"Q300_110", {1, 2, 3, 5, 6}, q700_200, {1, 2, 3, 4, 6, 9, 10, 13}, q700_200},
        {"Q300_510", {1, 2, 3, 5, 6, 7}, {1, 2, 3, 4, 6, 9, 10, 12}, {1, 2, 3, 4, 6, 9, 10, 12, 13},
         {1, 2, 3, 4, 6, 9, 10, 12}},
        {"Q700_510", {1, 2, 3, 5}, {1, 2, 3, 4, 6, 9, 10, 12}, {1, 2, 3, 4, 6, 9, 10, 12, 13},
         {1, 2, 3, 4, 6, 9, 10, 12}},
    };
    ASSERT_EQ(rows.size(), kCountryVersions.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(rows[n].version);
        // Stops at the first row out of step with the converter list, since every later comparison
        // would judge the wrong version.
        ASSERT_STREQ(kCountryVersions[n].name, rows[n].version);
        ChosenTerminal plain, unicode, brand;
        unicode.unicode = true;
        brand.brandLr = true;
        auto rules = kCountryVersions[n].make(&plain);
        EXPECT_EQ(accepted(*rules, &TOSetupCountry::CheckLanguage, true), rows[n].languages);
        EXPECT_EQ(accepted(*rules, &TOSetupCountry::CheckCharacterSet, false), rows[n].characterSets);
        EXPECT_TRUE(rules->IsLanguageSupported() && rules->IsCharacterSetSupported());
        // The temporary converter lives until the end of the whole expression, and the set is
        // returned by value, so nothing refers to it afterwards.
        EXPECT_EQ(accepted(*kCountryVersions[n].make(&unicode), &TOSetupCountry::CheckCharacterSet, false),
                  rows[n].characterSetsWithUnicode);
        EXPECT_EQ(accepted(*kCountryVersions[n].make(&brand), &TOSetupCountry::CheckCharacterSet, false),
                  rows[n].characterSetsOfExcludedBrand);
    }
}

// Value 1 has no pair: it is sent as code 0, and every code without a pair reads back as 1. The
// tables are wider than what a version accepts: version 40 takes only languages 1 and 5, yet still
// converts 2, 3 and 4.
TEST(CountryRules, CodesTravelBothWaysAndUnknownOnesGiveTheDefault)
{
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    const Pairs oldLanguages = {{2, 1}, {3, 2}, {4, 3}, {5, 4}};
    const Pairs q700Languages = {{2, 1}, {3, 2}, {5, 3}};
    const Pairs q300Languages = {{2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}};
    // Each pair is a field value and its code. The same code can mean different sets in the two
    // tables: 4 reads as 5 here but as 10 in the newer table.
    const Pairs oldSets = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 7}, {8, 6}, {11, 8}};
    const Pairs newSets = {{2, 1}, {3, 2}, {4, 3}, {6, 5}, {9, 6}, {10, 4}, {12, 7}, {13, 8}};
    // These rows carry no names, so they must stay in the order of the converter list.
    const std::vector<std::pair<const Pairs*, const Pairs*>> rows = {
        {&oldLanguages, &oldSets},  {&oldLanguages, &oldSets}, {&oldLanguages, &oldSets}, {&oldLanguages, &oldSets},
        {&q700Languages, &oldSets}, {&q700Languages, &oldSets}, {&q700Languages, &oldSets},
        {&q700Languages, &oldSets}, {&q700Languages, &oldSets}, {&q700Languages, &oldSets},
        {&q700Languages, &newSets}, {&q300Languages, &newSets}, {&q300Languages, &newSets},
        {&q700Languages, &newSets},
    };
    ChosenTerminal terminal;
    for (size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(kCountryVersions[n].name);
        auto rules = kCountryVersions[n].make(&terminal);
        // Checks one table in both directions; the last argument is the highest value in use, and
        // the loop goes one past it to meet a value without a code.
        auto checkMap = [&](const Pairs& pairs, int32_t (TOSetupCountry::*toCode)(int32_t),
                            int32_t (TOSetupCountry::*fromCode)(int32_t, DEnumerated&), int32_t values) {
            for (int32_t value = 0; value <= values + 1; ++value) {
                int32_t expected = 0;
                for (const auto& [v, c] : pairs)
                    expected = v == value ? c : expected;
                EXPECT_EQ(((*rules).*toCode)(value), expected) << value;
            }
            // Codes -1, 0, 9 and 10 are in no table and must all give value 1.
            for (int32_t code = -1; code <= 10; ++code) {
                int32_t expected = 1;
                for (const auto& [v, c] : pairs)
                    expected = c == code ? v : expected;
                // This field only carries the number, so it serves for the language codes as well.
                DSetupCountry::CountryCharacterSetField field;
                // Starting from 7 shows that an unknown code really writes the default 1 and does
                // not just leave the field alone.
                field.SetValue(7);
                EXPECT_EQ(((*rules).*fromCode)(code, field), 1);
                EXPECT_EQ(field.GetValue(), expected) << code;
            }
        };
        checkMap(*rows[n].first, &TOSetupCountry::LanguageToCode, &TOSetupCountry::LanguageFromCode, 7);
        checkMap(*rows[n].second, &TOSetupCountry::CharacterSetToCode, &TOSetupCountry::CharacterSetFromCode, 13);
    }
}

TEST_F(SetupRules, CountryRecordTakesTheModelsDefaultsChecksBothFieldsAndPrintsKeywords)
{
    OpenModel("TAVIRO30_410");
    DSetupCountry country;
    EXPECT_EQ(country.language.GetValue(), 1);
    EXPECT_EQ(country.characterSet.GetValue(), 1);
    EXPECT_STREQ(country.characterSet.GetKeyword(), "CharacterSet");
    // The model's version (TOSetupCountry_Q300_510) has no Italian.
    EXPECT_FALSE(country.characterSet.IsValueAllowed(5));
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
    EXPECT_TRUE(country.characterSet.IsValueAllowed(12));
    EXPECT_FALSE(country.language.IsValueAllowed(4));

    // Both fields are wrong here, and the reported field shows that the character set is judged
    // before the language.
    country.language.SetValue(4);
    country.characterSet.SetValue(5);
    DDataField* failing = nullptr;
    EXPECT_EQ(DSetupCountry::Converter()->CheckAll(country, &failing), 1005);
    EXPECT_EQ(failing, &country.characterSet);
    EXPECT_FALSE(country.Check(nullptr));

    country.language.SetValue(5);
    country.characterSet.SetValue(6);
    EXPECT_TRUE(country.Check(nullptr));
    // The printout uses the keyword, without the slash that the text value has.
    EXPECT_EQ(PrintedLines(country), (std::vector<std::string>{"---", "COUNTRY SETTINGS",
                                                               "\tLanguage\t: AmericanEnglish",
                                                               "\tCharacter set\t: NorwegianDanish"}));
    EXPECT_EQ(country.characterSet.GetTextValue(), "Norwegian/Danish");
    EXPECT_EQ(country.characterSet.GetCommand(), 30218);
}

// The counts bound the index from 0 up to but not including the count. In the last check 0x10002
// keeps 2 in its low 16 bits, which lies below 8.
TEST(IndexRules, RegisterCountsAndSupportFollowTheVersion)
{
    ChosenTerminal terminal;
    TOSetupIndex old(&terminal);
    TOSetupIndex_Q700 q700(&terminal);
    EXPECT_EQ(old.GetRegisterCount(), 3);
    EXPECT_EQ(q700.GetRegisterCount(), 8);
    DIOValue io;
    for (int32_t index = -1; index <= 9; ++index) {
        EXPECT_EQ(old.IsRegisterSupported(io, index), index >= 0 && index < 3) << index;
        EXPECT_EQ(q700.IsRegisterSupported(io, index), index >= 0 && index < 8) << index;
    }
    // The index is taken as a 16-bit number.
    EXPECT_TRUE(q700.IsRegisterSupported(io, 0x10002));
}

TEST_F(SetupRules, IndexRegistersAreWordSignalsCheckedInOrderUpToTheModelsCount)
{
    OpenModel("TAVIRO30_410");
    DSetupIndex index;
    for (size_t n = 0; n < index.registers.size(); ++n) {
        // Register numbers start at 0, while the printed labels start at 1.
        EXPECT_EQ(index.registers[n].GetRegister(), n);
        EXPECT_TRUE(index.registers[n].IsSupported());
    }
    EXPECT_FALSE(index.registers[2].IsValidText("M1"));
    EXPECT_EQ(GetValidationMessage(), "I/O must be of word type");
    EXPECT_TRUE(index.registers[2].IsValidText("D1"));
    EXPECT_FALSE(index.registers[2].IsValidText("Q1"));

    // Setting a text does not refuse it, so bad signals can be stored for the check to find. The
    // higher register is set first to show that the report follows register order: Q4 gives 1009
    // before M7 gives 1012.
    index.registers[7].SetText("M7");
    index.registers[4].SetText("Q4");
    DDataField* failing = nullptr;
    EXPECT_EQ(DSetupIndex::Converter()->CheckAll(index, &failing), 1009);
    EXPECT_EQ(failing, &index.registers[4]);
    index.registers[4].SetText("D4");
    EXPECT_EQ(DSetupIndex::Converter()->CheckAll(index, &failing), 1012);
    EXPECT_EQ(failing, &index.registers[7]);
    index.registers[7].SetText("D7");
    // The registers that never got a text pass too, so an empty register is valid.
    EXPECT_TRUE(index.Check(nullptr));

    // Only three registers on the older version: the fourth is never checked.
    TOSetupIndex old(GetCurrentTerminal());
    // M3 breaks the word rule just as M7 did, but it sits at index 3, outside the three registers
    // this converter visits.
    index.registers[3].SetText("M3");
    // The pointer still names register 7 from the check above, so it is cleared before expecting
    // null.
    failing = nullptr;
    EXPECT_EQ(old.CheckAll(index, &failing), 0);
    EXPECT_EQ(failing, nullptr);

    // Data types: the two word types only.
    DIOValue plain;
    // A plain signal with the same address shows what the driver itself allows, so the register is
    // only expected to narrow that answer.
    plain.SetText("D5");
    index.registers[0].SetText("D5");
    // Walks the single bits from 1 to 0x100000; only 2 and 1024 may pass.
    for (uint32_t code = 1; code <= 0x100000; code <<= 1)
        EXPECT_EQ(index.registers[0].IsDatatypeSupported(code),
                  (code == 2 || code == 1024) && plain.IsDatatypeSupported(code))
            << code;

    const std::vector<std::string> lines = PrintedLines(index);
    ASSERT_EQ(lines.size(), 2u + 8u);
    EXPECT_EQ(lines[1], "INDEX REGISTERS");
    EXPECT_EQ(lines[6], "\tIndex register 5\t: D4");
    EXPECT_EQ(lines[9], "\tIndex register 8\t: D7");
}

} // namespace
} // namespace td::test
