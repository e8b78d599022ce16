#pragma once
// Small helpers the terminal settings dialogs share to lay out their controls: each
// control carries its dialog item id both as item id and as object name.

#include "ui/dialogs/FieldBinding.h"

#include <QString>

#include <cstdint>

class QDialog;
class QLayout;

namespace td {

template <typename Widget>
Widget* SettingsItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    widget->setObjectName(QString::number(id));
    return widget;
}

// OK and Cancel under the dialog's controls, wired to accept and reject.
void AddOkCancel(QDialog* dialog, QLayout* layout);

} // namespace td
