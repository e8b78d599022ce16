#pragma once
// The value of a multi-language text: a text of its own while the project has no
// languages, or a reference (library index) to a numbered text of the language tables,
// whose wording in the current language it then shows. Reading the text fetches that
// wording into the value's own fields, so the reads change the value.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class BinaryArchive;

class CMultiLangText {
public:
    // The wording of a reference to a number the current language lacks.
    static constexpr const char* kTextDeleted = "Text deleted";

    const std::string& GetText();
    const std::u16string& GetWideText();
    // "@n" of the index in multi-language mode (empty for index 0), else the own text.
    std::string GetStoredText() const;
    // The same without a copy: a view of the own text, or of "@n" formed in room; valid
    // while both live and the text is not changed.
    using StoredRoom = std::array<char, 12>;
    std::string_view GetStoredText(StoredRoom& room) const;
    int32_t GetLength();
    uint32_t GetLibraryIndex() const { return m_index; }
    void SetLibraryIndex(uint32_t index) { m_index = index; }
    // The own 8-bit text as it is held, without any lookup.
    const std::string& GetOwnText() const { return m_text; }

    void SetText(std::string_view text, bool keep);
    void SetWideText(std::u16string_view text, bool keep);
    void SetFromField(CMultiLangText& other, bool keep);
    void SetStoredText(std::string_view text);
    void AssignFrom(CMultiLangText& other, bool keep);
    // A text of its own that an editor made from the wording of library text number in the
    // language table tableIndex goes back under that number into that language only, and
    // the value refers to it again: the other languages keep their wording. Without such a
    // number (0, or none the library can take) it becomes a new library text with its
    // wording in every language, shared with an equal text only while the project reuses
    // its texts. Outside multi-language mode nothing changes.
    void StoreEditedText(uint32_t number, int32_t tableIndex);
    // Follows the assignment mode of the project's language tool.
    void CopyFrom(CMultiLangText& other);
    // The clipboard form; loading past the end of the data throws ArchiveException.
    void Serialize(BinaryArchive& archive);

private:
    // Fetches the index's wording from the current language table into the own fields;
    // false when the number is missing there.
    bool fetch();

    int32_t m_unicode = 0;
    std::u16string m_wide;
    std::string m_text;
    std::string m_result;
    std::u16string m_wideResult;
    uint32_t m_index = 0;
};

} // namespace td
