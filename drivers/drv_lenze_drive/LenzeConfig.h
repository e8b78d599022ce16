#pragma once
// The configuration record of the Lenze drive driver: the canonical record with default
// station 1.

#include "LdConfigBlock.h"

namespace td {

extern const LdConfigDescription kLenzeConfig;

} // namespace td
