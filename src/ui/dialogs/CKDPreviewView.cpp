/*
 * Counts the preview dialogs alive, from constructor to destructor, so IsShowing reports that one
 * exists, not that it is visible.
 */
#include "ui/dialogs/CKDPreviewView.h"

namespace td {

namespace {

int g_openPreviews = 0;

} // namespace

CKDPreviewView::CKDPreviewView(QPrinter* printer, QWidget* parent) : QPrintPreviewDialog(printer, parent)
{
    ++g_openPreviews;
}

CKDPreviewView::~CKDPreviewView()
{
    --g_openPreviews;
}

bool CKDPreviewView::IsShowing()
{
    return g_openPreviews > 0;
}

} // namespace td
