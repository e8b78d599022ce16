#pragma once
// The main frame's drop-down list of the terminal characters 32 to 255, one item per
// code in ascending order: the item at index i is the character 32 + i. The items are
// drawn in the text font of an active text block editor, magnified twice for fonts of 8
// pixels or less; without one they are 16 by 16 pixels and show no glyph.

#include <QComboBox>

#include <functional>

namespace td {

class CTextFont;

class COemCharComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kFirstCode = 32;
    // The font of the active text block editor; null while none is active.
    using FontSource = std::function<const CTextFont*()>;

    explicit COemCharComboBox(QWidget* parent = nullptr);

    void SetFontSource(FontSource source) { m_fontSource = std::move(source); }
    const CTextFont* GetTextFont() const { return m_fontSource ? m_fontSource() : nullptr; }
    // The items take the size of the font active now.
    void showPopup() override;

private:
    FontSource m_fontSource;
};

} // namespace td
