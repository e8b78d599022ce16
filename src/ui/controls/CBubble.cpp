/*
 * Places, delays and paints a one-line tip window. Show sizes and positions the window first, then
 * either shows it at once or starts the timer, whose OnTimer sets m_shown; Hide clears that flag,
 * so the next Show waits again. Keys that reach the tip are passed to the owner, which also gets
 * the prompts.
 */
#include "ui/controls/CBubble.h"

#include "platform/StringTable.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace td {

namespace {

constexpr int kBorder = 1;

int bubbleHeight()
{
    const QFontMetrics metrics(QToolTip::font());
    return metrics.height() + metrics.leading() + 6 * kBorder;
}

} // namespace

CBubble::CBubble(QWidget* owner)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_owner(owner)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 208));
    setPalette(palette);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CBubble::OnTimer);
    resize(6 * kBorder, bubbleHeight());
}

CBubble::~CBubble() = default;

void CBubble::Show(int x, int y, const QString& text, uint32_t promptId)
{
    // The base class hide leaves m_shown alone, so a tip that is already up can change its text
    // without a new delay.
    hide();
    setText(text);
    // The width must already fit the text here: x = -300 with a width of 80 gives 300 - 40 = 260.
    if (x < 0)
        x = std::abs(x) - width() / 2;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (x + width() > screen.width())
        x = screen.width() - width();
    if (y + height() > screen.height())
        y = screen.height() - height();
    move(std::max(x, 0), std::max(y, 0));
    m_promptId = promptId;
    if (m_shown) {
        showNow();
        return;
    }
    // Starting a running timer restarts it, so repeated calls within the delay keep postponing the
    // tip.
    m_timer.start(kShowDelayMs);
}

void CBubble::Hide()
{
    hide();
    m_timer.stop();
    sendPrompt(kIdlePrompt);
    m_shown = false;
}

void CBubble::OnTimer()
{
    m_timer.stop();
    showNow();
    m_shown = true;
}

void CBubble::showNow()
{
    show();
    raise();
    sendPrompt(m_promptId);
}

void CBubble::setText(const QString& text)
{
    m_text = text;
    resize(fontMetrics().horizontalAdvance(text) + 6 * kBorder, bubbleHeight());
    update();
}

void CBubble::sendPrompt(uint32_t promptId)
{
    if (!m_owner)
        return;
    // A prompt text holds the status line before its first line break.
    const QString prompt = promptId ? FromAnsi(LoadResString(promptId)).section('\n', 0, 0) : QString();
    // sendEvent returns after delivery, so the event can live on the stack. A prompt id of 0 sends
    // an empty text.
    QStatusTipEvent event(prompt);
    QApplication::sendEvent(m_owner, &event);
}

void CBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int free = height() - fontMetrics().height();
    painter.drawText(QRect(0, free / 2, width(), fontMetrics().height()), Qt::AlignHCenter | Qt::AlignTop, m_text);
}

void CBubble::keyPressEvent(QKeyEvent* event)
{
    if (m_owner)
        QApplication::sendEvent(m_owner, event);
}

void CBubble::keyReleaseEvent(QKeyEvent* event)
{
    if (m_owner)
        QApplication::sendEvent(m_owner, event);
}

} // namespace td
