#pragma once
// One table of the text library, a map from text number to text. Its number says what it
// is: 0-999 a message library (DTextLibraryText), 1000-1099 a user language, 1100-1199 a
// built-in system language, 1200 and up a user-defined system language (the language
// tables hold DTextLibraryTextLang). A language table is wholly 8-bit or wholly Unicode.

#include "core/DDataField.h"
#include "core/DMapContainer.h"

#include <string>

namespace td {

class DTextLibraryText;
class DTextLibraryTextLang;

class DTextLibraryTable : public DMapContainer {
public:
    static constexpr int32_t kTypeId = 106;
    static constexpr uint32_t kUserLanguageBase = 1000;
    static constexpr uint32_t kBuiltInBase = 1100;
    static constexpr uint32_t kSystemLanguageBase = 1200;

    class NoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "No"; }
        bool IsValid() const override;
    };
    class DescrField : public DString {
    public:
        const char* GetKeyword() const override { return "Descr"; }
        size_t GetMaxLength() const override;
    };
    class LangField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Lang"; }
    };
    class UniCodeField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "UniCode"; }
        bool IsSupported() const override;
    };

    explicit DTextLibraryTable(bool language = false);
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    uint32_t GetNumber() const { return no.GetValue(); }
    bool IsUnicode() const { return uniCode.GetValue(); }
    bool IsLanguageTable() const { return lang.GetValue(); }
    // Numbers 1100-1199: never counted in the library's size, never sent.
    bool IsBuiltInTable() const { return GetNumber() >= kBuiltInBase && GetNumber() < kSystemLanguageBase; }

    DBase* FindText(uint32_t number) const { return Lookup(int32_t(number)); }
    // The text under the given text's number; a new copy of it when there is none.
    DTextLibraryTextLang* AddText(const DTextLibraryTextLang& text);
    DTextLibraryText* GetOrCreateText(const DTextLibraryText& text);
    DTextLibraryText* ReplaceText(const DTextLibraryText& text);
    DTextLibraryTextLang* UpdateLangText(const DTextLibraryTextLang& text);
    bool RemoveText(uint32_t number);
    int32_t GetMaxTextLength();
    // The terminal's most texts of a message library, and its largest language table in
    // bytes; 0 when the terminal has no text library converter.
    static int32_t GetMaxTextCount();
    static int32_t GetMaxSize();
    // Converts every text between 8-bit (OEM) and UTF-16; the other form stays as it was.
    void SetUnicode(bool on);
    // Fields and texts of another table; this table's number and description stay.
    void AssignTexts(const DTextLibraryTable& other);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextLibraryTable>(); }
    int32_t GetKeyOf(const DBase& child) const override;
    bool CanContain(int32_t typeId) const override;
    // Texts in number order, so that a file saved again is the same byte for byte.
    bool ExportChildren(TextArchive& archive) const override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool) override { return false; }
    bool Check(DBase* context) override;
    bool Compile(TransferMessage& message) override;
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NoField no;
    DescrField descr;
    LangField lang;
    UniCodeField uniCode;
};

} // namespace td
