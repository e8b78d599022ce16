/*
 * Edits one number of the setup's port object in a wrapping spin box. The value is read from the
 * port when the dialog initialises, tested by the port's own range check on OK and written back as
 * text by the store step. Each step fetches the port again and copes with a null one.
 */
#include "ui/settings/CDiaTranspMode.h"

#include "setup/DPTNPort.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace td {

CDiaTranspMode::CDiaTranspMode(QWidget* parent) : CDiaGeneral(parent), m_station(SettingsItem(new QSpinBox, 191))
{
    setWindowTitle("Dialog");
    m_station->setRange(0, kMaxStation);
    m_station->setWrapping(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* label = new QLabel("Station :");
    label->setBuddy(m_station);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_station, 0, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

bool CDiaTranspMode::OnInitDialog()
{
    // Filled before the base clears the modification mark.
    if (DPTNPort* port = GetSetupPTNPort())
        m_station->setValue(static_cast<int>(port->station.GetValue()));
    return CDiaGeneral::OnInitDialog();
}

// The box already limits the input to 0 to 32, but the model's range check decides. Without a port
// OK only moves the focus, so the dialog cannot be confirmed.
void CDiaTranspMode::OnOK()
{
    DPTNPort* port = GetSetupPTNPort();
    if (!port || !port->station.IsInRange(static_cast<uint32_t>(m_station->value()))) {
        m_station->setFocus(Qt::OtherFocusReason);
        return;
    }
    CDiaGeneral::OnOK();
}

void CDiaTranspMode::StoreToProject()
{
    if (DPTNPort* port = GetSetupPTNPort())
        port->station.SetText(ToAnsi(m_station->text()));
}

} // namespace td
