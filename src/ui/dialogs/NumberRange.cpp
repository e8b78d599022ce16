#include "ui/dialogs/NumberRange.h"

#include "core/MessageBoxes.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QWidget>

namespace td {

namespace {

constexpr uint32_t kIntegerRange = 61716;

} // namespace

bool CheckNumberRange(QWidget* control, int64_t value, int64_t min, int64_t max)
{
    if (value >= min && value <= max)
        return true;
    const QString message = FromAnsi(LoadResString(kIntegerRange)).arg(min).arg(max);
    ShowWarningBox(ToAnsi(message), ToAnsi(control->window()->windowTitle()));
    FocusWithSelection(control);
    return false;
}

} // namespace td
