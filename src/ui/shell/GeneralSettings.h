#pragma once
// The section of the program's stored settings that holds its general options.

namespace td {

inline constexpr char kGeneralSettings[] = "General";

} // namespace td
