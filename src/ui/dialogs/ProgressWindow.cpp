/*
 * Keeps a long task's window responsive: the task calls PumpMessages, which runs queued events
 * behind a re-entry guard. Button, Escape and close all lead to OnCancel, so the derived class
 * decides what cancelling means.
 */
#include "ui/dialogs/ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Progress dialog"));
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
}

ProgressWindow::~ProgressWindow()
{
    QWidget* parent = parentWidget();
    // Read before hide, since a hidden window is no longer the active one.
    const bool active = isActiveWindow();
    hide();
    if (parent && active)
        parent->activateWindow();
}

void ProgressWindow::AddContent(QWidget* content)
{
    // The cast relies on the layout made in the constructor; index 0 puts later content above
    // earlier content.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, content);
}

void ProgressWindow::PumpMessages()
{
    if (m_busy)
        return;
    m_busy = true;
    BeforePump();
    QApplication::processEvents(QEventLoop::AllEvents);
    m_busy = false;
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open until the task ends it.
    event->ignore();
    OnCancel();
}

} // namespace td
