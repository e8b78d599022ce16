#include "ui/dialogs/CDiaProgress.h"

#include "platform/Exceptions.h"
#include "ui/controls/CPercentBar.h"
#include "ui/shell/TextCodec.h"

#include <QPushButton>

namespace td {

namespace {

constexpr qint64 kEventIntervalMs = 20;
constexpr int64_t kClockChecksPerTotal = 10000;

} // namespace

CDiaProgress::CDiaProgress(bool registerAsCurrent, QWidget* parent)
    : ProgressWindow(parent), m_bar(new CPercentBar(this))
{
    m_bar->setMinimumWidth(240);
    AddContent(m_bar);
    GetCancelButton()->setEnabled(m_cancelAllowed);
    if (registerAsCurrent && !GetProgressSink()) {
        SetProgressSink(this);
        m_registered = true;
    }
    show();
}

CDiaProgress::~CDiaProgress()
{
    // Another dialog may have become current meanwhile: only our own registration goes.
    if (m_registered && GetProgressSink() == this)
        SetProgressSink(nullptr);
}

void CDiaProgress::SetPos(int64_t position)
{
    if (position == m_position)
        return;
    m_position = position;
    const int shown = m_bar->GetPos();
    // Without a total the bar stays at 0 rather than dividing by it.
    m_bar->SetPos(m_total > 0 ? int(m_position * 100 / m_total) : 0);
    if (m_bar->GetPos() == shown && m_sinceEvents.isValid()) {
        // Reading the clock costs more than a short line: it is read again only once the
        // position has moved on by a ten-thousandth of the total.
        if (position >= m_lastCheck && position - m_lastCheck < m_total / kClockChecksPerTotal)
            return;
        m_lastCheck = position;
        if (m_sinceEvents.elapsed() < kEventIntervalMs)
            return;
    }
    m_sinceEvents.start();
    m_lastCheck = position;
    PumpMessages();
}

void CDiaProgress::SetPosCheckCancel(int64_t position)
{
    if (m_cancelled)
        throw FileException(FileException::Generic, {}, "cancelled by the user");
    SetPos(position);
}

void CDiaProgress::EnableCancel(bool enable)
{
    m_cancelAllowed = enable;
    GetCancelButton()->setEnabled(enable);
}

void CDiaProgress::SetText(const std::string& text)
{
    setWindowTitle(FromAnsi(text));
}

void CDiaProgress::OnCancel()
{
    if (m_cancelAllowed)
        m_cancelled = true;
}

} // namespace td
