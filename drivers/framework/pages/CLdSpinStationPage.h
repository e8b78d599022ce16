#pragma once
// A settings page with the default station of the driver's record (LdSpinStation) in an edit
// box with a spin control: the driver names the page, the spin's range, the stations it takes
// and the message that refuses any other.

#include "CLdPropertyPage.h"
#include "LdConfigure.h"

class QLineEdit;

class CLdSpinStationPage : public CLdPropertyPage {
public:
    CLdSpinStationPage(const LdConfigBlock& config, const LdSpinStation& rule, QWidget* parent = nullptr);

    bool OnKillActive() override;
    void Store(LdConfigBlock& config) const override;

private:
    LdSpinStation m_rule;
    int m_station;
    QLineEdit* m_edit;
};
