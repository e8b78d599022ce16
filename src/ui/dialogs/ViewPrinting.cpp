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
#include <QPainter>
#include <QPrinter>

namespace td {

namespace {

constexpr uint32_t kPrintFailed = 61702;
constexpr uint32_t kCommandFailed = 61705;
constexpr uint32_t kPreviewHelpId = 114;
// The highest page a print range may name.
constexpr int kLastPage = 65535;
// The longest document name a print job takes.
constexpr int kMaxPrintTitle = 31;

} // namespace

QString ViewPrintTitle(const CKDMdiChildWnd* frame)
{
    const CKDWinDoc* document = frame ? frame->GetDocument() : nullptr;
    const QString title =
        document ? FromAnsi(document->GetTitle()) : frame ? frame->windowTitle() : QString();
    return title.left(kMaxPrintTitle);
}

bool PrintProjectTo(QWidget& view, DProject* project, const CKDMdiChildWnd* frame, QPrinter& printer)
{
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame)
        mainFrame->SuspendToolPalettes();
    const QString title = ViewPrintTitle(frame);
    printer.setDocName(title);
    // A job into a file writes beside it and takes the file's name only when complete:
    // a cancelled job leaves no half-written file, and a file of that name stays as it was.
    const QString target = printer.outputFileName();
    const QString partial = target.isEmpty() ? QString() : target + QStringLiteral(".part");
    if (!partial.isEmpty())
        printer.setOutputFileName(partial);
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (!printed) {
        GetUserPrompt().ShowMessage(LoadResString(kPrintFailed), {}, UserPrompt::Icon::Warning);
    } else {
        CKDPrintingDialog progress(&view, title, printer);
        progress.show();
        ProjectPrintSeam& print = GetProjectPrint();
        const QRect page = painter.viewport();
        const int pages = print.BeginPrinting(project, title, painter, page);
        const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
        const int to = printer.toPage() > 0 ? printer.toPage() : kLastPage;
        for (int number = from; number <= to && number <= pages; ++number) {
            if (number > from)
                printer.newPage();
            progress.SetPage(number);
            if (!print.PrintPage(painter, number, page))
                break;
            if (progress.PumpAndCheckAbort()) {
                printer.abort();
                printed = false;
                break;
            }
        }
        print.EndPrinting();
        painter.end();
    }
    if (!partial.isEmpty()) {
        printer.setOutputFileName(target);
        if (printed && QFile::exists(target))
            printed = QFile::remove(target);
        printed = printed && QFile::rename(partial, target);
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
    CDiaPrint dialog(&printer, main->GetPrintOptions(), &view);
    if (dialog.DoModal() == QDialog::Accepted && !dialog.IsPreview())
        PrintProjectTo(view, project, frame, printer);
}

void PreviewProjectPrint(QWidget& view, DProject* project, CKDMdiChildWnd* frame)
{
    QPrinter printer;
    if (!printer.isValid()) {
        GetUserPrompt().ShowMessage(LoadResString(kCommandFailed), {}, UserPrompt::Icon::Warning);
        return;
    }
    printer.setFromTo(1, kLastPage);
    const uint32_t helpId = frame ? frame->GetFrameHelpId() : 0;
    if (frame)
        frame->SetFrameHelpId(kPreviewHelpId);
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame)
        mainFrame->SuspendToolPalettes();
    {
        CKDPreviewView preview(&printer, &view);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                         [&view, project, frame](QPrinter* shown) {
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
