/*
 * Runs the print commands of the views. Each command sets up its own QPrinter from the choice kept
 * for the run, and the printing itself, the preview's included, goes through PrintProjectTo. That
 * function drives the print engine in a fixed order: BeginPrinting, PrintPage for each page of the
 * range, EndPrinting. The kept choice and the names standing for PDF files are static data shared
 * by these functions, lost when the program ends.
 */
#include "ui/dialogs/ViewPrinting.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "project/DMain.h"
#include "platform/UserPrompt.h"
#include "ui/dialogs/CDiaPrint.h"
#include "ui/dialogs/CKDPreviewView.h"
#include "ui/dialogs/CKDPrintingDialog.h"
#include "ui/dialogs/ProjectPrintSeam.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>
#include <optional>

namespace td {

namespace {

constexpr uint32_t kPrintFailed = 61702;
constexpr uint32_t kNoPrinter = 983;
constexpr uint32_t kCommandFailed = 61705;
constexpr uint32_t kPreviewHelpId = 114;
// The highest page a print range may name.
constexpr int kLastPage = 65535;
// The longest document name a print job takes.
constexpr int kMaxPrintTitle = 31;

// What Print Setup and the print dialog chose, until the program ends.
struct KeptPrinter {
    // Empty means there is no printer to set: ApplyPrinterChoice then leaves the one QPrinter
    // started with.
    QString name;
    QPageLayout layout;
};

std::optional<KeptPrinter>& keptPrinter()
{
    static std::optional<KeptPrinter> kept;
    return kept;
}

std::map<std::string, std::string>& pdfPrinters()
{
    static std::map<std::string, std::string> printers;
    return printers;
}

} // namespace

void ApplyPrinterChoice(QPrinter& printer)
{
    const std::optional<KeptPrinter>& kept = keptPrinter();
    if (!kept)
        return;
    if (!kept->name.isEmpty())
        printer.setPrinterName(kept->name);
    // The layout follows the printer name so that it is applied to the chosen device.
    printer.setPageLayout(kept->layout);
}

void KeepPrinterChoice(const QPrinter& printer)
{
    // A print into a file chose no printer: the printer stays as it was.
    const QString name = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    keptPrinter() = KeptPrinter {name, printer.pageLayout()};
}

bool RunPrintSetup(QWidget* parent)
{
    QPrinter printer;
    ApplyPrinterChoice(printer);
    // Without an installed printer the page set-up is the PDF output's, which the print
    // into a file and the preview then take.
    if (!printer.isValid())
        printer.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    KeepPrinterChoice(printer);
    return true;
}

bool SelectNamedPrinter(QPrinter& printer, const std::string& name)
{
    // The names set by SetPdfPrinter are searched first, so such a name wins over an installed
    // printer of the same name.
    if (const auto pdf = pdfPrinters().find(name); pdf != pdfPrinters().end()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf->second));
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(FromAnsi(name));
    if (info.isNull())
        return false;
    printer.setPrinterName(info.printerName());
    return true;
}

void SetPdfPrinter(const std::string& name, const std::string& path)
{
    if (path.empty())
        pdfPrinters().erase(name);
    else
        pdfPrinters()[name] = path;
}

QString ViewPrintTitle(const CKDMdiChildWnd* frame)
{
    const CKDWinDoc* document = frame ? frame->GetDocument() : nullptr;
    // A document's title goes before the window's; without a frame the title is empty.
    const QString title =
        document ? FromAnsi(document->GetTitle()) : frame ? frame->windowTitle() : QString();
    return title.left(kMaxPrintTitle);
}

bool PrintProjectTo(QWidget& view, DProject* project, const CKDMdiChildWnd* frame, QPrinter& printer)
{
    // The palettes stay suspended until the end of the function. A return added in between would
    // have to resume them first.
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame)
        mainFrame->SuspendToolPalettes();
    const QString title = ViewPrintTitle(frame);
    printer.setDocName(title);
    // A job into a file writes beside it and takes the file's name only when complete:
    // a cancelled job leaves no half-written file, and a file of that name stays as it was.
    const QString target = printer.outputFileName();
    // A job into "plan.pdf" paints into "plan.pdf.part". The name stays empty for a job to a real
    // printer, which skips the file steps here and at the end.
    const QString partial = target.isEmpty() ? QString() : target + QStringLiteral(".part");
    if (!partial.isEmpty())
        printer.setOutputFileName(partial);
    QPainter painter;
    // begin() opens the output, so the document name and the file name must be set before it.
    bool printed = painter.begin(&printer);
    if (!printed) {
        GetUserPrompt().ShowMessage(LoadResString(kPrintFailed), {}, UserPrompt::Icon::Warning);
    } else {
        CKDPrintingDialog progress(&view, title, printer);
        progress.show();
        ProjectPrintSeam& print = GetProjectPrint();
        // The page rectangle is in device pixels and is the same for the layout and for every page
        // painted.
        const QRect page = painter.viewport();
        const int pages = print.BeginPrinting(project, title, painter, page);
        // A page number of 0 means that no range was set. For a project of 3 pages, a range of 0
        // to 0 prints pages 1 to 3, and a range of 2 to 5 prints pages 2 and 3.
        const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
        const int to = printer.toPage() > 0 ? printer.toPage() : kLastPage;
        for (int number = from; number <= to && number <= pages; ++number) {
            // begin() has already opened the first page, so a new one is asked for only between
            // pages; otherwise the job would start with a blank sheet.
            if (number > from)
                printer.newPage();
            progress.SetPage(number);
            // The engine ending the run is no failure: printed stays true, unlike after a cancel.
            if (!print.PrintPage(painter, number, page))
                break;
            // A cancel is looked for after each page, so the page in progress is still painted to
            // its end.
            if (progress.PumpAndCheckAbort()) {
                printer.abort();
                printed = false;
                break;
            }
        }
        // Reached after a cancel too, so every BeginPrinting gets its EndPrinting.
        print.EndPrinting();
        // Ending the painter finishes the output file, which must happen before the file is
        // renamed below.
        painter.end();
    }
    if (!partial.isEmpty()) {
        // The caller's printer gets its own file name back, whatever the outcome.
        printer.setOutputFileName(target);
        // QFile::rename() does not replace an existing file, so the old one has to go first. A job
        // that was cancelled or never began leaves it alone.
        if (printed && QFile::exists(target))
            printed = QFile::remove(target);
        printed = printed && QFile::rename(partial, target);
        // After a successful rename nothing is left under this name; after a cancel this deletes
        // the unfinished file.
        QFile::remove(partial);
    }
    if (mainFrame)
        mainFrame->ResumeToolPalettes();
    return printed;
}

void PrintProjectWithDialog(QWidget& view, DProject* project, const CKDMdiChildWnd* frame)
{
    DMain* main = GetMain();
    if (!main)
        return;
    QPrinter printer;
    ApplyPrinterChoice(printer);
    CDiaPrint dialog(&printer, main->GetPrintOptions(), &view);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // Kept before printing, and also when the dialog ended with its preview, so cancelling the job
    // afterwards does not lose the choice.
    KeepPrinterChoice(printer);
    if (!dialog.IsPreview())
        PrintProjectTo(view, project, frame, printer);
}

bool PrintProjectDirect(QWidget& view, DProject* project, const CKDMdiChildWnd* frame)
{
    QPrinter printer;
    ApplyPrinterChoice(printer);
    return PrintProjectTo(view, project, frame, printer);
}

bool PrintDocumentOnPrinter(CKDWinDoc& document, const std::string& printerName)
{
    QPrinter printer;
    ApplyPrinterChoice(printer);
    // The kept choice is applied first, and a given name then replaces its printer for this job
    // alone: nothing is kept for later prints.
    if (!printerName.empty() && !SelectNamedPrinter(printer, printerName)) {
        GetUserPrompt().ShowMessage("The printer \"" + printerName + "\" is not known.", {},
                                    UserPrompt::Icon::Error);
        return false;
    }
    // Checked only without a name, because a name may stand for a PDF file, which needs no
    // installed printer.
    if (printerName.empty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        GetUserPrompt().ShowMessage(LoadResString(kNoPrinter), {}, UserPrompt::Icon::Error);
        return false;
    }
    CKDMdiChildWnd* frame = document.GetFrames().empty() ? nullptr : document.GetFrames().front();
    // The progress window needs an owner: the document's first frame, or else the main frame.
    QWidget* owner = frame ? static_cast<QWidget*>(frame) : GetMainFrame();
    if (!owner)
        return false;
    return PrintProjectTo(*owner, document.GetProject(), frame, printer);
}

void PreviewProjectPrint(QWidget& view, DProject* project, CKDMdiChildWnd* frame)
{
    QPrinter printer;
    ApplyPrinterChoice(printer);
    if (!printer.isValid()) {
        GetUserPrompt().ShowMessage(LoadResString(kCommandFailed), {}, UserPrompt::Icon::Warning);
        return;
    }
    printer.setFromTo(1, kLastPage);
    // Saved here and put back after the preview, since the frame's own help id is replaced
    // meanwhile.
    const uint32_t helpId = frame ? frame->GetFrameHelpId() : 0;
    if (frame)
        frame->SetFrameHelpId(kPreviewHelpId);
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame)
        mainFrame->SuspendToolPalettes();
    {
        // The inner block destroys the preview before the palettes come back.
        CKDPreviewView preview(&printer, &view);
        // The preview dialog can emit this signal more than once, for instance after a change of
        // the page set-up; each time the project is laid out and painted anew.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                         [&view, project, frame](QPrinter* shown) {
                             // Clears the range set above for the dialog. PrintProjectTo reads 0
                             // as no range and paints from page 1 to the last page of the layout.
                             shown->setFromTo(0, 0);
                             PrintProjectTo(view, project, frame, *shown);
                         });
        preview.exec();
    }
    // The end of the preview.
    if (mainFrame)
        mainFrame->ResumeToolPalettes();
    if (frame)
        frame->SetFrameHelpId(helpId);
}

} // namespace td
