#include "ui/shell/CKDMdiChildWnd.h"

#include "core/ProjectAccessors.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace td {

CKDMdiChildWnd::CKDMdiChildWnd(CKDWinDoc& document) : m_document(&document)
{
    // The document decides when its windows go; they are never deleted behind its back.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(new QWidget);
    document.AddFrame(this);
    OnUpdateFrameTitle();
    connect(this, &QMdiSubWindow::aboutToActivate, this, &CKDMdiChildWnd::OnActivate);
}

CKDMdiChildWnd::~CKDMdiChildWnd()
{
    if (m_document)
        m_document->RemoveFrame(this);
}

void CKDMdiChildWnd::OnUpdateFrameTitle()
{
    if (m_document)
        setWindowTitle(FromAnsi(m_document->GetTitle()));
}

void CKDMdiChildWnd::OnActivate()
{
    if (m_document && m_document->GetProject())
        SetCurrentProject(m_document->GetProject());
}

void CKDMdiChildWnd::CloseFromDocument()
{
    if (m_document)
        m_document->RemoveFrame(this);
    m_document = nullptr;
    hide();
    if (QMdiArea* area = mdiArea())
        area->removeSubWindow(this);
    deleteLater();
}

void CKDMdiChildWnd::closeEvent(QCloseEvent* event)
{
    CKDWinDoc* document = m_document;
    if (!document) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    const bool lastFrame = document->GetFrames().size() == 1;
    if (lastFrame && !document->SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
    if (lastFrame)
        document->GetDocTemplate().CloseDocument(document);
    else
        CloseFromDocument();
}

} // namespace td
