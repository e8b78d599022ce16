#pragma once
// The country settings: the terminal's system language and the character set of its
// texts, which text editing, the text-library tools and the views fall back on when no
// language table says otherwise. The model's country converter decides which values are
// allowed.

#include "setup/CharacterSetField.h"
#include "compiler/settings/TOSetupCountry.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupCountry : public SetupRecord<DSetupCountry, TOSetupCountry> {
public:
    static constexpr int32_t kTypeId = 75;

    // 1 "English" up to 7 "French".
    class LanguageField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Language"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 7; }
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 3;
    };
    class CountryCharacterSetField : public CharacterSetField {
    public:
        const char* GetKeyword() const override { return "CharacterSet"; }
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;
    };

    DSetupCountry();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    LanguageField language;
    CountryCharacterSetField characterSet;
};

} // namespace td
