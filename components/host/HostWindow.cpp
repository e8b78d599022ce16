#include "HostWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>

namespace td::host {

HostWindow::HostWindow(const std::filesystem::path& settingsFile)
    : m_settings(settingsFile), m_controls(new QTabWidget(this))
{
    setWindowTitle(QString::fromStdString(m_settings.Setting("ProductName").value_or("")));
    // The components title their boxes with the program's display name: the host's own
    // title, not the name of its file.
    QApplication::setApplicationDisplayName(windowTitle());
    setCentralWidget(m_controls);
    m_controls->setDocumentMode(true);

    auto* exit = new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("E&xit"), this);
    exit->setShortcut(QKeySequence::Quit);
    exit->setToolTip(tr("Close the host; the controls keep their state"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    m_menu = ComPtr<HostMainMenu>::Attach(new HostMainMenu(menuBar(), {exit}));
    m_host = ComPtr<ComponentHost>::Attach(new ComponentHost(this, m_controls, m_settings, m_menu.Get()));
    resize(800, 600);
}

HostWindow::~HostWindow()
{
    // Closed without its close box (the program's end): no window is left to tell.
    m_host->Stop();
    for (const QString& failure : m_host->TakeStateFailures())
        qWarning("%s", qPrintable(failure));
}

void HostWindow::tellStateFailures()
{
    const QStringList failures = m_host->TakeStateFailures();
    if (!failures.isEmpty())
        QMessageBox::warning(this, windowTitle(), failures.join(QLatin1String("\n\n")));
}

void HostWindow::Start()
{
    // What the tools tell as they start comes over the shown window, with the focus.
    show();
    activateWindow();
    const QStringList failures = m_host->Start();
    if (!failures.isEmpty()) {
        auto* label = new QLabel(failures.join(QLatin1String("; ")));
        label->setToolTip(failures.join(QLatin1Char('\n')));
        statusBar()->addWidget(label, 1);
    }
    tellStateFailures();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    m_host->Stop();
    tellStateFailures();
    event->accept();
}

} // namespace td::host
