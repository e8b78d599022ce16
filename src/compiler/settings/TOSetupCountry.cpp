/*
 * Decides which language and character set values a terminal version accepts, and translates both
 * between the project's values and the record's codes. The checks and conversions are written once
 * in the base class and reach the version through virtual calls: the accepts methods for the
 * checks, the code tables for the conversions. Several versions narrow or widen the answer of an
 * ancestor, so a change in one also reaches the classes derived from it. A conversion does not ask
 * whether the value is accepted.
 */
#include "compiler/settings/TOSetupCountry.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "setup/DSetupCountry.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kHebrew = 11;
constexpr int32_t kKatakana = 8;
constexpr int32_t kItalian = 5;

// Value 1 has no pair in any of these tables: toCode gives 0 for it and fromCode turns 0 back into
// 1, so the default survives the round trip.
constexpr TOSetupCountry::CodePair kLanguageCodes[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr TOSetupCountry::CodePair kLanguageCodesQ700[] = {{2, 1}, {3, 2}, {5, 3}};
constexpr TOSetupCountry::CodePair kLanguageCodesQ300_110[] = {{2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}};
constexpr TOSetupCountry::CodePair kCharacterSetCodes[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},
                                                           {6, 5}, {7, 7}, {8, 6}, {11, 8}};
// Code 4 stands for value 10 here but for value 5 in the table above, so a code has to be read
// back with the table it was written with.
constexpr TOSetupCountry::CodePair kCharacterSetCodesQ700_200[] = {{2, 1},  {3, 2},  {4, 3},  {6, 5},
                                                                   {9, 6},  {10, 4}, {12, 7}, {13, 8}};

int32_t toCode(std::span<const TOSetupCountry::CodePair> pairs, int32_t value)
{
    for (const auto& pair : pairs) {
        if (pair.value == value)
            return pair.code;
    }
    return 0;
}

int32_t fromCode(std::span<const TOSetupCountry::CodePair> pairs, int32_t code)
{
    for (const auto& pair : pairs) {
        if (pair.code == code)
            return pair.value;
    }
    return 1;
}

} // namespace

int32_t TOSetupCountry::WriteFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupCountry*>(&object) ? 1 : 0;
}

int32_t TOSetupCountry::ReadFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupCountry*>(&object) ? 1 : 0;
}

int32_t TOSetupCountry::CheckAll(DSetupCountry& country, DDataField** field)
{
    return CheckFields({{&country.characterSet, true, [&] { return CheckCharacterSet(country.characterSet); }},
                        {&country.language, true, [&] { return CheckLanguage(country.language); }}},
                       field);
}

int32_t TOSetupCountry::CheckLanguage(DEnumerated& language)
{
    return acceptsLanguage(language.GetValue()) ? 0 : kSetupEntryNotValid;
}

int32_t TOSetupCountry::CheckCharacterSet(DEnumerated& characterSet)
{
    return acceptsCharacterSet(characterSet.GetValue()) ? 0 : kSetupEntryNotValid;
}

void TOSetupCountry::SetDefaults(DSetupCountry& country)
{
    country.language.SetValue(1);
    country.characterSet.SetValue(1);
}

int32_t TOSetupCountry::CharacterSetToCode(int32_t value)
{
    return toCode(characterSetCodes(), value);
}

int32_t TOSetupCountry::LanguageToCode(int32_t value)
{
    return toCode(languageCodes(), value);
}

// An unknown code overwrites the field with 1, and the result is still 1, so the caller cannot
// tell the two cases apart.
int32_t TOSetupCountry::CharacterSetFromCode(int32_t code, DEnumerated& characterSet)
{
    characterSet.SetValue(fromCode(characterSetCodes(), code));
    return 1;
}

int32_t TOSetupCountry::LanguageFromCode(int32_t code, DEnumerated& language)
{
    language.SetValue(fromCode(languageCodes(), code));
    return 1;
}

std::span<const TOSetupCountry::CodePair> TOSetupCountry::languageCodes()
{
    return kLanguageCodes;
}

std::span<const TOSetupCountry::CodePair> TOSetupCountry::characterSetCodes()
{
    return kCharacterSetCodes;
}

std::span<const TOSetupCountry::CodePair> TOSetupCountry_Q700::languageCodes()
{
    return kLanguageCodesQ700;
}

bool TOSetupCountry_Q300::acceptsCharacterSet(int32_t value)
{
    // Leaves 1, 2, 3, 4 and 6 of the inherited range 1 to 6.
    return value != kItalian && TOSetupCountry_Q700::acceptsCharacterSet(value);
}

bool TOSetupCountry_Q200::acceptsCharacterSet(int32_t value)
{
    // The terminal's brand is asked only for value 11; every other value is settled before that
    // call.
    return TOSetupCountry_Q300::acceptsCharacterSet(value) || (value == kHebrew && !GetTerminal()->IsBrandLr());
}

bool TOSetupCountry_Q200_600::acceptsCharacterSet(int32_t value)
{
    return TOSetupCountry_Q200::acceptsCharacterSet(value) || value == kKatakana;
}

bool TOSetupCountry_T12::acceptsCharacterSet(int32_t value)
{
    // Hebrew is refused before the inherited rule could let it through; what remains is 1, 2, 3,
    // 4, 6 and 8.
    return value != kHebrew && TOSetupCountry_Q200_600::acceptsCharacterSet(value);
}

bool TOSetupCountry_Q100::acceptsCharacterSet(int32_t value)
{
    return value != kHebrew && TOSetupCountry_Q200::acceptsCharacterSet(value);
}

bool TOSetupCountry_Q700_200::acceptsCharacterSet(int32_t value)
{
    // Returns at once, so the text library alone decides about Unicode and the value rules below
    // are not consulted.
    if (value == CharacterSetField::kUnicode) {
        auto* library = dynamic_cast<TOTextLibraryTable*>(GetTerminal()->GetTOTextLibraryTable());
        return library && library->SupportsUnicodeTables();
    }
    // Accepts 1, 2, 3, 4, 6, 9 and 10.
    return value == 9 || value == 10 || (value != kItalian && TOSetupCountry_Q700::acceptsCharacterSet(value));
}

std::span<const TOSetupCountry::CodePair> TOSetupCountry_Q700_200::characterSetCodes()
{
    return kCharacterSetCodesQ700_200;
}

std::span<const TOSetupCountry::CodePair> TOSetupCountry_Q300_110::languageCodes()
{
    return kLanguageCodesQ300_110;
}

} // namespace td
