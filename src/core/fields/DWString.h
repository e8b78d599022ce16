#pragma once
// A UTF-16 text field (the Unicode wording of texts). In files every UTF-16 unit is one
// group of four upper-case hexadecimal digits and a blank, so the whole text stays on
// one key line whatever it holds.
//
// It lives beside the other field types rather than with the text library that uses it:
// refinement fields of the core (DFTextW) are built on it, and the core must not reach
// up into the object folders.

#include "core/DDataField.h"

#include <string>

namespace td {

class DWString : public DDataField {
public:
    DWString() = default;
    explicit DWString(std::u16string text) : m_text(std::move(text)) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    // The text in the ANSI code page.
    void GetText(std::string& text) const override;
    // Each byte becomes the UTF-16 unit of the same value, as the C runtime's conversion
    // in its default locale does.
    void SetText(std::string_view text) override;
    // The number of units as 32 bits, then the units as 16-bit values from the last to
    // the first.
    void Serialize(BinaryArchive& archive) override;
    bool IsValid() const override { return IsValidWideText(m_text); }
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual const std::u16string& GetWideText() const { return m_text; }
    virtual void SetWideText(std::u16string_view text) { m_text = text; }
    // False, with validation code 1015 set, for a text longer than GetMaxLength.
    virtual bool IsValidWideText(std::u16string_view text) const;
    // 0 = no limit.
    virtual size_t GetMaxLength() const { return 0; }

protected:
    std::u16string m_text;
};

} // namespace td
