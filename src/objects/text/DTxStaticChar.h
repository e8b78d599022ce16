#pragma once
// One character of fixed text in a text block or an alarm: a character typed alone, or a
// line break ('\r').

#include "objects/lists/DMultiLangString.h"
#include "objects/text/DTxStaticText.h"

#include <memory>

namespace td {

class DTxStaticChar : public DTxStaticText {
public:
    static constexpr int32_t kTypeId = 69;

    class TextField : public DFMultiLangText {};

    DTxStaticChar();
    explicit DTxStaticChar(char c);
    DTxStaticChar(int32_t row, int32_t column);
    DTxStaticChar(char c, int32_t row, int32_t column);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    // Only with the model's static-character converter.
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    // One "Char" key: the character, '\r' as "\r", '"' and '\' escaped, a library
    // reference as its "@n" form.
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTxStaticChar>(); }

    bool IsLineBreak() const override { return GetChar() == '\r'; }
    int32_t EndRowFor(int32_t width) const override;
    int32_t EndColumnFor(int32_t width) const override;
    int32_t RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const override;
    std::string GetCellText(size_t max) const override;
    bool IsStaticChar() const override { return true; }

    // The first character of the text; 0 for an empty text.
    char GetChar() const;
    void SetChar(char c);
    TextField& GetTextField() { return m_text; }
    const TextField& GetTextField() const { return m_text; }

private:
    TextField m_text;
};

} // namespace td
