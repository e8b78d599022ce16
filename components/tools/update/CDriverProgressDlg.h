#pragma once
// The progress window of the driver list dialog: a status text and Cancel. While it is
// open its owner is disabled; at most one is open, and the download and unpacking steps
// report to it through the static functions, which do nothing without one.

#include <QDialog>
#include <QString>

class QLabel;

namespace td::update {

class CDriverProgressDlg : public QDialog {
public:
    // Opens and shows the window with caption, disabling owner until Close.
    CDriverProgressDlg(const QString& caption, QWidget* owner);
    ~CDriverProgressDlg() override;

    // The cancelled flag of the open window; true when none is open.
    static bool IsCancelled();
    // Shown at the next PumpMessages.
    static void SetProgressText(const QString& text);
    static void SetProgressCaption(const QString& caption);
    // Shows a new status text and handles the events waiting, once at a time.
    static void PumpMessages();

    QString StatusText() const;

protected:
    void reject() override;

private:
    QLabel* m_text;
    QWidget* m_owner;
    bool m_ownerWasEnabled;
    QString m_pending;
    bool m_pumping = false;
    bool m_cancelled = false;
};

} // namespace td::update
