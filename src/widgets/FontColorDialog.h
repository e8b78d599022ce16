#pragma once
// The font choice with effects and, beneath it, the text colour out of sixteen named
// colours. It lists the scalable fonts (the default: the text strip, the block manager's
// font buttons) or every font (the paint editor's text tool).

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFontDialog;

namespace td {

class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kColorCombo = 1139;

    enum class Fonts { Scalable, All };

    // The font and the colour (red in the low byte) shown at first.
    FontColorDialog(const QFont& font, uint32_t color, QWidget* parent = nullptr, Fonts fonts = Fonts::Scalable);

    QFont GetFont() const;
    uint32_t GetColor() const;
    QFontDialog& GetFontChooser() const { return *m_fonts; }
    QComboBox& GetColorCombo() const { return *m_colors; }

private:
    QFontDialog* m_fonts;
    QComboBox* m_colors;
};

} // namespace td
