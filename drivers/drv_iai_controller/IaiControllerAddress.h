#pragma once
// Addresses of IAI X-SEL robot controllers: an optional station "n:" (1 to 64), then a
// controller variable, axis parameter or I/O point with its number: strings STR, teaching
// positions TEACH, moves MOVE with a number in base 2 and an optional ".n", programs EPROG,
// the system ESYS, axis parameters AC, DE, VE and PA1. to PA8. with an axis number, inputs
// I7/I, outputs Q7/Q (from 300), flags M (from 600), P, S, H, F, B (the last three with an
// optional ".n"), RESET, E, C (with an optional ".n") and V; then an optional index register
// and data-type suffix. Programs and the system always take the type "SH".

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum IaiControllerDevice : std::uint8_t {
    IaiControllerNone = 0, // the empty address
    IaiControllerString = 1,
    IaiControllerTeach = 2,
    IaiControllerMove = 3,
    IaiControllerProgram = 4,
    IaiControllerSystem = 5,
    IaiControllerAxisParameter = 6,
    IaiControllerInput7 = 10,
    IaiControllerOutput7 = 11,
    IaiControllerInput = 12,
    IaiControllerOutput = 13,
    IaiControllerFlag = 14,
    IaiControllerPoint = 15,
    IaiControllerS = 16,
    IaiControllerH = 17,
    IaiControllerF = 18,
    IaiControllerB = 19,
    IaiControllerReset = 20,
    IaiControllerE = 21,
    IaiControllerC = 22,
    IaiControllerVariable = 23,
};

struct IaiControllerAddress {
    std::uint8_t station = 0; // 0: none
    std::uint8_t device = IaiControllerNone;
    std::uint16_t number = 0; // as stored: outputs less 300, flags less 600
    std::uint16_t subnumber = 0;
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register

    bool IsEmpty() const { return device == IaiControllerNone; }
    // By the device; a teaching position is a bit unless its number is 0.
    bool IsDigital() const;
    bool IsAnalog() const { return !IsEmpty() && !IsDigital(); }
};

// The addresses as the driver object's address operations use them.
struct IaiControllerAddressModel {
    using Address = IaiControllerAddress;
    // The longest address written back: "64:MOVE11111111.65535I8ALARM".
    static constexpr short kMaxLength = 28;
    static constexpr bool kEmptyIsNoOperand = true;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, IaiControllerAddress& address) const;
    // False for the empty address.
    bool Format(const IaiControllerAddress& address, std::string& text) const;
    // The stored number by the offset; false when it leaves the device's numbers.
    bool AddOffset(IaiControllerAddress& address, std::int32_t offset) const;
    // a - b in stored numbers of one device; false for two devices.
    bool Distance(const IaiControllerAddress& a, const IaiControllerAddress& b, std::int32_t& distance) const;
    // By device, station, number and subnumber.
    int Compare(const IaiControllerAddress& a, const IaiControllerAddress& b) const;
};

} // namespace td
