#pragma once
// The station page of the configuration sheet: the default station, 0 to 127.

#include "CLdPropertyPage.h"

class QLineEdit;

class CLdStationPage : public CLdPropertyPage {
public:
    explicit CLdStationPage(int defaultStation, QWidget* parent = nullptr);

    int DefaultStation() const { return m_defaultStation; }
    bool OnKillActive() override;

private:
    int m_defaultStation;
    QLineEdit* m_edit;
};
