#pragma once
// The station page of the configuration sheet: the default station, 0 to the driver's
// highest station (127 unless the driver names another).

#include "CLdPropertyPage.h"

class QLineEdit;

class CLdStationPage : public CLdPropertyPage {
public:
    explicit CLdStationPage(int defaultStation, int highestStation = 127, QWidget* parent = nullptr);

    int DefaultStation() const { return m_defaultStation; }
    bool OnKillActive() override;

private:
    int m_defaultStation;
    int m_highestStation;
    QLineEdit* m_edit;
};
