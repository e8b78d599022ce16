#pragma once
// Pieces of address texts that the drivers read alike: an upper-case working copy, decimal
// numbers that are never wrapped into smaller ones, the data-type suffix and the index
// register found in the part of a text that follows the operand.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text with its ASCII letters in upper case; the caller's text stays as it was.
std::string LdUpperCopy(std::string_view text);

// The leading decimal digits as a number up to limit; empty without digits or above the
// limit. length (when given) receives the count of leading digits, read whole either way.
std::optional<std::uint32_t> LdLeadingNumber(std::string_view text, std::uint32_t limit,
                                             std::size_t* length = nullptr);

// The highest data-type code whose suffix occurs anywhere in the area ("L+" wins over "L"
// and "+", "PRE" and "LP" count like the others); 0 when none occurs.
std::uint8_t LdFindDatatypeCode(std::string_view area);

// The index register named by the first "I" of the area: the digit 1 to 8 right after it.
// Any other character after that "I", or no "I", gives 0 (no index register).
std::uint8_t LdFindIndexRegister(std::string_view area);
