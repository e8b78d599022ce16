/*
 * Filters recipe names at two points: single typed characters before they reach the edit, and the
 * whole text after any user edit.
 */
#include "ui/project/CRecipeEdit.h"

#include "core/CharFilters.h"

#include <QKeyEvent>

namespace td {

namespace {

bool isNameCharacter(QChar c)
{
    // The range test must come before the cast, which would otherwise cut U+0141 down to 0x41 and
    // accept it as "A".
    return c.unicode() < 128 && IsRecipeNameChar(static_cast<unsigned char>(c.unicode()));
}

} // namespace

CRecipeEdit::CRecipeEdit(QWidget* parent) : CZEVEditOem(parent)
{
    // A paste keeps the name characters only.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString kept;
        for (QChar c : text) {
            if (isNameCharacter(c))
                kept += c;
        }
        // setText does not emit textEdited, so this handler is not entered again.
        if (kept != text)
            setText(kept);
    });
}

void CRecipeEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys without printable text, such as Backspace or the arrows, go on to the base class.
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !isNameCharacter(text[0]))
        return;
    CZEVEditOem::keyPressEvent(event);
}

} // namespace td
