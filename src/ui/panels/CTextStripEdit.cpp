/*
 * A plain text edit whose alignment is set as the document's default text option, so it applies to
 * all lines and adds nothing to the text.
 */
#include "ui/panels/CTextStripEdit.h"

#include <QTextDocument>
#include <QTextOption>

namespace td {

CTextStripEdit::CTextStripEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves to the next control instead of entering a tab character.
    setTabChangesFocus(true);
    setFixedSize(kDefaultWidth, kDefaultHeight);
}

void CTextStripEdit::SetAlignment(int32_t alignment)
{
    m_alignment = alignment;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

} // namespace td
