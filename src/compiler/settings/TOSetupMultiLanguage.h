#pragma once
// The TOSetupMultiLanguage converter: every model that supports its object type uses
// this one class. It decides which multi-language settings a model supports, gives their
// defaults and checks them, and writes and reads the two parts of them that the settings
// record of the model carries (the record writer decides where they go).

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

    // Download and upload of the object alone carry the first part.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    // The switch, the control register's terminal address, then per language the code of
    // its character set and its system language: 22 fields. 0 at the first field that does
    // not fit (the fields before it stay), else 1.
    virtual int32_t WriteFirstPart(TransferMessage& message, DSetupMultiLanguage& settings);
    // Per language its Unicode language, then per language its font's number in the
    // model's font list: 20 fields, 0 at the first that does not fit, else 1.
    virtual int32_t WriteSecondPart(TransferMessage& message, DSetupMultiLanguage& settings);
    // The fields of WriteFirstPart. An empty or missing field leaves its value; the switch
    // always reads as off (the upload's language rebuild turns it on again). Always 1.
    virtual int32_t ReadFirstPart(TransferMessage& message, DSetupMultiLanguage& settings);
    // The fields of WriteSecondPart, the same way; a font number the model does not name
    // leaves the font. Always 1.
    virtual int32_t ReadSecondPart(TransferMessage& message, DSetupMultiLanguage& settings);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
