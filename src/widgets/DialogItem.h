#pragma once
// Dialog item ids: a control carries the id of its dialog item, also as its object name, so
// that records, handlers and tests find it by the id.

#include <QString>
#include <QWidget>

#include <cstdint>

namespace td {

// Marks a widget as the dialog item with the id, so that records can enable it as a
// dependent item of its owner window; FindDialogItem answers it (null when none).
void SetDialogItemId(QWidget* widget, int32_t id);
QWidget* FindDialogItem(const QWidget* owner, int32_t id);

// Answers the widget.
template <typename Widget>
Widget* DialogItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace td
