#pragma once
// The progress window that long operations (loading, saving, transfers) advance when one
// is open. Code below the user interface only sees this interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace td {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetRange(int64_t total) = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual void Advance(int64_t step) = 0;
    virtual void SetText(const std::string& text) = 0;
    // True once the user asked to stop.
    virtual bool IsCancelled() const = 0;
};

// The open progress window, or null when none is open.
ProgressSink* GetProgressSink();
ProgressSink* SetProgressSink(ProgressSink* sink);

// Opens a progress sink for the life of a scope, restoring the previous one on every way out.
class ProgressScope {
public:
    explicit ProgressScope(ProgressSink* sink) : m_previous(SetProgressSink(sink)) {}
    ~ProgressScope() { SetProgressSink(m_previous); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressSink* m_previous;
};

// Opens the progress windows that operations of the data model open themselves (the
// terminal change, the adjustment of multi-language texts). The user interface installs
// its progress dialog; without an opener those operations run without a window.
using ProgressWindowOpener = std::function<std::unique_ptr<ProgressSink>()>;
// Installs opener (an empty one removes it); returns the previous one.
ProgressWindowOpener SetProgressWindowOpener(ProgressWindowOpener opener);

// A progress window for the life of a scope: opened by the installed opener, titled and
// ranged, and the current sink until the scope ends. Without an opener nothing opens and
// the current sink stays.
class ProgressWindowScope {
public:
    ProgressWindowScope(const std::string& title, int64_t range);
    ~ProgressWindowScope();
    ProgressWindowScope(const ProgressWindowScope&) = delete;
    ProgressWindowScope& operator=(const ProgressWindowScope&) = delete;

private:
    std::unique_ptr<ProgressSink> m_window;
    ProgressSink* m_previous = nullptr;
};

} // namespace td
