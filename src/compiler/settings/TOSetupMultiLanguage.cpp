#include "compiler/settings/TOSetupMultiLanguage.h"

#include "setup/DSetupMultiLanguage.h"

namespace td {

int32_t TOSetupMultiLanguage::CheckAll(DSetupMultiLanguage& settings, DDataField** field)
{
    int32_t code = CheckField(settings.enable);
    if (code == 0) {
        code = CheckLanguageIO(settings.io);
        if (code != 0 && field)
            *field = &settings.io;
    }
    for (int32_t n = 0; code == 0 && n < GetLanguageCount() && n < DSetupMultiLanguage::kLanguages; ++n) {
        code = CheckFont(settings.font[size_t(n)]);
        if (code != 0 && field)
            *field = &settings.font[size_t(n)];
    }
    return code;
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
        if (text == size)
            return 0;
    }
    return kSetupEntryNotValid;
}

} // namespace td
