#include "ui/dialogs/NumberRange.h"

#include "core/MessageBoxes.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QWidget>

namespace td {

namespace {

constexpr uint32_t kIntegerRange = 61716;
constexpr uint32_t kTextTooLong = 61717;

// Shows the framework's message and puts the focus on the control, its text selected.
bool refuse(QWidget* control, const QString& message)
{
    ShowWarningBox(ToAnsi(message), ToAnsi(control->window()->windowTitle()));
    FocusWithSelection(control);
    return false;
}

} // namespace

bool CheckNumberRange(QWidget* control, int64_t value, int64_t min, int64_t max)
{
    return (value >= min && value <= max) || refuse(control, FromAnsi(LoadResString(kIntegerRange)).arg(min).arg(max));
}

bool CheckTextLength(QWidget* control, const QString& text, int max)
{
    return text.size() <= max || refuse(control, FromAnsi(LoadResString(kTextTooLong)).arg(max));
}

} // namespace td
