#pragma once
// The font choice of the text strip dialog: the scalable fonts with their styles and
// sizes, and beneath them the text colour.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFontDialog;

namespace td {

class TextStripFontDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kColorCombo = 1139;

    // The font and the colour (red in the low byte) shown at first.
    TextStripFontDialog(const QFont& font, uint32_t color, QWidget* parent = nullptr);

    QFont GetFont() const;
    uint32_t GetColor() const;
    QFontDialog& GetFontChooser() const { return *m_fonts; }
    QComboBox& GetColorCombo() const { return *m_colors; }

private:
    QFontDialog* m_fonts;
    QComboBox* m_colors;
};

} // namespace td
