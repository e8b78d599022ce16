#pragma once
// Marks a control of a transfer dialog as the dialog item with the id and answers it.

#include "widgets/DialogItem.h"

#include <cstdint>

namespace td {

template <typename Widget>
Widget* TransferItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    return widget;
}

} // namespace td
