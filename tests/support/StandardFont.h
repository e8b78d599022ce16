#pragma once
// A font field set to the standard face at a size ("8x8", "16x16", ...).

#include "core/fields/DFFont.h"

#include <string>

namespace td::test {

inline DFFont Font(const std::string& size)
{
    DFFont font;
    font.SetText("Standard," + size);
    return font;
}

} // namespace td::test
