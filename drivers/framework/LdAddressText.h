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

// The texts a driver reads as the empty address: a text of blanks only or one that starts
// with a line feed behind its blanks, or only the empty text and a lone line feed.
enum class LdEmptyAddress { BlankOrLineFeed, EmptyOrLoneLineFeed };

// The address text behind its leading blanks, upper-cased for a parser to read: empty for
// the empty address, none when the text is longer than longest characters or, where only
// the empty text and a lone line feed are the empty address, when nothing but blanks or a
// line feed and more remains of it: no operand starts there.
std::optional<std::string> LdAddressWorkingCopy(std::string_view text, std::size_t longest,
                                                LdEmptyAddress empty = LdEmptyAddress::BlankOrLineFeed);

// The leading decimal digits as a number up to limit; empty without digits or above the
// limit. length (when given) receives the count of leading digits, read whole either way.
std::optional<std::uint32_t> LdLeadingNumber(std::string_view text, std::uint32_t limit,
                                             std::size_t* length = nullptr);

// The number at the start of the text as the C library's atoi reads it: white space, a sign,
// then the leading digits, whatever follows; 0 without digits; beyond 32 bits it stops at the
// end of the range. length (when given) receives the characters read, 0 without digits.
std::int32_t LdAtoi(std::string_view text, std::size_t* length = nullptr);

// A number as the C library's scanf reads it with "%d", "%u", "%x" or "%o" and their 16-bit
// forms (base 10, 16 or 8): white space, a sign, in base 16 a "0x" before a digit, then the
// digits; the format stops there and the rest of the text is the next part of the address.
// length (when given) receives the characters read, 0 without digits. Empty without digits
// and for a number outside lowest to highest: the field it is read into would keep only its
// low bits and name another number.
std::optional<std::int64_t> LdScanNumber(std::string_view text, std::int64_t lowest, std::int64_t highest,
                                         std::size_t* length = nullptr, int base = 10);

// LdScanNumber of a number from 0 to limit.
std::optional<std::uint32_t> LdScanUnsigned(std::string_view text, std::uint32_t limit, std::size_t* length = nullptr,
                                            int base = 10);

// A number as "%hu" (limit 0xFFFF) or "%u" reads it into a field of 0 to limit: LdScanUnsigned,
// except that a number written below 0 is read too, wrapped round into the field as scanf
// leaves it, with belowZero set; no range of addresses holds it, and a driver's range test
// refuses it. Empty without digits and above the limit.
std::optional<std::uint32_t> LdScanUnsignedBelowZero(std::string_view text, std::uint32_t limit, bool& belowZero,
                                                     std::size_t* length = nullptr);

// LdScanUnsigned of the text's front, taken off the text; empty, leaving the text, when it
// gives no number from 0 to limit.
std::optional<std::uint32_t> LdTakeScannedUnsigned(std::string_view& text, std::uint32_t limit, int base = 10);

// The station in front of the text's first ':', read with LdAtoi ("2 :", "+2:" and "2a:" name
// station 2), taken off the text with its colon. True without a colon, leaving text and
// station; false when the colon comes first or the number is not 0 to highest. Where belowZero
// is given, a station below 0 is taken off too, leaving station and setting belowZero, for the
// driver's range test to refuse.
bool LdTakeStation(std::string_view& text, std::uint32_t highest, std::uint32_t& station, bool* belowZero = nullptr);

// The leading decimal number up to limit, taken off the text; empty, leaving the text, without
// digits or above the limit.
std::optional<std::uint32_t> LdTakeNumber(std::string_view& text, std::uint32_t limit);

// Whether the text begins with expected, which is then taken off it.
bool LdTakeText(std::string_view& text, std::string_view expected);

// The highest data-type code whose suffix occurs anywhere in the area ("L+" wins over "L"
// and "+", "PRE" and "LP" count like the others); 0 when none occurs.
std::uint8_t LdFindDatatypeCode(std::string_view area);

// The index register named by the first "I" of the area: the digit 1 to 8 right after it.
// Any other character after that "I", or no "I", gives 0 (no index register).
std::uint8_t LdFindIndexRegister(std::string_view area);

// Whether the first "I" of the area is followed by a 9: that names no index register, and
// the address would be written back without it, so a driver refuses the address.
bool LdIndexRegisterIsNine(std::string_view area);

// The code (position + 1) of the first name of the table that the text begins with, which is
// then taken off the text; 0, leaving the text, when none matches. name gives a row's name.
template <class Table, class Name>
std::uint8_t LdTakeMnemonic(std::string_view& text, const Table& table, Name name)
{
    std::uint8_t code = 0;
    for (const auto& row : table) {
        ++code;
        const std::string_view mnemonic = name(row);
        if (text.substr(0, mnemonic.size()) == mnemonic) {
            text.remove_prefix(mnemonic.size());
            return code;
        }
    }
    return 0;
}

// -1, 0 or 1 by the first field in which a and b differ, fields compared in order.
int LdCompareInOrder(std::initializer_list<long> a, std::initializer_list<long> b);

// The station in front of an address: "In:" for a station taken from index register 1 to 8,
// else "n:" unless the station is the driver's value for none.
std::string LdStationPrefix(std::uint8_t indexStation, std::uint8_t station, std::uint8_t noStation);

// Writes the index register (1 to 8; others are left out) and the suffix of the data-type
// code behind an address text.
void LdAppendIndexAndSuffix(std::string& text, std::uint8_t index, std::uint8_t typeCode);

// Reads the station prefix in front of an address's colon: "I" and one of the digits
// indexDigits names the index register whose value is the station (indexStation is that
// digit; whatever follows the digit is not read); any other prefix that is not empty is read
// with LdAtoi and is the station itself when allowed takes it. False, for an empty prefix, an
// "I" without one of those digits or a station allowed refuses.
bool LdReadStationPrefix(std::string_view prefix, std::string_view indexDigits, bool (*allowed)(std::uint32_t station),
                         std::uint8_t& station, std::uint8_t& indexStation);

// Steps a 16-bit number as the controller's 16-bit field keeps it: a sum outside 0 to 65535
// wraps round. False, changing nothing, when it wraps round onto a number that names a signal
// (namesSignal(wrapped) true): that step would silently reach another signal. Any other
// result is given unchecked.
template <class NamesSignal>
bool LdStepSixteenBits(std::uint16_t& number, std::int64_t step, NamesSignal namesSignal)
{
    const std::int64_t sum = std::int64_t{number} + step;
    const auto wrapped = static_cast<std::uint16_t>(sum);
    if ((sum < 0 || sum > 0xFFFF) && namesSignal(wrapped))
        return false;
    number = wrapped;
    return true;
}

// Steps a word address by offset numbers, or a bit address by offset bits (LdStepBit). False,
// changing nothing, when the number would leave 0 to 65535.
bool LdStepNumberOrBit(std::uint16_t& number, std::uint8_t& bit, bool stepsBits, std::uint32_t bitsPerNumber,
                       std::int32_t offset);

// Steps a bit address by offset bits over numbers of bitsPerNumber bits each, borrowing from
// or carrying into as many numbers as the offset spans. False, changing nothing, when the
// number would leave 0 to highestNumber.
bool LdStepBit(std::uint16_t& number, std::uint8_t& bit, std::uint32_t bitsPerNumber, std::int32_t offset,
               std::uint32_t highestNumber);
