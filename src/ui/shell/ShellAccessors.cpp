#include "ui/shell/ShellAccessors.h"

#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"

namespace td {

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

} // namespace td
