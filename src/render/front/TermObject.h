#pragma once
// One element of a front panel: a function key, an LED, a text strip or the paper sheet
// (label area) of a row of strips.

#include "render/front/FrontRect.h"

#include <cstdint>

namespace td {

struct TermObject {
    // The key, LED or strip number (from 1); 0 for a label area.
    int32_t number = 0;
    // Where the element lies, in display coordinates; zero for a label area.
    FrontRect rect;
    // Millimetres on the paper sheet: a strip's text, or a label area's outline.
    FrontRect textRect;
    // The LED and the function key a text strip labels; -1 when none.
    int32_t ledNo = -1;
    int32_t keyNo = -1;
};

} // namespace td
