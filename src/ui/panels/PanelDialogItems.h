#pragma once
// Gives a control of the front panel dialogs its dialog item id, also as its object name,
// so that handlers and tests find it by the id.

#include "ui/dialogs/FieldBinding.h"

#include <QString>
#include <QWidget>

namespace td {

template <typename Widget>
Widget* PanelItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace td
