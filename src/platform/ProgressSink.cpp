/*
 * Holds the current progress sink and the installed opener in two globals; the setters hand back
 * the former value so that a scope can put it back.
 */
#include "platform/ProgressSink.h"

#include <utility>

namespace td {

namespace {
ProgressSink* g_sink = nullptr;
ProgressWindowOpener g_opener;
}

ProgressSink* GetProgressSink()
{
    return g_sink;
}

ProgressSink* SetProgressSink(ProgressSink* sink)
{
    ProgressSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

ProgressWindowOpener SetProgressWindowOpener(ProgressWindowOpener opener)
{
    return std::exchange(g_opener, std::move(opener));
}

ProgressWindowScope::ProgressWindowScope(const std::string& title, int64_t range)
    : m_window(g_opener ? g_opener() : nullptr)
{
    if (!m_window)
        return;
    m_window->SetText(title);
    m_window->SetRange(range);
    m_previous = SetProgressSink(m_window.get());
}

ProgressWindowScope::~ProgressWindowScope()
{
    // The sink is restored before the member m_window is destroyed, so the global stops pointing
    // at it first.
    if (m_window)
        SetProgressSink(m_previous);
}

} // namespace td
