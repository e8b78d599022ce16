/*
 * Shows a changing line of text and a cancel flag through one file-wide pointer. A new line is
 * only stored until the next event run, while a new title runs the events at once.
 */
#include "ui/dialogs/CDiaProgressText.h"

#include "ui/shell/TextCodec.h"

#include <QLabel>
#include <QPushButton>

namespace td {

namespace {
CDiaProgressText* g_current = nullptr;
}

CDiaProgressText::CDiaProgressText(const std::string& title, QWidget* parent)
    : ProgressWindow(parent), m_text(new QLabel(this))
{
    m_text->setMinimumWidth(300);
    AddContent(m_text);
    setWindowTitle(FromAnsi(title));
    GetCancelButton()->setEnabled(true);
    show();
    g_current = this;
    PumpMessages();
}

CDiaProgressText::~CDiaProgressText()
{
    // A dialog opened later has replaced the pointer, so destroying the older one must leave it
    // alone.
    if (g_current == this)
        g_current = nullptr;
}

void CDiaProgressText::BeforePump()
{
    if (m_pending == m_shown)
        return;
    m_text->setText(FromAnsi(m_pending));
    m_shown = m_pending;
}

void CDiaProgressText::OnCancel()
{
    // The pointer stays set after hiding, so polling loops can still read the flag until the
    // dialog is destroyed.
    m_cancelled = true;
    hide();
}

CDiaProgressText* GetCurrentProgressText()
{
    return g_current;
}

void SetProgressTextTitle(const std::string& text)
{
    if (!g_current)
        return;
    g_current->setWindowTitle(FromAnsi(text));
    g_current->PumpMessages();
}

void SetProgressTextLine(const std::string& text)
{
    if (g_current)
        g_current->SetText(text);
}

void PumpProgressText()
{
    if (g_current)
        g_current->PumpMessages();
}

bool IsProgressTextCancelled()
{
    return !g_current || g_current->IsCancelled();
}

} // namespace td
