#pragma once
// Addresses of IDEC PLCs: an optional station "n:" (0 to 31), an operand name, then its
// number: inputs I, outputs Q and internal relays M as word digits followed by an octal bit
// digit (I107 is word 10, bit 7), the others (R, D, TP, T, CP, C, HSCP, HSC, W) in decimal;
// then an optional index register and data-type suffix. Numbers are stored as word x 8 + bit
// and checked against the ranges of the selected model.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum IdecDevice : char {
    IdecNone = 0, // the empty address
    IdecInput = 'X',
    IdecOutput = 'Y',
    IdecRelay = 'M',
    IdecShiftRegister = 'R',
    IdecData = 'D',
    IdecTimerPreset = 'T',
    IdecTimer = 't',
    IdecCounterPreset = 'C',
    IdecCounter = 'c',
    IdecHighSpeedPreset = 'U',
    IdecHighSpeed = 'u',
    IdecWord = 'W',
};

inline constexpr std::uint8_t kIdecNoStation = 254;

struct IdecAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = kIdecNoStation;
    char device = IdecNone;
    bool digital = false;
    std::uint16_t number = 0; // word x 8 + bit on I, Q and M
    // The number or the station was written below 0, or a word-and-bit number with more
    // digits than are read: no range holds the address.
    bool outsideRanges = false;

    bool IsEmpty() const { return device == IdecNone; }
    bool IsDigital() const { return !IsEmpty() && digital; }
    bool IsAnalog() const { return !IsEmpty() && !digital; }
};

// The addresses as the driver object's address operations use them, for the selected model.
struct IdecAddressModel {
    using Address = IdecAddress;
    static constexpr short kMaxLength = 16;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, IdecAddress& address) const;
    // False for the empty address.
    bool Format(const IdecAddress& address, std::string& text) const;
    // The offset on the stored number (bits on I, Q and M). False when the result leaves the
    // model's range of the operand.
    bool AddOffset(IdecAddress& address, std::int32_t offset) const;
    // The stored number of a minus that of b.
    bool Distance(const IdecAddress& a, const IdecAddress& b, std::int32_t& distance) const;
    // By operand, stored number and station.
    int Compare(const IdecAddress& a, const IdecAddress& b) const;

    // Whether the operand and number lie in the model's table (found by the model's name,
    // without regard to case), the station is 0 to 31 or none, and nothing was written
    // outside every range.
    bool InModelRange(const IdecAddress& address) const;
};

} // namespace td
