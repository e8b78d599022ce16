/*
 * Wraps an LED editor in a dialog and gives it the LED list and count of the keyboard or, without
 * one, of the current terminal. The editor's exit signal is wired to reject, so leaving the editor
 * closes the dialog.
 */
#include "ui/panels/CDiaLed.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/panels/ListDialogSteps.h"

#include <QVBoxLayout>

namespace td {

int32_t LedDialogStartRow = 0;

namespace {

DLEDContainer* ledList(DQkey* keyboard)
{
    return keyboard ? &keyboard->GetLEDs() : GetLEDContainer();
}

int32_t ledCount(DQkey* keyboard)
{
    if (keyboard)
        return static_cast<int32_t>(keyboard->numLEDs.GetValue());
    // With no current terminal or no LED data the count is 0.
    Terminal* terminal = GetCurrentTerminal();
    TLed* leds = terminal ? terminal->GetLeds() : nullptr;
    return leds ? leds->GetLedCount() : 0;
}

} // namespace

CDiaLed::CDiaLed(DQkey* keyboard, QWidget* parent)
    : CDiaGeneral(parent), m_editor(new LedEditor(*this, ledList(keyboard), ledCount(keyboard), keyboard))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    setSizeGripEnabled(true);
    setWindowTitle(QString());
    connect(m_editor, &LedEditor::exitClicked, this, &QDialog::reject);
}

bool CDiaLed::ConfirmDiscardOfRow()
{
    return ConfirmDiscardTypedChanges(*this);
}

void CDiaLed::OnInitItems()
{
    m_editor->Init(LedDialogStartRow);
    // Reset after use, so that a preset row does not carry over to the next dialog.
    LedDialogStartRow = 0;
}

} // namespace td
