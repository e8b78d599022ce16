#pragma once
// The update hints the project's list views send one another: the I/O names changed, an
// object is to be selected, the signals were converted, the Unicode font changed and the
// text libraries changed.

#include <cstdint>

namespace td {

inline constexpr int32_t kHintIONaming = 11;
inline constexpr int32_t kHintSelect = 12;
inline constexpr int32_t kHintLibraries = 15;
inline constexpr int32_t kHintSignalsConverted = 16;
inline constexpr int32_t kHintUnicodeFont = 30;

} // namespace td
