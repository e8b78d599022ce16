#include "ui/shell/CMainFrame.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>

namespace td {

namespace {

constexpr char kGeneral[] = "General";
constexpr uint32_t kAbout = 623;
constexpr uint32_t kTipOfTheDay = 30170;

QSize desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

CMainFrame::CMainFrame(CKDWinApp& app) : m_app(app), m_mdiArea(new QMdiArea(this))
{
    setCentralWidget(m_mdiArea);
    setAcceptDrops(true);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::onChildActivated);
    BuildMenus();
    UpdateFrameTitle();
}

CMainFrame::~CMainFrame() = default;

CKDMdiChildWnd* CMainFrame::GetActiveChildFrame() const
{
    // The current window stays the active one while a dialog or another program has the
    // focus.
    return qobject_cast<CKDMdiChildWnd*>(m_mdiArea->currentSubWindow());
}

void CMainFrame::UpdateFrameTitle()
{
    QString title = FromAnsi(m_app.GetFileDescription());
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    if (child && child->GetDocument())
        title += " - " + FromAnsi(child->GetDocument()->GetTitle());
    setWindowTitle(title);
}

void CMainFrame::BuildMenus()
{
    menuBar()->clear();
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, [this] { m_app.OnFileNew(); });
    file->addAction(FromAnsi(LoadResString(61440)) + "...", QKeySequence::Open, [this] { m_app.OnFileOpen(); });
    m_recentSeparator = file->addSeparator();
    for (int i = 0; i < 4; ++i)
        m_recentActions[i] = file->addAction(QString(), [this, i] { m_app.OnOpenRecentFile(i); });
    file->addSeparator();
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(FromAnsi(LoadResString(kTipOfTheDay)), [this] { m_app.OnTipOfTheDay(); });
    help->addSeparator();
    help->addAction(FromAnsi(LoadResString(kAbout) + " " + m_app.GetFileDescription()), [this] { m_app.OnAppAbout(); });
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates()
{
    const RecentFileList& recent = m_app.GetRecentFileList();
    for (size_t i = 0; i < std::size(m_recentActions); ++i) {
        const std::string path = recent.Entry(i);
        m_recentActions[i]->setVisible(!path.empty());
        m_recentActions[i]->setText(QString("&%1 %2").arg(i + 1).arg(FromPath(path)));
    }
    m_recentSeparator->setVisible(recent.Count() > 0);
}

void CMainFrame::CloseWithoutQuestions()
{
    m_withoutQuestions = true;
    close();
    m_withoutQuestions = false;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    writePlacement();
    CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    if (docTemplate && !docTemplate->CloseAllDocuments(!m_withoutQuestions)) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window.
    QCoreApplication::quit();
}

void CMainFrame::writePlacement()
{
    SettingsStore& settings = SettingsStore::Instance();
    const QSize desktop = desktopSize();
    settings.WriteProfileString(kGeneral, "ScreenSize", FormatC("%d,%d", desktop.width(), desktop.height()));
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    settings.WriteProfileString(kGeneral, "AppWindow",
                                FormatC("%d,%d,%d,%d", normal.left(), normal.top(), normal.left() + normal.width(),
                                        normal.top() + normal.height()));
    settings.WriteProfileInt(kGeneral, "Maximized", isMaximized() ? 1 : 0);
}

void CMainFrame::onChildActivated()
{
    CKDMdiChildWnd::OnMDIActivate(GetActiveChildFrame());
    UpdateFrameTitle();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    if (!docTemplate)
        return;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            docTemplate->OpenDocumentFile(url.toLocalFile().toStdString());
    }
    event->acceptProposedAction();
}

} // namespace td
