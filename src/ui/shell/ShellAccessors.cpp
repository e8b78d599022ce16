/*
 * Each lookup builds on the one before it: application, main frame, active child window, then that
 * window's widget or document. A null at one step is passed on by the next, so callers test only
 * the final result. The transfer flag is independent of that chain.
 */
#include "ui/shell/ShellAccessors.h"

#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"

namespace td {

namespace {
bool g_transferRunning = false;
} // namespace

CMainFrame* GetMainFrame()
{
    CKDWinApp* app = GetApp();
    return app ? app->GetMainFrame() : nullptr;
}

CKDMdiChildWnd* GetActiveChildFrame()
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetActiveChildFrame() : nullptr;
}

QWidget* GetActiveChildView()
{
    CKDMdiChildWnd* child = GetActiveChildFrame();
    return child ? child->widget() : nullptr;
}

CKDWinDoc* GetActiveDoc()
{
    CKDMdiChildWnd* child = GetActiveChildFrame();
    return child ? child->GetDocument() : nullptr;
}

void SetTransferRunning(bool running)
{
    g_transferRunning = running;
}

bool IsTransferRunning()
{
    return g_transferRunning;
}

} // namespace td
