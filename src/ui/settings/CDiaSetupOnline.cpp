/*
 * Describes a single item, the check box with its variable and its project field, and leaves
 * loading, checking and storing to the shared item functions.
 */
#include "ui/settings/CDiaSetupOnline.h"

#include "setup/DSetupOnline.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace td {

CDiaSetupOnline::CDiaSetupOnline(QWidget* parent)
    : CDiaGeneral(parent), m_timeChannelsCheck(SettingsItem(new QCheckBox("&Time channels"), 101))
{
    setWindowTitle("Online Settings");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_timeChannelsCheck);
    AddOkCancel(this, layout);
}

bool CDiaSetupOnline::DescribeItem(int n, FieldBinding& record)
{
    // Cleared before the test below, so a refused item number leaves no binding from an earlier
    // call in the record.
    record.Clear();
    record.SetDialog(this);
    DSetupOnline* online = GetSetupOnline();
    if (n != 0 || !online)
        return false;
    record.BindFieldKind4(online->onlineTimeCh);
    record.BindVariable(m_timeChannels);
    record.SetControl(m_timeChannelsCheck);
    return true;
}

bool CDiaSetupOnline::Validate()
{
    return EnabledItemsValid(*this);
}

} // namespace td
