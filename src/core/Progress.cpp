/*
 * Relays progress to the sink current at each call and reports a cancel to the caller.
 */
#include "core/Progress.h"

#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"

namespace td {

bool SetCurrentProgressPos(int64_t position)
{
    ProgressSink* sink = GetProgressSink();
    if (!sink)
        return true;
    // Throws before SetPosition, so an earlier cancel leaves the position unchanged.
    if (sink->IsCancelled())
        throw FileException(FileException::Generic, {}, "cancelled by the user");
    sink->SetPosition(position);
    return !sink->IsCancelled();
}

bool OffsetCurrentProgressPos(int64_t delta)
{
    ProgressSink* sink = GetProgressSink();
    if (!sink)
        return true;
    // Advances even after a cancel, which the result then reports.
    sink->Advance(delta);
    return !sink->IsCancelled();
}

} // namespace td
