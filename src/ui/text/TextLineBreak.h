#pragma once
// The character that breaks a line inside a text block.

namespace td {

inline constexpr char kLineBreak = '\r';

} // namespace td
