#pragma once
// A new analogue bar text object for tests to place in a text block.

#include "objects/text/DTxAnaBar.h"

#include <cstdint>

namespace td::test {

// A bar of width positions at the row and column; the caller owns it.
inline DTxAnaBar* NewBar(int32_t width = 3, int32_t row = 0, int32_t column = 0)
{
    auto* bar = new DTxAnaBar(row, column);
    bar->positions.SetValue(static_cast<uint32_t>(width));
    return bar;
}

} // namespace td::test
