#pragma once
// The longest text of the network account and connection settings.

#include "terminal/Terminal.h"

#include <cstdint>

namespace td {

// 50 characters on a terminal with multi-language settings, else 20.
inline int32_t NetTextLength(Terminal* terminal)
{
    return terminal->GetTOSetupMultiLanguage() ? 50 : 20;
}

} // namespace td
