#pragma once
// The TOSetupCountry converter family: which system languages and character sets a
// terminal model accepts, their defaults, and the codes under which the settings record
// carries both choices. The family sends nothing itself. Each version class derives from
// the version it continues.

#include "compiler/settings/TOSetupObject.h"

#include <span>

namespace td {

class DDataField;
class DEnumerated;
class DSetupCountry;

class TOSetupCountry : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Value -> code pairs of the two code maps.
    struct CodePair {
        int32_t value;
        int32_t code;
    };

    // The settings record carries the fields: nothing to write or read here, 1 for the
    // family's own record and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    virtual bool IsLanguageSupported() { return true; }
    virtual bool IsCharacterSetSupported() { return true; }
    // The character set, then the language: the first failing code with its field.
    virtual int32_t CheckAll(DSetupCountry& country, DDataField** field);
    virtual int32_t CheckLanguage(DEnumerated& language);
    virtual int32_t CheckCharacterSet(DEnumerated& characterSet);
    // Language 1 (English) and character set 1 (Swedish).
    virtual void SetDefaults(DSetupCountry& country);
    // The codes sent to the terminal: 0 for a value the version has no code for. A code
    // the version does not know gives value 1.
    virtual int32_t CharacterSetToCode(int32_t value);
    virtual int32_t LanguageToCode(int32_t value);
    virtual int32_t CharacterSetFromCode(int32_t code, DEnumerated& characterSet);
    virtual int32_t LanguageFromCode(int32_t code, DEnumerated& language);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the version accepts a language or a character set value.
    virtual bool acceptsLanguage(int32_t value) { return value >= 1 && value <= 5; }
    virtual bool acceptsCharacterSet(int32_t value) { return value >= 1 && value <= 8; }
    virtual std::span<const CodePair> languageCodes();
    virtual std::span<const CodePair> characterSetCodes();
};

class TOSetupCountry_90 : public TOSetupCountry {
public:
    using TOSetupCountry::TOSetupCountry;

protected:
    bool acceptsCharacterSet(int32_t value) override { return value >= 1 && value <= 6; }
};

class TOSetupCountry_Q700 : public TOSetupCountry_90 {
public:
    using TOSetupCountry_90::TOSetupCountry_90;

protected:
    bool acceptsLanguage(int32_t value) override { return value == 1 || value == 2 || value == 3 || value == 5; }
    std::span<const CodePair> languageCodes() override;
};

// Italian is not accepted.
class TOSetupCountry_Q300 : public TOSetupCountry_Q700 {
public:
    using TOSetupCountry_Q700::TOSetupCountry_Q700;

protected:
    bool acceptsCharacterSet(int32_t value) override;
};

// Hebrew is accepted, except on the brand that does not use it.
class TOSetupCountry_Q200 : public TOSetupCountry_Q300 {
public:
    using TOSetupCountry_Q300::TOSetupCountry_Q300;

protected:
    bool acceptsCharacterSet(int32_t value) override;
};

// Katakana as well.
class TOSetupCountry_Q200_600 : public TOSetupCountry_Q200 {
public:
    using TOSetupCountry_Q200::TOSetupCountry_Q200;

protected:
    bool acceptsCharacterSet(int32_t value) override;
};

// No Hebrew.
class TOSetupCountry_T12 : public TOSetupCountry_Q200_600 {
public:
    using TOSetupCountry_Q200_600::TOSetupCountry_Q200_600;

protected:
    bool acceptsCharacterSet(int32_t value) override;
};

// No Hebrew.
class TOSetupCountry_Q100 : public TOSetupCountry_Q200 {
public:
    using TOSetupCountry_Q200::TOSetupCountry_Q200;

protected:
    bool acceptsCharacterSet(int32_t value) override;
};

// Russian, Slavic and, with the text library converter's consent, Unicode; no Italian;
// the character sets travel under codes of their own.
class TOSetupCountry_Q700_200 : public TOSetupCountry_Q700 {
public:
    using TOSetupCountry_Q700::TOSetupCountry_Q700;

protected:
    bool acceptsCharacterSet(int32_t value) override;
    std::span<const CodePair> characterSetCodes() override;
};

// Spanish as a language.
class TOSetupCountry_Q300_110 : public TOSetupCountry_Q700_200 {
public:
    using TOSetupCountry_Q700_200::TOSetupCountry_Q700_200;

protected:
    bool acceptsLanguage(int32_t value) override { return TOSetupCountry_Q700_200::acceptsLanguage(value) || value == 6; }
    std::span<const CodePair> languageCodes() override;
};

// Greek as a character set, French as a language.
class TOSetupCountry_Q300_510 : public TOSetupCountry_Q300_110 {
public:
    using TOSetupCountry_Q300_110::TOSetupCountry_Q300_110;

protected:
    bool acceptsLanguage(int32_t value) override { return TOSetupCountry_Q300_110::acceptsLanguage(value) || value == 7; }
    bool acceptsCharacterSet(int32_t value) override
    {
        return TOSetupCountry_Q300_110::acceptsCharacterSet(value) || value == 12;
    }
};

// Greek as a character set.
class TOSetupCountry_Q700_510 : public TOSetupCountry_Q700_200 {
public:
    using TOSetupCountry_Q700_200::TOSetupCountry_Q700_200;

protected:
    bool acceptsCharacterSet(int32_t value) override
    {
        return TOSetupCountry_Q700_200::acceptsCharacterSet(value) || value == 12;
    }
};

// Two versions no model selects.
class TOSetupCountry_10 : public TOSetupCountry {
public:
    using TOSetupCountry::TOSetupCountry;

protected:
    bool acceptsCharacterSet(int32_t value) override { return value >= 1 && value <= 6; }
};

class TOSetupCountry_40 : public TOSetupCountry {
public:
    using TOSetupCountry::TOSetupCountry;

protected:
    bool acceptsLanguage(int32_t value) override { return value == 1 || value == 5; }
    bool acceptsCharacterSet(int32_t value) override { return value >= 1 && value <= 6; }
};

} // namespace td
