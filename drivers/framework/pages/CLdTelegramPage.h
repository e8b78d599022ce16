#pragma once
// The telegram page of the configuration sheet: timeout, retries and the retry time of an
// offline station. The interval is shown but disabled: the terminal sets it itself, so it
// is never loaded or stored.

#include "CLdPropertyPage.h"

class QLineEdit;

class CLdTelegramPage : public CLdPropertyPage {
public:
    struct Values {
        int interval = 0;
        int retryTime = 0;
        int timeout = 0;
        int retries = 1;
    };

    explicit CLdTelegramPage(const Values& values, QWidget* parent = nullptr);

    const Values& Taken() const { return m_values; }
    bool OnKillActive() override;

private:
    Values m_values;
    QLineEdit* m_interval;
    QLineEdit* m_retryTime;
    QLineEdit* m_timeout;
    QLineEdit* m_retries;
};
