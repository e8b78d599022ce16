/*
 * Checks what was typed into a dialog's edit and, on failure, warns the user and returns the focus
 * to the control. Every failing check ends in refuse, whose constant false becomes the check's own
 * result, so a caller only has to stop on false.
 */
#include "ui/dialogs/NumberRange.h"

#include "core/MessageBoxes.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

namespace td {

namespace {

constexpr uint32_t kInteger = 61712;
constexpr uint32_t kIntegerRange = 61716;
constexpr uint32_t kPositiveInteger = 61714;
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
    // Both bounds are allowed values; the two arg calls fill the lower placeholder with min, then
    // the other with max.
    return (value >= min && value <= max) || refuse(control, FromAnsi(LoadResString(kIntegerRange)).arg(min).arg(max));
}

bool CheckTextLength(QWidget* control, const QString& text, int max)
{
    return text.size() <= max || refuse(control, FromAnsi(LoadResString(kTextTooLong)).arg(max));
}

bool ReadUnsignedInRange(QLineEdit* edit, uint32_t min, uint32_t max, uint32_t& value)
{
    bool number = false;
    const qulonglong typed = edit->text().trimmed().toULongLong(&number);
    // Tested before the narrowing cast below, which would turn 4294967296 into 0. That text gets
    // the positive-integer message, while 300 against 0..255 passes here and gets the range
    // message.
    if (!number || typed > std::numeric_limits<uint32_t>::max())
        return refuse(edit, FromAnsi(LoadResString(kPositiveInteger)));
    if (!CheckNumberRange(edit, static_cast<int64_t>(typed), min, max))
        return false;
    value = static_cast<uint32_t>(typed);
    return true;
}

bool ReadInteger(QLineEdit* edit, int32_t& value)
{
    bool number = false;
    const int typed = edit->text().trimmed().toInt(&number);
    if (!number)
        return refuse(edit, FromAnsi(LoadResString(kInteger)));
    value = typed;
    return true;
}

} // namespace td
