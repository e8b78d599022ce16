#pragma once
// The print preview of the program's views: the pages of a print job shown on screen with
// the usual preview tools, while the view that opened it waits.

#include <QPrintPreviewDialog>

namespace td {

class CKDPreviewView : public QPrintPreviewDialog {
    Q_OBJECT
public:
    CKDPreviewView(QPrinter* printer, QWidget* parent);
    ~CKDPreviewView() override;

    // True while a preview is open.
    static bool IsShowing();
};

} // namespace td
