#pragma once
// The settings page of the motion controller driver: the servo to configure and its IP
// address. The template's own port and protocol controls are not shown.

#include "CLdPropertyPage.h"

class CLdIpAddressCtrl;
class QComboBox;

namespace td {

class CDmcSettingsPage : public CLdPropertyPage {
public:
    explicit CDmcSettingsPage(const LdConfigBlock& config, QWidget* parent = nullptr);

    void Store(LdConfigBlock& config) const override;

private:
    CLdIpAddressCtrl* m_ip;
    QComboBox* m_servo;
};

} // namespace td
