#pragma once
// The print commands of the views: every view prints the project documentation of its
// project, with the print dialog, straight to the default printer, or in the preview.
// The main frame's tool palettes are suspended meanwhile.

class QPrinter;
class QString;
class QWidget;

namespace td {

class CKDMdiChildWnd;
class DProject;

// The print job's name: the document's title (the window's without a document), cut to
// 31 characters.
QString ViewPrintTitle(const CKDMdiChildWnd* frame);
// Prints the project documentation on printer, with the progress window; false when the
// job could not start ("Could not start print job.") or was cancelled. A job into a file
// leaves no half-written file.
bool PrintProjectTo(QWidget& view, DProject* project, const CKDMdiChildWnd* frame, QPrinter& printer);
// The print dialog with the documentation's choices first; nothing is printed on Cancel
// or when the dialog ended with its preview.
void PrintProjectWithDialog(QWidget& view, DProject* project, const CKDMdiChildWnd* frame);
// The print preview, with the preview's help context on the window meanwhile.
void PreviewProjectPrint(QWidget& view, DProject* project, CKDMdiChildWnd* frame);

} // namespace td
