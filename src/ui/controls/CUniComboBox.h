#pragma once
// The combo box of texts that may be Unicode: every item added with AddStringW keeps its
// wide text beside an item text of as many "W" as it has characters. While the project
// works in Unicode text mode the box shows the wide texts in the Unicode font, taken on
// the first wide look-up; otherwise it is the OEM combo box.

#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/UnicodeFont.h"

#include <string>

namespace td {

class CUniComboBox : public CZEVComboBox {
    Q_OBJECT
public:
    // The mode is the current project's Unicode text mode.
    explicit CUniComboBox(QWidget* parent = nullptr);

    // Switching the mode off gives the box its own font back.
    void SetUnicodeMode(bool on);
    bool IsUnicodeMode() const { return m_unicode; }
    // Adds an item with an ANSI text; answers its index.
    int AddString(const std::string& text);
    int AddStringW(const std::u16string& text);
    // The first item from start (-1 from the first) whose wide text equals the text, or -1.
    int FindStringW(int start, const std::u16string& text);
    // The item's ANSI text, empty for an index without an item.
    std::string GetItemText(int index) const;
    // The item's wide text, empty for an index without one.
    std::u16string GetItemTextW(int index);
    void DeleteString(int index) { removeItem(index); }
    void RefreshFont() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // In Unicode text mode the box keeps the Unicode font.
    bool ShowsTerminalFont() const override { return !m_unicode; }

private:
    bool m_unicode;
    // Taken on the first wide look-up.
    UnicodeFontUse m_font;
};

// Moves the wide text of the selected item into the member, or selects the item of the
// member's text (a text not in the list keeps the selection); nothing outside Unicode
// text mode.
void DDX_UniComboText(bool save, CUniComboBox& combo, std::u16string& member);

} // namespace td
