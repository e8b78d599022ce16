// The documentation print of the 10k project to a PDF file, as a user prints it: the
// project open as the program's document, the print dialog's "Mark all" (every section
// the dialog offers for the model) with all blocks, printed through the program's print on
// a PDF printer. "pdfwriter_ms" is the yardstick, timed in the same run: the text that print
// produced, read back with pdftotext's layout (untimed), written page by page through
// QPdfWriter on the same page size and resolution, each run of text between wide gaps
// drawn with QPainter::drawText in the print's normal font (Arial 10 pt) at its column and
// line, the best of three writes after one more; "over_pdfwriter" is the print's time over
// it. The pictures of the print (block
// pictures, text block rows, the terminal front) are not in the yardstick.

#include "DesignerWindows.h"
#include "FileYardstick.h"
#include "ProjectFileOfSize.h"

#include "project/DMain.h"
#include "project/PrintOptions.h"
#include "ui/dialogs/CDiaPrint.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace td;
using namespace td::bench;

namespace {

constexpr const char* kPrinter = "Benchmark PDF";

// The choices of the print dialog after "Mark all" with all blocks, into the program's
// print options.
void chooseEverySection(CMainFrame& frame)
{
    PrintOptions& options = GetMain()->GetPrintOptions();
    options = PrintOptions();
    options.printAll = 1;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    CDiaPrint dialog(&printer, options, &frame);
    dialog.MarkAll(true);
    if (!dialog.StoreOptions())
        std::abort();
}

// The pages of text pdftotext reads from the file with its layout, each page its lines;
// none when it did not run.
std::vector<QStringList> pagesOfText(const std::filesystem::path& pdf)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!extract.waitForFinished(120000) || extract.exitCode() != 0)
        return {};
    std::vector<QStringList> pages;
    for (const QString& page : QString::fromUtf8(extract.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts))
        pages.push_back(page.split(u'\n'));
    return pages;
}

// Writes the pages through QPdfWriter on the printer's page layout and resolution: each
// run of text
// between gaps of two blanks or more drawn at its column (the average character width a
// column) on its line (the font's line height a line).
void writeWithPdfWriter(const std::vector<QStringList>& pages, const QPrinter& printer, const std::filesystem::path& pdf)
{
    static const QRegularExpression run(QStringLiteral("\\S+(?: \\S+)*"));
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font = QFont(font, &writer);
    painter.setFont(font);
    const QFontMetrics metrics(font, &writer);
    const int lineHeight = metrics.height() + metrics.leading();
    const int charWidth = metrics.averageCharWidth();
    for (size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            writer.newPage();
        int y = metrics.ascent();
        for (const QString& line : pages[n]) {
            for (auto it = run.globalMatch(line); it.hasNext();) {
                const QRegularExpressionMatch text = it.next();
                painter.drawText(int(text.capturedStart()) * charWidth, y, text.captured());
            }
            y += lineHeight;
        }
    }
    painter.end();
}

void BM_DocumentationPrint(benchmark::State& state)
{
    DesignerShell& shell = DesignerShell::Instance();
    CKDWinDoc& document = shell.Open(ProjectFile(10000).path);
    chooseEverySection(shell.Frame());
    const std::filesystem::path pdf = ProjectSurroundings().folder / "documentation.pdf";
    SetPdfPrinter(kPrinter, pdf.string());
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!PrintDocumentOnPrinter(document, kPrinter))
            state.SkipWithError("the print failed");
        seconds += SecondsSince(start);
    }
    SetPdfPrinter(kPrinter, {});
    seconds /= double(state.iterations());

    const std::vector<QStringList> pages = pagesOfText(pdf);
    if (pages.empty()) {
        state.SkipWithError("pdftotext (poppler-utils) did not read the printed file");
        shell.CloseAll();
        return;
    }
    QPrinter printer;
    ApplyPrinterChoice(printer);
    const std::filesystem::path written = ProjectSurroundings().folder / "yardstick.pdf";
    const double yardstick = BestSeconds(3, [&] { writeWithPdfWriter(pages, printer, written); });
    std::filesystem::remove(pdf);
    std::filesystem::remove(written);
    shell.CloseAll();
    state.counters["pages"] = double(pages.size());
    state.counters["pdfwriter_ms"] = 1e3 * yardstick;
    state.counters["over_pdfwriter"] = yardstick > 0 ? seconds / yardstick : 0;
}
BENCHMARK(BM_DocumentationPrint)->Apply(ThreeRepetitions)->Iterations(1);

} // namespace
