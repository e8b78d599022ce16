#pragma once
// The settings page of the internal driver: the number of volatile and battery-backed bit
// and word devices (0 to 4096 each), with the addresses each area then spans.

#include "CLdPropertyPage.h"
#include "InternConfig.h"

class QLabel;
class QLineEdit;

class CInternSettingsPage : public CLdPropertyPage {
public:
    explicit CInternSettingsPage(const InternAreas& areas, QWidget* parent = nullptr);

    const InternAreas& Areas() const { return m_areas; }
    bool OnKillActive() override;

private:
    void UpdateRanges();

    InternAreas m_areas;
    QLineEdit* m_mDevices;
    QLineEdit* m_dDevices;
    QLineEdit* m_bupMDevices;
    QLineEdit* m_bupDDevices;
    QLabel* m_mRange;
    QLabel* m_dRange;
    QLabel* m_bupMRange;
    QLabel* m_bupDRange;
};
