/*
 * Checks the multi-language settings and moves them through a message in two parts. WriteFields
 * and ReadFields forward the first part alone; the second has its own pair of methods. Each part
 * is a run of fields without labels, so a reader must take them in the order its writer adds them,
 * one whole block of languages after another. Character sets are translated by the model's country
 * converter and fonts by the terminal's font numbers, and both cope with a missing helper without
 * shifting the fields that follow.
 */
#include "compiler/settings/TOSetupMultiLanguage.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/TOSetupCountry.h"
#include "setup/DSetupMultiLanguage.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr size_t kLanguages = DSetupMultiLanguage::kLanguages;

TOSetupCountry* countryOf(Terminal* terminal)
{
    return terminal ? dynamic_cast<TOSetupCountry*>(terminal->GetTOSetupCountry()) : nullptr;
}

} // namespace

int32_t TOSetupMultiLanguage::CheckAll(DSetupMultiLanguage& settings, DDataField** field)
{
    int32_t code = CheckField(settings.enable);
    if (code == 0) {
        code = CheckLanguageIO(settings.io);
        if (code != 0 && field)
            *field = &settings.io;
    }
    // The language count is virtual, so the array size bounds the loop as well; an override above
    // it cannot read past the fonts. A code from the earlier checks skips the loop.
    for (int32_t n = 0; code == 0 && n < GetLanguageCount() && n < DSetupMultiLanguage::kLanguages; ++n) {
        code = CheckFont(settings.font[size_t(n)]);
        if (code != 0 && field)
            *field = &settings.font[size_t(n)];
    }
    return code;
}

int32_t TOSetupMultiLanguage::CheckCharSet(DDataField& charSet)
{
    auto* country = dynamic_cast<TOSetupCountry*>(GetTerminal()->GetTOSetupCountry());
    auto* choice = dynamic_cast<DEnumerated*>(&charSet);
    // Without a country converter, or with a field that is not a choice, no set can be judged and
    // the entry is refused.
    return country && choice ? country->CheckCharacterSet(*choice) : kSetupEntryNotValid;
}

void TOSetupMultiLanguage::SetDefaults(DSetupMultiLanguage& settings)
{
    settings.enable.SetValue(false);
}

int32_t TOSetupMultiLanguage::CheckFont(DDataField& font)
{
    static const char* const kSizes[] = {"8x8", "8x16", "12x16", "16x8", "16x16"};
    const std::string text = font.GetTextValue();
    for (const char* size : kSizes) {
        // The match is exact: "8x16" passes, while "8X16" or "8 x 16" does not.
        if (text == size)
            return 0;
    }
    return kSetupEntryNotValid;
}

int32_t TOSetupMultiLanguage::WriteFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupMultiLanguage::WriteFirstPart, message, object);
}

int32_t TOSetupMultiLanguage::ReadFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupMultiLanguage::ReadFirstPart, message, object);
}

int32_t TOSetupMultiLanguage::WriteFirstPart(TransferMessage& message, DSetupMultiLanguage& settings)
{
    if (!message.AddShort(settings.enable.GetValue() ? 1 : 0) || !AddTerminalIO(message, settings.io))
        return 0;
    TOSetupCountry* country = countryOf(GetTerminal());
    for (size_t n = 0; n < kLanguages; ++n) {
        // Without a country converter a 0 still goes out, which keeps the system languages at
        // their places: 2 fields, 10 sets, then 10 languages.
        const int32_t code = country ? country->CharacterSetToCode(settings.charSet[n].GetValue()) : 0;
        if (!message.AddShort(code))
            return 0;
    }
    for (size_t n = 0; n < kLanguages; ++n) {
        if (!message.AddShort(int32_t(settings.sysLang[n].GetValue())))
            return 0;
    }
    return 1;
}

int32_t TOSetupMultiLanguage::WriteSecondPart(TransferMessage& message, DSetupMultiLanguage& settings)
{
    for (size_t n = 0; n < kLanguages; ++n) {
        if (!message.AddShort(int32_t(settings.unicodeLang[n].GetValue())))
            return 0;
    }
    for (size_t n = 0; n < kLanguages; ++n) {
        // A 0 likewise fills the font's place when there is no terminal to number it.
        const int32_t number = GetTerminal() ? settings.font[n].GetFontNumber(*GetTerminal()) : 0;
        if (!message.AddWord(uint32_t(number)))
            return 0;
    }
    return 1;
}

int32_t TOSetupMultiLanguage::ReadFirstPart(TransferMessage& message, DSetupMultiLanguage& settings)
{
    uint32_t number = 0;
    // Reads past the switch; the value is not used, and number is overwritten by the next read
    // that delivers one.
    message.ReadUnsignedLong(number);
    settings.enable.SetValue(false);
    ReadTerminalIO(message, settings.io);
    TOSetupCountry* country = countryOf(GetTerminal());
    // Any code the country converter does not know, however large, gives its first set.
    for (size_t n = 0; n < kLanguages; ++n) {
        // The read comes before the test for a converter, so the field is consumed even when its
        // code cannot be translated.
        if (message.ReadUnsignedLong(number) && !message.WasFieldEmpty() && country)
            country->CharacterSetFromCode(int32_t(number), settings.charSet[n]);
    }
    for (size_t n = 0; n < kLanguages; ++n) {
        if (ReadWordField(message, number))
            settings.sysLang[n].SetValue(number);
    }
    return 1;
}

int32_t TOSetupMultiLanguage::ReadSecondPart(TransferMessage& message, DSetupMultiLanguage& settings)
{
    uint32_t number = 0;
    for (size_t n = 0; n < kLanguages; ++n) {
        if (ReadWordField(message, number))
            settings.unicodeLang[n].SetValue(number);
    }
    for (size_t n = 0; n < kLanguages; ++n) {
        // As with the character sets, the field is read first and the terminal tested afterwards.
        if (ReadWordField(message, number) && GetTerminal())
            settings.font[n].SetFromFontNumber(*GetTerminal(), int32_t(number));
    }
    return 1;
}

} // namespace td
