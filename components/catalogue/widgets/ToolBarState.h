#pragma once
// The saved layout of a tool bar: the button count as 4 bytes, then each button as the
// 20 bytes image index (4), command (4), state (1), style (1), 2 reserved, data (4) and
// string index (4), little-endian. In the profile it is hexadecimal text; in an archive it
// follows its size as a 16-bit word.

#include "TBBUTTON.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace td::catalogue {

std::vector<uint8_t> BuildStateBinary(const std::vector<TBBUTTON>& buttons);
// Refuses a record shorter than its count says, or with a negative count.
std::optional<std::vector<TBBUTTON>> ParseStateBinary(std::span<const uint8_t> record);

std::string EncodeHex(std::span<const uint8_t> bytes);
// Refuses odd lengths and characters that are no hexadecimal digits.
std::optional<std::vector<uint8_t>> DecodeHex(const std::string& text);

// The largest record an archive can hold: its size is a 16-bit word.
constexpr size_t kMaxArchivedState = 0xFFFF;

} // namespace td::catalogue
