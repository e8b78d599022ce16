#pragma once
// The most marks of one step of a scale.

namespace td {

// The terminal counts the marks of one step in a byte.
inline constexpr float kMostMarks = 255;

} // namespace td
