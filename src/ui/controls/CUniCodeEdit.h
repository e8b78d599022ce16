#pragma once
// The edit of texts that may be Unicode. While the project works in Unicode text mode it
// holds the UTF-16 text itself, in the Unicode font; otherwise it is the OEM edit.

#include "ui/controls/CZEVEdit.h"
#include "ui/controls/UnicodeFont.h"

#include <string>

namespace td {

class CUniCodeEdit : public CZEVEditOem {
    Q_OBJECT
public:
    // The mode is the current project's Unicode text mode.
    explicit CUniCodeEdit(QWidget* parent = nullptr);

    // Switching the mode off gives the edit its own font back.
    void SetUnicodeMode(bool on);
    bool IsUnicodeMode() const { return m_unicode; }
    // Takes the Unicode font on the first wide text; an equal text leaves the edit alone.
    void SetText(const std::u16string& text);
    using CZEVEditOem::GetText;
    // The whole text.
    void GetText(std::u16string& text);
    void GetSel(int& start, int& end) const;
    // A start of -1 removes the selection; an end of -1 runs it to the end of the text.
    void SetSel(int start, int end);
    void DeleteSelection() { del(); }
    // The Unicode font from the setting again, then the OEM edit's choice.
    void RefreshFont() override;

protected:
    bool TypesOemCodes() const override { return !m_unicode; }
    // In Unicode text mode the edit keeps the Unicode font.
    bool ShowsTerminalFont() const override { return !m_unicode; }

private:
    bool m_unicode;
    UnicodeFontUse m_font;
};

// Moves the wide text between the member and the edit; nothing outside Unicode text mode.
void DDX_UniCodeText(bool save, CUniCodeEdit& edit, std::u16string& member);

} // namespace td
