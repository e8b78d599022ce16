#pragma once
// The edit boxes of project texts. Texts of a project are OEM bytes; CZEVEdit::GetText
// answers the edit's text as such. CZEVEditOem shows the terminal's own characters while
// the main frame's "Use terminal font" option is on and the ANSI form of the text
// otherwise; CZEVEditAnsi always shows the ANSI form.

#include "ui/controls/OemText.h"

#include <QLineEdit>

#include <string>

namespace td {

class CZEVEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    // The text of the edit; here its ANSI bytes.
    virtual std::string GetText() const;
};

class CZEVEditOem : public CZEVEdit {
    Q_OBJECT
public:
    explicit CZEVEditOem(QWidget* parent = nullptr);
    // The text in the OEM code page, converted from the ANSI form when the edit holds it.
    std::string GetText() const override;
    // Shows the OEM text as GetText reads it back.
    void SetText(const std::string& oem);
    // Takes up the option again: while it is on, the edit holds the terminal's characters in
    // the terminal's font and typed characters become their OEM codes.
    virtual void RefreshFont();
    bool IsTerminalFontMode() const { return m_terminalFont; }

protected:
    // Whether typed characters become their OEM codes while the terminal font is shown.
    virtual bool TypesOemCodes() const { return true; }
    // Whether the edit's font follows the option (an edit in a font of its own answers no).
    virtual bool ShowsTerminalFont() const { return true; }

private:
    bool m_terminalFont = false;
    TerminalFontUse m_font;
};

class CZEVEditAnsi : public CZEVEdit {
    Q_OBJECT
public:
    using CZEVEdit::CZEVEdit;
    // The text converted from ANSI to OEM.
    std::string GetText() const override;
};

} // namespace td
