#pragma once
// The telegram page of the configuration sheet: timeout, retries and the retry time of an
// offline station. The interval is shown but disabled unless the driver has a poll interval
// of its own to edit (EnableInterval).

#include "CLdPropertyPage.h"

#include <vector>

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
    // Lets the user edit the interval, for drivers that keep it.
    void EnableInterval();
    // Shows the retries without letting the user edit them, for drivers that keep none.
    void DisableRetries();

private:
    Values m_values;
    std::vector<QWidget*> m_intervalControls;
    std::vector<QWidget*> m_retriesControls;
    QLineEdit* m_interval;
    QLineEdit* m_retryTime;
    QLineEdit* m_timeout;
    QLineEdit* m_retries;
};
