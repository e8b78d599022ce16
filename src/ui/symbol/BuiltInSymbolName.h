#pragma once
// Whether the current terminal has a built-in symbol of the name (OEM text).

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

#include <string>

namespace td {

inline bool IsBuiltInSymbol(const std::string& oemName)
{
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* builtIn = nullptr;
    return terminal && terminal->FindBuiltInSymbol(oemName.c_str(), builtIn);
}

} // namespace td
