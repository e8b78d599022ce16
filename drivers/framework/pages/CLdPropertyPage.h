#pragma once
// One page of a driver's property sheet: a tab with its caption and help context. The
// sheet asks the page to take its values from its controls when the page is left and when
// the user confirms.

#include <QString>
#include <QWidget>

class LdConfigBlock;
class QLineEdit;

class CLdPropertyPage : public QWidget {
public:
    CLdPropertyPage(const QString& caption, int helpContext, QWidget* parent = nullptr);

    const QString& Caption() const { return m_caption; }
    int HelpContext() const { return m_helpContext; }

    // Reads the controls into the page's values; false when one is refused (the user has
    // been told, and the refused control has the focus).
    virtual bool OnKillActive() { return true; }
    // Writes the values the page has taken into the driver's record (after OK only).
    virtual void Store(LdConfigBlock&) const {}

    // Reads a whole number between min and max from the edit box; anything else shows the
    // standard range message and focuses the edit box.
    static bool ReadRangedValue(QLineEdit* edit, int min, int max, int& value);

protected:
    // An edit box for an unsigned number, named after its control number.
    QLineEdit* NewNumberEdit(int controlId, int value);

private:
    QString m_caption;
    int m_helpContext;
};

// "Please enter an integer between <min> and <max>."
QString LdRangeMessage(int min, int max);
