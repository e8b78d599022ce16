#pragma once
// The multi-language settings: the switch that turns the project's languages on, the
// language control register (a word signal whose value selects the language at run time)
// and, for each of the ten user languages, its character set, the system language the
// terminal shows its own messages in, its Unicode language group and its font size.
// Everything per language is reached by the language's table (number minus 1000).

#include "core/fields/DIOValue.h"
#include "setup/CharacterSetField.h"
#include "setup/DSetupObject.h"

#include <array>
#include <string>

namespace td {

class Terminal;

class DTextLibraryTable;

class DSetupMultiLanguage : public DSetupObject {
public:
    static constexpr int32_t kTypeId = 142;
    static constexpr int32_t kLanguages = 10;

    // The switch, the control register, the character sets and the system languages
    // exist where the model's converter supports them.
    class EnableField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Enable"; }
        bool IsSupported() const override;
    };
    class IOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IO"; }
        bool IsSupported() const override;
        // Empty or a word signal.
        bool IsValid() const override;
    };
    // A set the model's country settings refuse is refused here too.
    class CharSetField : public CharacterSetField {
    public:
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;
    };
    class SysLangField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "SysLang"; }
        uint32_t GetMax() const override { return 19; }
        bool IsSupported() const override;
    };
    class UnicodeLangField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "UnicodeLang"; }
        uint32_t GetMax() const override { return 12; }
    };
    // The keyword is spelled so in every project file.
    class FontField : public DString {
    public:
        const char* GetKeyword() const override { return "SystenLangFont"; }
        bool IsValid() const override { return IsValidText(m_text); }
        bool IsValidText(std::string_view text) const override;
        // Menu commands 30276-30280 of the five sizes; any other gives "8x16".
        void SetFromCommand(int32_t command);
        int32_t GetCommand() const;
        // The terminal's number of a font of this size.
        int32_t GetFontNumber(Terminal& terminal) const;
        // The size the terminal names for the number; a number it does not name leaves the
        // text as it is.
        void SetFromFontNumber(Terminal& terminal, int32_t number);
    };

    DSetupMultiLanguage();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The language index of a table: its number less 1200, 1100 or 1000; -1 for a null
    // table, a number below 1000 or an index of 10 or more.
    static int32_t GetLanguageIndex(const DTextLibraryTable* table);

    bool SetSystemLanguage(const DTextLibraryTable* table, uint32_t value);
    // The built-in language (builtIn true) or the user-defined one; -1 for a bad table.
    int32_t GetSystemLanguage(const DTextLibraryTable* table, bool& builtIn) const;
    bool SetUnicodeLanguage(const DTextLibraryTable* table, uint32_t value);
    // -1 for a null table, 0 for one outside 1000-1009.
    int32_t GetCharSet(const DTextLibraryTable* table) const;
    int32_t SetCharSetText(const DTextLibraryTable* table, std::string_view keyword);
    std::string GetCharSetText(const DTextLibraryTable* table) const;
    // Null for a bad table.
    FontField* GetFontField(const DTextLibraryTable* table);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupMultiLanguage>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override;
    // Every supported field, the per-language ones with their index.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    EnableField enable;
    IOField io;
    std::array<CharSetField, kLanguages> charSet;
    std::array<SysLangField, kLanguages> sysLang;
    std::array<UnicodeLangField, kLanguages> unicodeLang;
    std::array<FontField, kLanguages> font;

private:
    // The index of a user language table (1000-1009); -1 otherwise.
    static int32_t userIndex(const DTextLibraryTable* table);
};

void RegisterSetupMultiLanguageType();

} // namespace td
