/*
 * Edits one cell's text in place and writes it back when the edit ends. Enter, Escape and a lost
 * focus all end in focusOutEvent, which commits and emits EditEnded once.
 */
#include "ui/controls/CEditItemUni.h"

#include "platform/CodePage.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QKeyEvent>

#include <algorithm>

namespace td {

CEditItemUni::CEditItemUni(int row, int column, std::string& text, std::u16string& wideText, bool unicode,
                           QWidget* parent)
    : CUniCodeEdit(parent), m_row(row), m_column(column), m_text(text), m_wideText(wideText)
{
    SetUnicodeMode(unicode);
    if (unicode)
        SetText(wideText);
    else
        setText(ControlNeedsOemConversion(this) ? FromAnsi(OemToAnsi(text)) : FromOemCodes(text));
}

void CEditItemUni::Commit()
{
    if (m_cancelled)
        return;
    if (IsUnicodeMode())
        GetText(m_wideText);
    else
        m_text = CZEVEditOem::GetText();
}

void CEditItemUni::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Set before the focus moves, because the focus change itself may run the commit.
        m_cancelled = event->key() == Qt::Key_Escape;
        if (QWidget* list = parentWidget())
            list->setFocus();
        // Without a list or a focus to lose no event has come, so the end is called directly, with
        // null.
        if (!m_ended)
            focusOutEvent(nullptr);
        return;
    }
    CUniCodeEdit::keyPressEvent(event);
    // The editor widens to its text, up to the right edge of the list.
    const int wanted = fontMetrics().horizontalAdvance(text()) + 5;
    const int client = contentsRect().width();
    // With 125 wanted, 100 inside and a width of 104, the editor becomes 129 wide, or less at the
    // list's edge.
    if (QWidget* list = parentWidget(); list && wanted > client)
        resize(std::min(width() + wanted - client, list->width() - x()), height());
}

void CEditItemUni::focusOutEvent(QFocusEvent* event)
{
    if (event)
        CUniCodeEdit::focusOutEvent(event);
    if (m_ended)
        return;
    // Set before the signal, so a focus loss caused by its receiver does not end the edit twice.
    m_ended = true;
    Commit();
    emit EditEnded(!m_cancelled);
}

} // namespace td
