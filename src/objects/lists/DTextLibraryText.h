#pragma once
// The texts of the text library: DTextLibraryText, a numbered text of a message library
// table (a multi-language text), and DTextLibraryTextLang, the wording of one number in
// one language, as 8-bit text or as UTF-16. Their number is their key in the table.
//
// In files an 8-bit text is cut into "Text" lines of at most 49 characters, with carriage
// returns, line feeds, double quotes and backslashes escaped by a backslash.

#include "core/DBase.h"
#include "core/fields/DFTextW.h"
#include "objects/lists/DMultiLangString.h"

#include <string>

namespace td {

class DTextLibraryTextBase : public DBase {
public:
    class NoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "No"; }
        bool IsValid() const override;
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    uint32_t GetNumber() const { return no.GetValue(); }
    void SetNumber(uint32_t number) { no.SetValue(number); }

    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NoField no;

protected:
    // The text field that "Text" lines fill and a print-out shows.
    virtual std::string getPrintedText() const = 0;
};

class DTextLibraryText : public DTextLibraryTextBase {
public:
    static constexpr int32_t kTypeId = 107;

    class TextField : public DFMultiLangText {
    public:
        using DFMultiLangText::operator=;
        size_t GetMaxLength() const override;
    };

    DTextLibraryText();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextLibraryText>(); }
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    TextField text;

protected:
    std::string getPrintedText() const override { return text.GetCurrentText(); }
};

class DTextLibraryTextLang : public DTextLibraryTextBase {
public:
    static constexpr int32_t kTypeId = 108;

    class UniCodeField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "UniCode"; }
    };
    class TextField : public DString {
    public:
        const char* GetKeyword() const override { return "Text"; }
        size_t GetMaxLength() const override;
    };
    class TextWField : public DFTextW {
    public:
        bool IsSupported() const override;
        size_t GetMaxLength() const override;
    };

    DTextLibraryTextLang();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool IsUnicode() const { return uniCode.GetValue(); }

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextLibraryTextLang>(); }
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    int32_t GetSize() const override;

    UniCodeField uniCode;
    TextField text;
    TextWField textW;

protected:
    std::string getPrintedText() const override { return text.Get(); }
};

// The "Text" lines of an 8-bit text, and one line's value read back.
bool ExportTextLines(TextArchive& archive, const std::string& text);
std::string UnescapeTextLine(std::string_view value);

} // namespace td
