/*
 * Applies default handling to command updates and keeps the one host pointer, which is not owned
 * here and may be null.
 */
#include "CommandHost.h"

namespace td::catalogue {

namespace {

CommandHost* g_host = nullptr;

} // namespace

void CCmdUI::Enable(bool)
{
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::SetRadio(bool on)
{
    SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(const QString&) {}

void CCmdUI::DoUpdate(CommandHost* host, bool disableIfNoHandler)
{
    const bool handled = host && host->UpdateCommandUI(*this);
    // An update on which Enable was already called keeps that choice, even when no handler took
    // it.
    if (!handled && disableIfNoHandler && !m_bEnableChanged)
        Enable(false);
}

CommandHost* CommandHost::Current()
{
    return g_host;
}

void CommandHost::Install(CommandHost* host)
{
    g_host = host;
}

} // namespace td::catalogue
