#pragma once
// The size in pixels of a selection handle; the paint control keeps this much room around
// the picture so that the handles at its edges show.

#include "CPntRectTracker.h"

namespace td::catalogue {

inline constexpr int kHandleSize = CPntRectTracker::HandleDrawSize;

} // namespace td::catalogue
