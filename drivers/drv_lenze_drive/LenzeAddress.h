#pragma once
// Addresses of Lenze drives: an optional station "n:" (0 to 99), then a code "C", register
// "R" or bit "B" with its number, an optional subcode "-n" and, on codes only, an optional
// bit ".n"; then an optional index register and data-type suffix. Codes 68 and 135 hold 16
// bits, every other code 32.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum LenzeDevice : std::uint8_t {
    LenzeNone = 0, // the empty address
    LenzeCode = 1,
    LenzeRegister = 2,
    LenzeBit = 3,
};

inline constexpr std::uint8_t kLenzeNoStation = 255;
inline constexpr std::uint8_t kLenzeNoBit = 255;
inline constexpr int kLenzeHighestStation = 99;

struct LenzeAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t device = LenzeNone;
    std::uint8_t station = kLenzeNoStation;
    std::uint16_t number = 0;
    std::uint8_t bit = kLenzeNoBit;
    std::uint16_t subcode = 0; // 0: none

    bool IsEmpty() const { return device == LenzeNone; }
    bool IsDigital() const { return !IsEmpty() && (bit != kLenzeNoBit || device == LenzeBit); }
    bool IsAnalog() const { return !IsEmpty() && !IsDigital(); }
};

// The addresses as the driver object's address operations use them.
struct LenzeAddressModel {
    using Address = LenzeAddress;
    // The longest address written back: "99:C65535-65535.31I8ALARM".
    static constexpr short kMaxLength = 25;
    static constexpr bool kEmptyIsNoOperand = true;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, LenzeAddress& address) const;
    // False for the empty address.
    bool Format(const LenzeAddress& address, std::string& text) const;
    // Numbers by the offset; bits carry into or borrow from as many numbers as the offset
    // spans, each number with its own bit count. False when the number leaves its device.
    bool AddOffset(LenzeAddress& address, std::int32_t offset) const;
    // a - b in numbers, or, when a has a bit, in the bits that lie between them (the
    // inverse of AddOffset).
    bool Distance(const LenzeAddress& a, const LenzeAddress& b, std::int32_t& distance) const;
    // By station (none last), device, number, subcode and bit (none last).
    int Compare(const LenzeAddress& a, const LenzeAddress& b) const;
};

} // namespace td
