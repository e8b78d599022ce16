#pragma once
// The progress window of a print job: the document, the printer, where the output goes
// and the page being printed, with a Cancel button that asks the job to stop after the
// page in hand.

#include <QDialog>

class QLabel;
class QPrinter;

namespace td {

class CKDPrintingDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the job of document on printer, titled with the program's name.
    CKDPrintingDialog(QWidget* parent, const QString& document, const QPrinter& printer);

    void SetPage(int page);
    // Lets the window work (Cancel among it); true when the job is to stop.
    bool PumpAndCheckAbort();
    bool IsAborted() const { return m_aborted; }

    // Cancel: the job stops after the page in hand.
    void reject() override { m_aborted = true; }

private:
    QLabel* m_page;
    bool m_aborted = false;
};

} // namespace td
