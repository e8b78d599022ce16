/*
 * Switches an edit between OEM text and UTF-16 text, with the font following the mode.
 * DDX_UniCodeText moves the text through SetText and GetText, both of which make sure the Unicode
 * font is applied first.
 */
#include "ui/controls/CUniCodeEdit.h"

#include "objects/text/TextModes.h"

#include <algorithm>

namespace td {

CUniCodeEdit::CUniCodeEdit(QWidget* parent) : CZEVEditOem(parent), m_unicode(IsUnicodeTextOn()) {}

void CUniCodeEdit::SetUnicodeMode(bool on)
{
    m_unicode = on;
    if (!on)
        m_font.Release(*this);
}

void CUniCodeEdit::SetText(const std::u16string& text)
{
    m_font.Apply(*this);
    const QString shown = QString::fromStdU16String(text);
    // Setting a text moves the cursor and clears the undo history, so an equal text is not set
    // again.
    if (shown != this->text())
        setText(shown);
}

void CUniCodeEdit::GetText(std::u16string& text)
{
    m_font.Apply(*this);
    text = this->text().toStdU16String();
}

void CUniCodeEdit::GetSel(int& start, int& end) const
{
    // Without a selection both ends are the cursor position, since Qt would answer -1.
    start = hasSelectedText() ? selectionStart() : cursorPosition();
    end = hasSelectedText() ? selectionEnd() : cursorPosition();
}

void CUniCodeEdit::SetSel(int start, int end)
{
    if (start < 0) {
        deselect();
        return;
    }
    const int length = static_cast<int>(text().size());
    const int first = std::min(start, length);
    // With 10 characters, (4, -1) selects 4 to 10, while (8, 3) gives an empty selection at 8.
    const int last = end < 0 ? length : std::clamp(end, first, length);
    setSelection(first, last - first);
}

void CUniCodeEdit::RefreshFont()
{
    m_font.Refresh(*this);
    CZEVEditOem::RefreshFont();
}

void DDX_UniCodeText(bool save, CUniCodeEdit& edit, std::u16string& member)
{
    if (!edit.IsUnicodeMode())
        return;
    if (save)
        edit.GetText(member);
    else
        edit.SetText(member);
}

} // namespace td
