#pragma once
// Addresses of S5 and S7 controllers: an optional controller "1:" to "3:", then inputs,
// outputs and flags (E, I, A, Q, M) as byte.bit or width letter and byte, a data block as
// DBn.DB with width letter and number (and .bit for a bit), or a timer or counter (T, Z, C)
// with its number; then an optional index register and data-type suffix. In a data block of
// an S5 controller numbers count words and a word has 16 bits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum SimaticArea : std::uint8_t {
    SimaticNone = 0, // the empty address
    SimaticInputGerman = 1,
    SimaticInput = 2,
    SimaticOutputGerman = 3,
    SimaticOutput = 4,
    SimaticFlag = 5,
    SimaticDataBlock = 6,
    SimaticTimer = 7,
    SimaticCounterGerman = 8,
    SimaticCounter = 9,
};

inline constexpr std::uint8_t kSimaticNoController = 255;

struct SimaticAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t controller = kSimaticNoController; // 0 to 2
    std::uint8_t area = SimaticNone;
    char width = 0; // 'X', 'B', 'W' or 'D'
    std::uint8_t dataBlock = 0;
    std::uint16_t number = 0;
    std::uint8_t bit = 0;

    bool IsEmpty() const { return area == SimaticNone; }
    bool IsDigital() const { return !IsEmpty() && width == 'X'; }
    bool IsAnalog() const { return !IsEmpty() && width != 'X'; }
};

// The addresses as the driver object's address operations use them, with the S5 or S7 choice
// of each controller.
struct SimaticAddressModel {
    using Address = SimaticAddress;
    // The longest address written back: "3:DB255.DBX65535.15I8ALARM".
    static constexpr short kMaxLength = 26;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;

    std::array<bool, 3> isS5{};

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, SimaticAddress& address) const;
    // False for the empty address.
    bool Format(const SimaticAddress& address, std::string& text) const;
    // Bits step forward over as many numbers as the offset spans (an offset of 0 or less
    // leaves them), bytes, words and double words by their size; false when the result
    // leaves the first or the last number.
    bool AddOffset(SimaticAddress& address, std::int32_t offset) const;
    // a - b in a's units: bits, bytes, words or double words.
    bool Distance(const SimaticAddress& a, const SimaticAddress& b, std::int32_t& distance) const;
    // By controller (none counts as the first), area, data block, width, number, bit.
    int Compare(const SimaticAddress& a, const SimaticAddress& b) const;

    // A data block of a controller that is an S5 (controller 1 when none is given).
    bool IsS5DataBlock(const SimaticAddress& address) const;
};

} // namespace td
