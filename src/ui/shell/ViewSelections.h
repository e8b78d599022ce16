#pragma once
// What a list view shows selected when it opens: whoever opens the view for one object
// sets the value just before, and the view clears the pointer once it has read it, so
// that no stale pointer outlives the call.

#include <cstdint>

namespace td {

class DBase;

struct ViewSelections {
    DBase* AlarmViewSelection = nullptr;
    DBase* AlarmGroupViewSelection = nullptr;
    DBase* TimeChannelViewSelection = nullptr;
    DBase* SymbolManagerSelection = nullptr;
    // Rows (the key or LED number minus 1).
    int32_t FunctionKeyViewStartRow = 0;
    int32_t LedViewStartRow = 0;
};

// The program's one set of values.
ViewSelections& GetViewSelections();

} // namespace td
