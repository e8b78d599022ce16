#include "ui/settings/CDiaSetupPeripherals.h"

#include "ui/settings/CPeripheralsTreeCtrl.h"
#include "ui/settings/SettingsControls.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kTreeId = 987;

} // namespace

CDiaSetupPeripherals::CDiaSetupPeripherals(QWidget* parent)
    : CDiaGeneral(parent), m_tree(SettingsItem(new CPeripheralsTreeCtrl, kTreeId))
{
    setWindowTitle("Peripheral configuration");
    // Room for both ports with their parameters, two cards and every function.
    resize(420, 480);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
}

CDiaSetupPeripherals::~CDiaSetupPeripherals() = default;

bool CDiaSetupPeripherals::OnInitDialog()
{
    CDiaGeneral::OnInitDialog();
    m_tree->Init();
    return true;
}

void CDiaSetupPeripherals::OnOK()
{
    m_tree->OpenSelectedItem();
}

void CDiaSetupPeripherals::OnCancel()
{
    if (!m_tree->CancelDrag())
        CDiaGeneral::OnCancel();
}

void CDiaSetupPeripherals::keyPressEvent(QKeyEvent* event)
{
    // Without a default button Enter would do nothing: it opens the selected item instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    CDiaGeneral::keyPressEvent(event);
}

} // namespace td
