/*
 * Shows the progress of a print job and hands a cancel back by polling: reject only raises a flag,
 * which nothing here lowers again, and PumpAndCheckAbort returns it. Cancel therefore leaves the
 * window open.
 */
#include "ui/dialogs/CKDPrintingDialog.h"

#include "platform/StringTable.h"
#include "ui/shell/TextCodec.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kAppTitle = 57344;

} // namespace

CKDPrintingDialog::CKDPrintingDialog(QWidget* parent, const QString& document, const QPrinter& printer)
    : QDialog(parent)
{
    setWindowTitle(FromAnsi(LoadResString(kAppTitle)));
    auto* layout = new QVBoxLayout(this);
    const QString output = printer.outputFileName().isEmpty() ? tr("on %1").arg(printer.printerName())
                                                                : printer.outputFileName();
    layout->addWidget(new QLabel(document, this));
    layout->addWidget(new QLabel(printer.printerName(), this));
    layout->addWidget(new QLabel(output, this));
    m_page = new QLabel(this);
    layout->addWidget(m_page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &CKDPrintingDialog::reject);
    layout->addWidget(buttons);
    // The size must be settled before the centring below, which takes half of rect().
    adjustSize();
    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

void CKDPrintingDialog::SetPage(int page)
{
    m_page->setText(tr("Page %1").arg(page));
}

bool CKDPrintingDialog::PumpAndCheckAbort()
{
    // While the job keeps the thread busy, a click on Cancel waits in the event queue, so the flag
    // is read after the events have run.
    QCoreApplication::processEvents();
    return m_aborted;
}

} // namespace td
