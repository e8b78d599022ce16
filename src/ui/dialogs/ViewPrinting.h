#pragma once
// The print commands of the views: every view prints the project documentation of its
// project, with the print dialog, straight to the chosen printer, or in the preview; and
// the printer chosen for the run.
// The main frame's tool palettes are suspended meanwhile.

#include <string>

class QPrinter;
class QString;
class QWidget;

namespace td {

class CKDMdiChildWnd;
class CKDWinDoc;
class DProject;

// The printer the program prints on while it runs: the system's default printer until
// Print Setup or the print dialog chose another; the choice holds for every later print of
// the run and is never stored. A print request of the command line names its printer
// instead; a name may stand for a PDF file where no such printer is installed.
// Sets printer up as chosen: the printer and its page layout.
void ApplyPrinterChoice(QPrinter& printer);
// Keeps the printer and the page layout of printer for the prints that follow.
void KeepPrinterChoice(const QPrinter& printer);
// Print Setup: the page set-up dialog on the chosen printer (the PDF output's page when no
// printer is installed); OK keeps what it set, Cancel keeps the choice as it was.
bool RunPrintSetup(QWidget* parent);

// Sets printer up for the printer of that name; false when no printer of that name is
// installed or stands for a PDF file.
bool SelectNamedPrinter(QPrinter& printer, const std::string& name);
// Lets the name stand for a printer that writes the PDF file at path (an empty path takes
// the name back).
void SetPdfPrinter(const std::string& name, const std::string& path);

// The print job's name: the document's title (the window's without a document), cut to
// 31 characters.
QString ViewPrintTitle(const CKDMdiChildWnd* frame);
// Prints the project documentation on printer, with the progress window; false when the
// job could not start ("Could not start print job.") or was cancelled. A job into a file
// leaves no half-written file.
bool PrintProjectTo(QWidget& view, DProject* project, const CKDMdiChildWnd* frame, QPrinter& printer);
// Prints the project documentation at once on the printer chosen for the run
// (PrinterChoice.h).
bool PrintProjectDirect(QWidget& view, DProject* project, const CKDMdiChildWnd* frame);
// The print dialog with the documentation's choices first, on the printer chosen for the
// run; its printer is the choice for the prints that follow. Nothing is printed on Cancel
// or when the dialog ended with its preview.
void PrintProjectWithDialog(QWidget& view, DProject* project, const CKDMdiChildWnd* frame);
// The print request of the command line: the documentation of the document's project with
// the stored print choices on the printer of that name, or on the printer chosen for the
// run when the name is empty. False after its message when the printer is not known or
// the job failed.
bool PrintDocumentOnPrinter(CKDWinDoc& document, const std::string& printerName);
// The print preview, with the preview's help context on the window meanwhile.
void PreviewProjectPrint(QWidget& view, DProject* project, CKDMdiChildWnd* frame);

} // namespace td
