#include "platform/ProgressSink.h"

namespace td {

namespace {
ProgressSink* g_sink = nullptr;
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

} // namespace td
