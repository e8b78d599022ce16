/*
 * Builds the page that shows the controller's IP address from the record and writes the edited
 * address back through Store.
 */
#include "DmcSettingsPage.h"

#include "CLdIpAddressCtrl.h"
#include "DmcConfig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

// The two controls are created without a parent; adding them to the group's grid layout makes the
// group their owner, so they are deleted with the page.
CDmcSettingsPage::CDmcSettingsPage(const LdConfigBlock& config, QWidget* parent)
    : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001, parent), m_ip(new CLdIpAddressCtrl(1032)),
      m_servo(new QComboBox)
{
    auto* group = new QGroupBox(QStringLiteral("Ethernet Configuration"), this);
    auto* grid = new QGridLayout(group);
    m_servo->setObjectName(QStringLiteral("1033"));
    m_servo->addItem(QStringLiteral("Servo nbr %1").arg(0));
    m_servo->setCurrentIndex(0);
    m_ip->SetText(config.Text(kDmcIpOffset, kDmcIpLength + 1));
    grid->addWidget(new QLabel(QStringLiteral("Servo nbr:"), group), 0, 0);
    grid->addWidget(m_servo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("IP Address:"), group), 1, 0);
    grid->addWidget(m_ip, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void CDmcSettingsPage::Store(LdConfigBlock& config) const
{
    // The size is the same as in the constructor and the key table, 15 characters and one more
    // byte.
    config.SetText(kDmcIpOffset, kDmcIpLength + 1, m_ip->Text());
}

} // namespace td
