#pragma once
// Gives a control of the front panel dialogs its dialog item id, also as its object name,
// so that handlers and tests find it by the id; and their OK (id 1, the default button)
// and Cancel (id 2) buttons.

#include "ui/dialogs/DialogItem.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;

namespace td {

template <typename Widget>
Widget* PanelItem(Widget* widget, int32_t id)
{
    return DialogItem(widget, id);
}

// Adds the buttons at the end of the layout, tied to the dialog's accept and reject.
QDialogButtonBox* AddOkCancel(QDialog& dialog, QBoxLayout& layout);

} // namespace td
