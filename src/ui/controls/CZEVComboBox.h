#pragma once
// The combo box of project texts: while the main frame's "Use terminal font" option is on
// it holds the terminal's characters in the terminal's font, and characters typed into its
// edit become their OEM codes; otherwise it is a plain combo box holding ANSI texts.

#include "ui/controls/OemText.h"

#include <QComboBox>

namespace td {

class CZEVComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CZEVComboBox(QWidget* parent = nullptr);
    // Takes up the option again after it or the language changed.
    virtual void RefreshFont();

protected:
    void showEvent(QShowEvent* event) override;
    // Whether the box's font follows the option (a box in a font of its own answers no).
    virtual bool ShowsTerminalFont() const { return true; }

private:
    QLineEdit* m_typingEdit = nullptr;
    TerminalFontUse m_font;
};

} // namespace td
