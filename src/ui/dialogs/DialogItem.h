#pragma once
// Gives a control its dialog item id, also as its object name, so that records, handlers and
// tests find it by the id.

#include "ui/dialogs/FieldBinding.h"

#include <QString>

#include <cstdint>

namespace td {

// Answers the widget.
template <typename Widget>
Widget* DialogItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace td
