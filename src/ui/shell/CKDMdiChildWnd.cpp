#include "ui/shell/CKDMdiChildWnd.h"

#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "ui/controls/DrawnIcon.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QIcon>
#include <QMdiArea>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kLangXrefTitle = 948;
constexpr uint32_t kDataLoggingTitle = 985;
constexpr uint32_t kUndefinedTitle = 662;
// The frame's own resource, whose icon windows of the other kinds show.
constexpr uint32_t kFrameResource = 3;
// Below this size a window shows too little of its view to work in.
constexpr int kUsableWidth = 200;
constexpr int kUsableHeight = 150;

// The window the main frame had active when it last told the windows.
QPointer<CKDMdiChildWnd> g_activeFrame;

// The lists: their view titles are ANSI texts and they track unsaved edits.
bool isListKind(int32_t kind)
{
    return (kind >= kViewBlockList && kind <= kViewSymbolManager) ||
           (kind >= kViewAlarmGroups && kind <= kViewLanguageLibrary) || kind == kViewNameList;
}

// The window icons are drawn here: a tile whose colour tells the icon resource apart.
QIcon drawnIcon(uint32_t iconId)
{
    return DrawnIcon([iconId](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(40, 40, 40));
        painter.setBrush(QColor::fromHsv(static_cast<int>(iconId * 47 % 360), 150, 220));
        painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    });
}

} // namespace

CKDMdiChildWnd::CKDMdiChildWnd(CKDWinDoc& document) : m_document(&document), m_viewKind(GetDefaultViewKind())
{
    // The document decides when its windows go; they are never deleted behind its back.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(new QWidget);
    document.AddFrame(this);
}

CKDMdiChildWnd::~CKDMdiChildWnd()
{
    if (g_activeFrame == this) {
        // The view is going with its window: it hears nothing more.
        onDeactivate(nullptr, false);
        g_activeFrame = nullptr;
    }
    if (m_document)
        m_document->RemoveFrame(this);
}

CKDView* CKDMdiChildWnd::GetView() const
{
    return dynamic_cast<CKDView*>(widget());
}

void CKDMdiChildWnd::SetView(QWidget* view)
{
    QWidget* previous = widget();
    setWidget(view ? view : new QWidget);
    delete previous;
    if (view)
        FitToView();
    OnUpdateFrameTitle();
}

QSize CKDMdiChildWnd::GetUsableMinimum()
{
    return {kUsableWidth, kUsableHeight};
}

QSize CKDMdiChildWnd::viewSize() const
{
    QSize shown = QMdiSubWindow::sizeHint();
    // A form shows whole at the size of its laid-out form, which its scroll area's own
    // hint does not give.
    if (const auto* form = qobject_cast<const QScrollArea*>(widget()); form && form->widget()) {
        const int frame = 2 * form->frameWidth();
        shown += form->widget()->size() + QSize(frame, frame) - form->sizeHint();
    }
    if (shown.width() >= kUsableWidth && shown.height() >= kUsableHeight)
        return shown;
    const CMainFrame* mainFrame = GetMainFrame();
    const QMdiArea* area = mdiArea() ? mdiArea() : mainFrame ? mainFrame->GetMdiArea() : nullptr;
    const QSize room = area ? area->viewport()->size() * 3 / 4 : QSize();
    return shown.expandedTo(room).expandedTo(GetUsableMinimum());
}

void CKDMdiChildWnd::ShowOpened()
{
    const CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame && mainFrame->GetViewSettings().mdiMaximized) {
        showMaximized();
        return;
    }
    show();
    FitToView();
}

void CKDMdiChildWnd::FitToView()
{
    if (isMinimized() || isMaximized())
        return;
    const CMainFrame* mainFrame = GetMainFrame();
    const QMdiArea* area = mdiArea() ? mdiArea() : mainFrame ? mainFrame->GetMdiArea() : nullptr;
    if (!area || !area->isVisible()) {
        resize(viewSize());
        return;
    }
    const QSize room = area->viewport()->size();
    // A scrolling drawing (the block diagram) shows more the larger it is: it takes the
    // free area. A form or list shows its content whole.
    const bool drawing = qobject_cast<const QAbstractScrollArea*>(widget()) && !qobject_cast<const QScrollArea*>(widget());
    QPoint at = isVisible() ? pos() : QPoint();
    QSize size = drawing ? QSize(room.width() - at.x(), room.height() - at.y()) : viewSize();
    size = size.expandedTo(GetUsableMinimum()).boundedTo(room);
    at.setX(std::clamp(at.x(), 0, room.width() - size.width()));
    at.setY(std::clamp(at.y(), 0, room.height() - size.height()));
    setGeometry(QRect(at, size));
    // Unchanged, the geometry sends no event that would note it.
    noteNormalGeometry();
}

QRect CKDMdiChildWnd::GetNormalGeometry() const
{
    return m_normalGeometry.isValid() ? m_normalGeometry : geometry();
}

QSize CKDMdiChildWnd::sizeHint() const
{
    return m_normalGeometry.isValid() ? m_normalGeometry.size() : viewSize();
}

void CKDMdiChildWnd::noteNormalGeometry()
{
    // The state of a project window also carries whether it is the active one.
    if (isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && width() >= kUsableWidth &&
        height() >= kUsableHeight)
        m_normalGeometry = geometry();
}

void CKDMdiChildWnd::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    noteNormalGeometry();
}

void CKDMdiChildWnd::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    noteNormalGeometry();
}

uint32_t CKDMdiChildWnd::GetViewKindIconId(int32_t kind)
{
    switch (kind) {
    case kViewBlockList: return 6;
    case kViewFunctionKeys: return 7;
    case kViewLeds: return 9;
    case kViewAlarms:
    case kViewAlarmGroups: return 10;
    case kViewTimeChannels: return 8;
    case kViewSymbolManager: return 11;
    case kViewTextBlockEditor: return 4;
    case kViewGraphicBlockEditor: return 5;
    case kViewTest: return 218;
    case kViewBlockDiagram: return 334;
    case kViewSymbol: return 381;
    case kViewNameList: return 382;
    default: return kFrameResource;
    }
}

bool CKDMdiChildWnd::LoadFrame(uint32_t resourceId)
{
    m_helpId = resourceId;
    m_iconId = GetViewKindIconId(m_viewKind);
    setWindowIcon(drawnIcon(m_iconId));
    const std::string text = LoadResString(resourceId);
    setWindowTitle(FromAnsi(text.substr(0, text.find('\n'))));
    return true;
}

void CKDMdiChildWnd::OnUpdateFrameTitle()
{
    if (CMainFrame* mainFrame = GetMainFrame())
        mainFrame->UpdateFrameTitle();
    if (!m_document)
        return;
    const CKDView* view = GetView();
    if (!view) {
        setWindowTitle(FromAnsi(m_document->GetTitle()));
        return;
    }
    std::string text;
    bool ansiText = true;
    if (isListKind(m_viewKind)) {
        text = view->GetViewTitle();
        if (view->IsViewModified())
            text += " *";
    } else if (m_viewKind == kViewLangXref) {
        text = LoadResString(kLangXrefTitle);
    } else if (m_viewKind == kViewLoggers) {
        text = LoadResString(kDataLoggingTitle);
    } else if (m_viewKind >= kViewTextBlockEditor && m_viewKind <= kViewSymbol) {
        text = view->GetViewTitle();
        ansiText = false;
    } else {
        text = LoadResString(kUndefinedTitle);
        ansiText = false;
    }
    // The kind texts pass through the terminal's code page, as every text the terminal
    // shows does, before they join the document's title.
    if (ansiText)
        text = AnsiToOem(text);
    const QString title = FromAnsi(m_document->GetTitle() + ":" + OemToAnsi(text));
    if (title != windowTitle())
        setWindowTitle(title);
}

bool CKDMdiChildWnd::CanClose()
{
    CKDView* view = GetView();
    if (!view)
        return true;
    if (isListKind(m_viewKind) || m_viewKind == kViewTextBlockEditor || m_viewKind == kViewGraphicBlockEditor ||
        m_viewKind == kViewBlockDiagram || m_viewKind == kViewSymbol)
        return view->CanClose();
    return true;
}

void CKDMdiChildWnd::OnMDIActivate(CKDMdiChildWnd* activated)
{
    CKDMdiChildWnd* previous = g_activeFrame;
    if (previous == activated)
        return;
    g_activeFrame = activated;
    if (previous)
        previous->onDeactivate(activated);
    if (activated)
        activated->onActivate();
}

void CKDMdiChildWnd::onActivate()
{
    if (m_document && m_document->GetProject())
        SetCurrentProject(m_document->GetProject());
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    CKDView* view = GetView();
    if (!mainFrame->IsToolPalettesSuspended()) {
        const bool shown = !isMinimized();
        switch (m_viewKind) {
        case kViewAlarms:
        case kViewTextBlockEditor:
        case kViewSymbol:
            if (shown) {
                if (m_viewKind == kViewSymbol)
                    mainFrame->ShowSymbolEditorPalette(true);
                else
                    mainFrame->ShowTextBlockPalette(true);
            }
            break;
        case kViewGraphicBlockEditor:
            // Refills the font combo for the project's terminal and shows the graphic palettes.
            if (shown)
                mainFrame->UpdateToolPalettes();
            break;
        case kViewBlockDiagram:
            if (shown)
                mainFrame->ShowDiagramPalette(true);
            break;
        default: break;
        }
    }
    if (view)
        view->OnFrameActivate();
    QMetaObject::invokeMethod(mainFrame, &CMainFrame::OnRebuildMenus, Qt::QueuedConnection);
}

void CKDMdiChildWnd::onDeactivate(const CKDMdiChildWnd* takingOver, bool tellView)
{
    if (CKDView* view = GetView(); view && tellView && m_document && m_document->GetProject()) {
        CurrentProjectScope current(m_document->GetProject());
        view->OnFrameDeactivate();
    }
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    // A palette stays up when the window taking over needs the same one.
    const bool sameKindTakesOver =
        takingOver && takingOver->GetViewKind() == m_viewKind && !takingOver->isMinimized();
    if (sameKindTakesOver)
        return;
    switch (m_viewKind) {
    case kViewGraphicBlockEditor:
        mainFrame->ShowGraphicBlockPalettes(false);
        mainFrame->ShowRectWizardPalette(false);
        break;
    case kViewAlarms:
    case kViewTextBlockEditor: mainFrame->ShowTextBlockPalette(false); break;
    case kViewBlockDiagram: mainFrame->ShowDiagramPalette(false); break;
    case kViewSymbol: mainFrame->ShowSymbolEditorPalette(false); break;
    default: break;
    }
}

void CKDMdiChildWnd::onSize()
{
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame || mainFrame->GetActiveChildFrame() != this || mainFrame->IsToolPalettesSuspended())
        return;
    const bool shown = !isMinimized();
    switch (m_viewKind) {
    case kViewAlarms:
    case kViewTextBlockEditor: mainFrame->ShowTextBlockPalette(shown); break;
    case kViewGraphicBlockEditor: mainFrame->ShowGraphicBlockPalettes(shown); break;
    case kViewBlockDiagram: mainFrame->ShowDiagramPalette(shown); break;
    case kViewSymbol: mainFrame->ShowSymbolEditorPalette(shown); break;
    default: break;
    }
}

void CKDMdiChildWnd::CloseFromDocument()
{
    if (CKDView* view = GetView())
        view->OnDestroy();
    if (g_activeFrame == this) {
        onDeactivate(nullptr);
        g_activeFrame = nullptr;
    }
    if (m_document)
        m_document->RemoveFrame(this);
    m_document = nullptr;
    const bool maximized = isMaximized();
    hide();
    QMdiArea* area = mdiArea();
    if (area)
        area->removeSubWindow(this);
    deleteLater();
    // The windows of the area are maximised together: the one that takes over stays so.
    if (!area || !maximized)
        return;
    QMdiSubWindow* next = area->currentSubWindow();
    if (!next) {
        const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = windows.rbegin(); it != windows.rend() && !next; ++it) {
            if ((*it)->isVisible())
                next = *it;
        }
    }
    if (next) {
        area->setActiveSubWindow(next);
        next->showMaximized();
    }
}

void CKDMdiChildWnd::closeEvent(QCloseEvent* event)
{
    CKDWinDoc* document = m_document;
    if (!document) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    if (!document->CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (document->GetFrames().size() == 1)
        document->GetDocTemplate().CloseDocument(document);
    else
        CloseFromDocument();
}

void CKDMdiChildWnd::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A window first shown maximised has no normal size of its own to go back to: it
    // takes the one that shows its view.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Maximising or restoring a window decides how the next windows open, also at the next
    // start.
    if (CMainFrame* mainFrame = GetMainFrame(); mainFrame && isVisible() && !isMinimized())
        mainFrame->GetViewSettings().mdiMaximized = isMaximized() ? 1 : 0;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) &&
        (change->oldState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        if (!m_normalGeometry.isValid())
            FitToView();
        else if (width() < kUsableWidth || height() < kUsableHeight)
            setGeometry(m_normalGeometry);
    }
    onSize();
}

} // namespace td
