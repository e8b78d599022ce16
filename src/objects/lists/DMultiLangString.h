#pragma once
// The field type of every text the terminal shows in the current language. It holds one
// CMultiLangText; the project finds every such field by its field kind 65. In files the
// field holds its stored form: "@n" for a reference to library text n, else the text.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"
#include "objects/lists/CMultiLangText.h"

#include <string>
#include <string_view>

namespace td {

class DMultiLangString : public DDataField {
public:
    DMultiLangString() = default;
    DMultiLangString(const DMultiLangString& other) = default;
    // Copies through the assignment mode of the project's language tool.
    DMultiLangString& operator=(const DMultiLangString& other);
    // Sets the text keeping the reference; answers the current text.
    std::string operator=(std::string_view text);

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override { text = m_value.GetText(); }
    void SetText(std::string_view text) override { m_value.SetText(text, true); }
    void Serialize(BinaryArchive& archive) override { m_value.Serialize(archive); }
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsValidText(m_value.GetText()); }
    // The stored form, neither cut nor escaped.
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    void AssignFrom(DMultiLangString& other, bool keep) { m_value.AssignFrom(other.m_value, keep); }
    std::string GetCurrentText() const { return m_value.GetText(); }
    std::u16string GetWideText() const { return m_value.GetWideText(); }
    std::string GetOemText() const;
    std::string GetAnsiText() const;
    std::string GetStoredText() const { return m_value.GetStoredText(); }
    void SetFromField(DMultiLangString& other, bool keep) { m_value.SetFromField(other.m_value, keep); }
    void SetChar(char c, bool keep) { m_value.SetText(std::string(1, c), keep); }
    void SetWideText(std::u16string_view text, bool keep) { m_value.SetWideText(text, keep); }
    void SetTextString(std::string_view text, bool keep) { m_value.SetText(text, keep); }
    void SetLibraryIndex(uint32_t index) { m_value.SetLibraryIndex(index); }
    void SetStoredText(std::string_view text) { m_value.SetStoredText(text); }
    void StoreEditedText(uint32_t number, int32_t tableIndex) { m_value.StoreEditedText(number, tableIndex); }
    virtual size_t GetMaxLength() const { return 0; }

    // The download's text: in multi-language mode (which the project's conversion into
    // its first language suspends) "@n" for a reference and empty for an own text,
    // otherwise the own text.
    std::string GetTransferText() const { return m_value.GetStoredText(); }
    // A received text: "@n" makes a reference to n (n 0 an empty text).
    void SetTransferText(std::string_view text) { m_value.SetStoredText(text); }
    // The current-language text equals text.
    bool IsEqualText(std::string_view text) const { return m_value.GetText() == text; }

    CMultiLangText& GetValue() const { return m_value; }

private:
    // Reading the text fetches the current wording into the value.
    mutable CMultiLangText m_value;
};

// The text field type of the objects: keyword "Text" unless a nested class names another.
class DFMultiLangText : public DMultiLangString {
public:
    using DMultiLangString::operator=;
    const char* GetKeyword() const override { return "Text"; }
};

} // namespace td
