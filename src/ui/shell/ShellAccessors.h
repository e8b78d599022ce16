#pragma once
// How every part of the user interface reaches the application object, the main frame and
// the active project window with its view and document. Each answers null when there is
// none.

class QWidget;

namespace td {

class CKDMdiChildWnd;
class CKDWinApp;
class CKDWinDoc;
class CMainFrame;

CKDWinApp* GetApp();
CMainFrame* GetMainFrame();
CKDMdiChildWnd* GetActiveChildFrame();
QWidget* GetActiveChildView();
CKDWinDoc* GetActiveDoc();

// Whether a transfer to or from a terminal runs now (the transfer dialog sets it around
// each command).
void SetTransferRunning(bool running);
bool IsTransferRunning();

} // namespace td
