#pragma once
// A terminal font with style: the fixed font's name and size plus an effect (3D effect
// and shadow) and the italic and underline flags. On terminals with resizable fonts
// the key line carries the style as four more numbers.

#include "core/fields/DFFixedFont.h"

#include <cstdint>

namespace td {

class DFFont : public DFFixedFont {
public:
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Font || DFFixedFont::IsFieldKind(kind);
    }
    // The text, then width, height and style.
    void CopyFrom(const DDataField& other) override;
    // Name, size text (width and height read again from it), width, height, effect,
    // italic and underline, each number 32 bits.
    void Serialize(BinaryArchive& archive) override;
    // "name,WxH", followed on terminals with resizable fonts by ",resizable,effect,italic,
    // underline".
    bool Export(TextArchive& archive, int32_t index) const override;
    // Reads the key line form of Export. The style is taken only when all four trailing
    // numbers are present and valid; otherwise it is cleared and the size is "WxH".
    bool Import(TextArchive& archive, int32_t index) override;

    // One more size, "Resizable", on terminals with resizable fonts.
    int GetSizeCount() const override;
    std::string GetSizeName(int n) const override;

    // The 3D effect: 0 none, 1 raised, 2 sunken.
    int32_t GetEffect() const { return m_effect / 3; }
    // 1 raised, 2 sunken, anything else none; the shadow is kept.
    void SetEffect(int32_t effect);
    // The shadow: 0 none, 3 up, 4 down.
    int32_t GetShadow() const;
    // 3 up, 4 down, anything else none; the 3D effect is kept.
    void SetShadow(int32_t shadow);
    // The combined effect number, 3 times the 3D effect plus the shadow column.
    int32_t GetEffectValue() const { return m_effect; }
    bool GetItalic() const { return m_italic != 0; }
    void SetItalic(bool italic) { m_italic = italic ? 1 : 0; }
    bool GetUnderline() const { return m_underline != 0; }
    void SetUnderline(bool underline) { m_underline = underline ? 1 : 0; }
    // Italic in bit 7, underline in bit 6, the effect number in bits 0 to 5.
    uint8_t PackStyle() const;
    void UnpackStyle(uint8_t style);

protected:
    int32_t CheckOnTerminal(Terminal& terminal) const override;
    std::unique_ptr<DFFixedFont> MakeCandidate() const override;

private:
    static constexpr int32_t kHighestEffect = 8;

    int32_t m_effect = 0;
    uint8_t m_italic = 0;
    uint8_t m_underline = 0;
};

} // namespace td
