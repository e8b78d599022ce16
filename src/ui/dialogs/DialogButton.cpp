/*
 * Creates the button without a parent, passes it through DialogItem, then adds the tool tip.
 */
#include "ui/dialogs/DialogButton.h"

#include "widgets/DialogItem.h"

#include <QPushButton>

namespace td {

QPushButton* DialogButton(const char* text, int32_t id, const char* toolTip)
{
    auto* button = DialogItem(new QPushButton(text), id);
    button->setToolTip(toolTip);
    return button;
}

} // namespace td
