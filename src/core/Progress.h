#pragma once
// The two progress updates long reads and writes make on the open progress window
// (ProgressSink): the position reached, and a step forward.

#include <cstdint>

namespace td {

// Without a window: true. A window the user has cancelled throws FileException with the
// generic cause; otherwise the position is set and the result is false only when the
// user cancelled meanwhile.
bool SetCurrentProgressPos(int64_t position);
// Moves the window on by delta; false when the user has cancelled; true without a window.
bool OffsetCurrentProgressPos(int64_t delta);

} // namespace td
