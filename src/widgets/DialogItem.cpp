/*
 * Stores a number in a dynamic property of a widget and searches an owner's children for it.
 */
#include "widgets/DialogItem.h"

#include <QVariant>

namespace td {

namespace {

constexpr char kDialogItemId[] = "dialogItemId";

} // namespace

void SetDialogItemId(QWidget* widget, int32_t id)
{
    widget->setProperty(kDialogItemId, id);
}

QWidget* FindDialogItem(const QWidget* owner, int32_t id)
{
    if (!owner)
        return nullptr;
    for (QWidget* child : owner->findChildren<QWidget*>()) {
        // A child without the property reads as 0.
        if (child->property(kDialogItemId).toInt() == id)
            return child;
    }
    return nullptr;
}

} // namespace td
