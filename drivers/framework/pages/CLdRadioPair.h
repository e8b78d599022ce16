#pragma once
// A pair of radio buttons for a 0/1 option on a page, named after their control numbers; the
// second button stands for 1.

#include <QString>

class QRadioButton;
class QWidget;

class CLdRadioPair {
public:
    CLdRadioPair(QWidget* parent, const QString& first, int firstId, const QString& second, int secondId, bool value);
    bool Value() const;
    QRadioButton* First() const { return m_first; }
    QRadioButton* Second() const { return m_second; }

private:
    QRadioButton* m_first;
    QRadioButton* m_second;
};
