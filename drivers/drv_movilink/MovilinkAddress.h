#pragma once
// Addresses of drives reached with MOVILINK: an optional station "n:" or index-register
// station "I1:" to "I8:", then process output or input words (PO, PI), parameters by their
// numbers (P, NVP), indexed variables (X, NVX), variables H (H, NVH), registers (R) or bits
// (B), each with an optional bit ".n"; then an optional index register and data-type suffix.
// The NV areas are written non-volatile.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum MovilinkArea : std::uint8_t {
    MovilinkNone = 0, // the empty address
    MovilinkProcessOutput = 1,
    MovilinkProcessInput = 2,
    MovilinkNonVolatileParameter = 3,
    MovilinkParameterArea = 4,
    MovilinkNonVolatileVariable = 5,
    MovilinkVariable = 6,
    MovilinkNonVolatileH = 7,
    MovilinkH = 8,
    MovilinkRegister = 9,
    MovilinkBit = 10,
};

inline constexpr std::uint8_t kMovilinkNoStation = 254;

struct MovilinkAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0;        // index register
    std::uint8_t valueClass = 0;   // 0 bit, 1 word, 2 word with a trailing "+"
    std::uint8_t station = kMovilinkNoStation;
    std::uint8_t indexStation = 0; // station taken from index register 1 to 8
    std::uint8_t area = MovilinkNone;
    std::uint16_t number = 0;
    std::uint16_t movilinkIndex = 0;
    std::uint8_t subNumber = 0;
    bool hasSubNumber = false;
    bool nonVolatile = false;
    bool outsideRanges = false; // the number was written below 0: no range holds the address

    bool IsEmpty() const { return area == MovilinkNone; }
    bool IsDigital() const { return !IsEmpty() && valueClass == 0; }
    bool IsAnalog() const { return !IsEmpty() && valueClass != 0; }
};

// The addresses as the driver object's address operations use them, for the selected drive
// model: model index 0 is a MOVIDRIVE, any other a MOVITRAC07.
struct MovilinkAddressModel {
    using Address = MovilinkAddress;
    // The longest address written back: "255:NVX24575.31I8ALARM".
    static constexpr short kMaxLength = 22;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;

    short modelIndex = 0;
    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, MovilinkAddress& address) const;
    // False for the empty address.
    bool Format(const MovilinkAddress& address, std::string& text) const;
    // Bits step over as many numbers as the offset spans, numbers by the offset; false when
    // the result leaves the area's range or names no parameter.
    bool AddOffset(MovilinkAddress& address, std::int32_t offset) const;
    // a - b in numbers, or in bits when a has a bit.
    bool Distance(const MovilinkAddress& a, const MovilinkAddress& b, std::int32_t& distance) const;
    // By station (an index-register station is none), area, MOVILINK index and bit.
    int Compare(const MovilinkAddress& a, const MovilinkAddress& b) const;

    // Whether the number lies in the range its area has in the model's table (found by the
    // model's name, without regard to case) and was not written below 0, and the station is
    // 0 to 99, 254 or 255.
    bool InModelRange(const MovilinkAddress& address) const;
};

} // namespace td
