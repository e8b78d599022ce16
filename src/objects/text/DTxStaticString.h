#pragma once
// A run of fixed text in a text block or an alarm. With a row width the text runs on into
// the next row at the width; without one it spans rows at its line-break characters.

#include "objects/lists/DMultiLangString.h"
#include "objects/text/DTxStaticText.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class DTxStaticString : public DTxStaticText {
public:
    static constexpr int32_t kTypeId = 70;

    class TextField : public DFMultiLangText {};

    // Off while a text block re-lays all its text: static strings then leave their size.
    static bool SizeUpdateEnabled;

    DTxStaticString() = default;
    DTxStaticString(std::string_view text, int32_t row, int32_t column);
    DTxStaticString(std::u16string_view text, int32_t row, int32_t column);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    // Every character must be a text character (1043 with the character's code and cell).
    bool Check(DBase* context) override;
    int32_t GetTypeId() const override { return kTypeId; }
    // Same type, cell and current text; recorded when they differ.
    bool IsEqualTo(const DBase& other) const override;
    // The text in "Text" pieces of at most 48 characters, quoted and escaped.
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTxStaticString>(); }
    // The static-string converter's size asked with the object, else one static character
    // per character; the parent text block follows a change.
    void ComputeSize() override;

    int32_t GetWidth() const override;
    int32_t EndRowFor(int32_t width) const override;
    int32_t EndColumnFor(int32_t width) const override;
    int32_t RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const override;
    std::string GetCellText(size_t max) const override;
    bool IsStaticString() const override { return true; }
    int32_t GetTextLength() const { return static_cast<int32_t>(GetText().size()); }

    // Text operations; a position beyond the end pads the text with blanks first.
    void SetCharAt(int32_t pos, char c);
    void InsertChar(int32_t pos, char c);
    void InsertRepeated(int32_t pos, char c, int32_t count);
    void InsertLeft(int32_t pos, std::string_view text, int32_t count);
    // False when pos is at or beyond the end; otherwise removes up to count characters.
    bool DeleteRange(int32_t pos, int32_t count);
    char GetCharAt(int32_t pos) const;
    // The text from pos on as a new string at that character's cell; this one keeps the
    // text before pos. Null when pos is at or beyond the end.
    std::unique_ptr<DTxStaticString> SplitAt(int32_t pos);
    void SetText(std::string_view text);
    void SetText(std::u16string_view text);
    std::string GetText() const { return m_text.GetCurrentText(); }
    // The text from the given row on; false when the object does not reach the row.
    bool GetRowText(int32_t row, std::string& out) const;
    bool GetRowTextPadded(int32_t row, std::string& out) const;
    // The characters of a row up to its line break; the width in a multi-language project.
    int32_t GetRowLength(int32_t row) const;
    // The cell of the character at index; false beyond the width.
    bool PositionOfIndex(int32_t index, int32_t& row, int32_t& col) const;
    // The index of the character in a cell; false before the object or off its walk.
    bool IndexOfPosition(int32_t row, int32_t col, int32_t& index) const;
    // One string per line of the text, without line breaks, each later line at column 0 of
    // its row; the object itself stays.
    void SplitAtLineBreaks(std::list<std::unique_ptr<DTxStaticString>>& list) const;

    TextField& GetTextField() { return m_text; }
    const TextField& GetTextField() const { return m_text; }

private:
    void storeText(std::string_view text);
    std::string paddedTo(int32_t pos) const;

    TextField m_text;
};

} // namespace td
