#pragma once
// Asks for the text of the symbol editor's text tool and its font ("Font" opens the
// font dialog).

#include "core/fields/DFLOGFONT.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace td {

class CDiaSymbEdText : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kIdText = 296;
    static constexpr int32_t kIdGroup = 304;
    static constexpr int32_t kIdFont = 781;

    explicit CDiaSymbEdText(QWidget* parent = nullptr);

    // The font of the text tool before a choice: 12 pixels, normal weight, "Arial".
    static LogFont DefaultFont();

    void SetFont(const LogFont& font) { m_font = font; }
    const LogFont& GetFont() const { return m_font; }
    // The text typed, in the ANSI code page.
    std::string GetText() const;

    // The font dialog on the font; OK takes the choice.
    void OnFont();

private:
    QLineEdit* m_text;
    LogFont m_font = DefaultFont();
};

} // namespace td
