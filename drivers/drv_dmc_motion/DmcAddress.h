#pragma once
// Addresses of DMC-14xx motion controllers: an optional node "0:" or "1:", then a command or
// operand by its two-letter mnemonic (or MOTION, MOTOR) with an optional number and bit, a
// bit "Bn" or register "Rn" (0 to 63), or an array variable name[index]; then an optional
// index register and data-type suffix. A trailing "+" marks a value without sign.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

inline constexpr std::uint8_t kDmcArrayCode = 23;

struct DmcAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0;      // index register
    std::uint8_t valueClass = 0; // 0 bit, 1 16-bit, 2 16-bit with "+", 3 32-bit, 4 32-bit with "+"
    std::uint8_t node = 0;
    std::uint8_t keyword = 0;    // keyword code, kDmcArrayCode for an array; 0: the empty address
    std::uint16_t number = 0;
    std::uint8_t subNumber = 0;  // a bit 0 to 7
    bool hasSubNumber = false;
    std::string arrayName;       // as typed

    bool IsEmpty() const { return keyword == 0; }
    bool IsDigital() const { return !IsEmpty() && valueClass == 0; }
    bool IsAnalog() const { return !IsEmpty() && valueClass != 0; }
};

// The addresses as the driver object's address operations use them.
struct DmcAddressModel {
    using Address = DmcAddress;
    // The longest address written back: "1:xyzdefghij[65535]I8ALARM".
    static constexpr short kMaxLength = 26;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, DmcAddress& address) const;
    // False for the empty address.
    bool Format(const DmcAddress& address, std::string& text) const;
    // Bits step over as many numbers as the offset spans; 32-bit values without sign and
    // registers by two; false when the number would leave its range.
    bool AddOffset(DmcAddress& address, std::int32_t offset) const;
    bool Distance(const DmcAddress& a, const DmcAddress& b, std::int32_t& distance) const;
    // By node, keyword (keywords before arrays), number, bit, array name.
    int Compare(const DmcAddress& a, const DmcAddress& b) const;
};

} // namespace td
