#pragma once
// The TOSetupMultiLanguage converter: every model that supports its object type uses
// this one class. It decides which multi-language settings a model supports, gives their
// defaults and checks them. (The settings record that carries them is written by the
// settings converter.)

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DDataField;
class DSetupMultiLanguage;

class TOSetupMultiLanguage : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    bool IsFieldSupported(DDataField&) override { return true; }
    virtual bool IsSysLangSupported() { return true; }
    virtual bool IsCharSetSupported() { return true; }
    virtual bool IsIOSupported() { return true; }
    virtual bool IsEnableSupported() { return true; }
    // The IO, then per language the font; the first failure with its field.
    virtual int32_t CheckAll(DSetupMultiLanguage& settings, DDataField** field);
    virtual int32_t CheckSysLang(DDataField&) { return 0; }
    // A language's character set: the rule of the model's country settings.
    virtual int32_t CheckCharSet(DDataField& charSet);
    virtual int32_t CheckLanguageIO(DIOValue& io) { return CheckWordSignal(io); }
    virtual void SetDefaults(DSetupMultiLanguage& settings);
    virtual int32_t GetLanguageCount() { return 10; }
    virtual const char* GetDefaultFontName() { return "8x16"; }
    // 0 for one of the five font sizes, else 1005.
    int32_t CheckFont(DDataField& font);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
