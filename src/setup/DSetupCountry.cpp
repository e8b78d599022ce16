/*
 * Gives the country settings their language choices, passes questions about support and allowed
 * values to the converter, and prints the supported fields. Both fields share one check helper,
 * which tests a value on a temporary field and leaves the stored one alone.
 */
#include "setup/DSetupCountry.h"

#include "setup/SetupPage.h"

namespace td {

namespace {

constexpr uint32_t kCountryCaption = 14980;
constexpr uint32_t kLanguageCaption = 14981;
constexpr uint32_t kCharacterSetCaption = 14982;

// Values start at 1, so 0 is no row of this table. The number of the French row lies outside the
// run of the others and cannot be worked out from the value.
EnumEntry g_languages[] = {
    {1, {}, "English", 11600, 0}, {2, {}, "German", 11601, 0},          {3, {}, "Swedish", 11602, 0},
    {4, {}, "RAM", 11603, 0},     {5, {}, "AmericanEnglish", 11604, 0}, {6, {}, "Spanish", 11605, 0},
    {7, {}, "French", 21042, 0},
};
EnumArray g_languageTable(g_languages, 7);

// The converter's check of a field of class Field holding the value.
template <class Field>
bool acceptedChoice(int32_t value, int32_t (TOSetupCountry::*check)(DEnumerated&))
{
    // Both fields are enumerations, so one helper serves them; the template argument keeps the
    // concrete class of the field being tested.
    Field probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupCountry>(DSetupCountry::kTypeId, check, static_cast<DEnumerated&>(probe));
}

} // namespace

EnumArray& DSetupCountry::LanguageField::GetEnumArray() const
{
    return g_languageTable.LoadTexts();
}

bool DSetupCountry::LanguageField::IsSupported() const
{
    TOSetupCountry* rules = DSetupCountry::Converter();
    // A missing converter means the field is not supported, and the test also protects the call
    // after it.
    return rules && rules->IsLanguageSupported();
}

bool DSetupCountry::LanguageField::IsValueAllowed(int32_t value) const
{
    return acceptedChoice<LanguageField>(value, &TOSetupCountry::CheckLanguage);
}

bool DSetupCountry::CountryCharacterSetField::IsSupported() const
{
    TOSetupCountry* rules = DSetupCountry::Converter();
    return rules && rules->IsCharacterSetSupported();
}

bool DSetupCountry::CountryCharacterSetField::IsValueAllowed(int32_t value) const
{
    return acceptedChoice<CountryCharacterSetField>(value, &TOSetupCountry::CheckCharacterSet);
}

DSetupCountry::DSetupCountry()
{
    ApplyDefaults();
}

bool DSetupCountry::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupCountry&>(object);
    *ref = FieldRef();
    if (n == 0)
        ref->field = &self.language;
    else if (n == 1)
        ref->field = &self.characterSet;
    // The reference was cleared first, so an index other than 0 or 1 leaves the pointer null and
    // returns false.
    return ref->field != nullptr;
}

bool DSetupCountry::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Both values are printed as their keyword text, and a field without support is skipped
    // without failing the print.
    return PrintSetupCaption(page, kCountryCaption) &&
           (!language.IsSupported() || PrintSetupLine(page, kLanguageCaption, language.GetKeywordText())) &&
           (!characterSet.IsSupported() || PrintSetupLine(page, kCharacterSetCaption, characterSet.GetKeywordText()));
}

} // namespace td
