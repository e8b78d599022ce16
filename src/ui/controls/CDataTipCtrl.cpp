/*
 * Shows a tip for one window once the cursor has rested on it. RelayEvent turns the window's mouse
 * moves into restarts of one timer; when it fires, OnTimer asks the text source for the text at
 * the last point and shows it. Activate and Enable each store one half of the condition, and
 * setActive applies the result.
 */
#include "ui/controls/CDataTipCtrl.h"

#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace td {

CDataTipCtrl::CDataTipCtrl(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CDataTipCtrl::OnTimer);
}

CDataTipCtrl::~CDataTipCtrl() = default;

void CDataTipCtrl::Create(QWidget* window, TextSource text)
{
    m_window = window;
    m_text = std::move(text);
}

void CDataTipCtrl::RelayEvent(QObject* target, QEvent* event)
{
    if (!m_window || target != m_window)
        return;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        Activate(false);
        break;
    case QEvent::MouseMove:
        if (!m_active)
            break;
        m_point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Every move starts the delay anew, so the text is asked for only after the mouse has
        // stayed still.
        m_timer.start(m_tipShown ? kReshowDelayMs : kInitialDelayMs);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_timer.stop();
        hideTip();
        break;
    default:
        break;
    }
}

void CDataTipCtrl::Activate(bool on)
{
    // A key or lost focus clears the wish too, so a later Enable(true) alone does not bring the
    // tip back.
    m_requested = on;
    setActive(on && m_enabled);
}

void CDataTipCtrl::Enable(bool on)
{
    m_enabled = on;
    setActive(on && m_requested);
}

void CDataTipCtrl::OnTimer()
{
    m_timer.stop();
    if (!m_active || !m_window)
        return;
    const QString text = m_text ? m_text(m_point) : QString();
    if (text.isEmpty()) {
        hideTip();
        return;
    }
    if (m_background.isValid()) {
        // Saved only once: a second showing without a hide between would otherwise store the
        // coloured palette as the original.
        if (!m_savedPalette)
            m_savedPalette = QToolTip::palette();
        QPalette palette = *m_savedPalette;
        palette.setColor(QPalette::ToolTipBase, m_background);
        QToolTip::setPalette(palette);
    }
    QToolTip::showText(m_window->mapToGlobal(m_point), text, m_window, {}, kAutoPopMs);
    m_tipShown = true;
}

void CDataTipCtrl::setActive(bool on)
{
    m_active = on;
    if (!on) {
        m_timer.stop();
        hideTip();
    }
}

void CDataTipCtrl::hideTip()
{
    // The tool tip is shared by the whole application, so it is hidden only when this control
    // showed it.
    if (m_tipShown)
        QToolTip::hideText();
    m_tipShown = false;
    if (m_savedPalette) {
        QToolTip::setPalette(*m_savedPalette);
        m_savedPalette.reset();
    }
}

} // namespace td
