#pragma once
// The texts of the OEM controls. With the main frame's "Use terminal font" option on, the
// OEM edits and combo boxes hold the terminal's characters themselves (every character of
// the OEM code page can be shown and typed); otherwise they hold the ANSI form of the
// texts, as every other control does.

#include <QFont>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace td {

// The option "Use terminal font" of the main frame.
bool IsTerminalFontShown();

// The terminal font on one OEM control while the option is on: the current terminal's font
// for the project's editing character set, the control's own font kept to go back to. A
// control of no project, or whose terminal has no such font, keeps its font.
class TerminalFontUse {
public:
    // Applies the font again while the option is on (the project or its character set may
    // have changed); otherwise gives the control its own font back.
    void Follow(QWidget& control);

private:
    void apply(QWidget& control);
    void release(QWidget& control);

    bool m_applied = false;
    QFont m_own;
};

// An OEM text as an OEM control holds it while the terminal font is shown, and back.
QString FromOemCodes(std::string_view oem);
std::string ToOemCodes(const QString& text);

// While the terminal font is shown and active answers true, every character typed into
// the edit becomes its OEM code ('?' for a character that the code page lacks) before the
// edit sees it.
void InstallOemTyping(QLineEdit* edit, std::function<bool()> active);

} // namespace td
