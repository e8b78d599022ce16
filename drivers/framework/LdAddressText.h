#pragma once
// Pieces of address texts that the drivers read alike: an upper-case working copy, decimal
// numbers that are never wrapped into smaller ones, the data-type suffix and the index
// register found in the part of a text that follows the operand.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The text with its ASCII letters in upper case; the caller's text stays as it was.
std::string LdUpperCopy(std::string_view text);

// The address text behind its leading blanks, upper-cased into upper for a parser to read.
// upper stays empty for the empty address: a blank text or one that starts with a line
// feed. False when the text is longer than longest characters.
bool LdAddressWorkingCopy(std::string_view text, std::size_t longest, std::string& upper);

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

// -1, 0 or 1 by the first field in which a and b differ, fields compared in order.
int LdCompareInOrder(std::initializer_list<long> a, std::initializer_list<long> b);
