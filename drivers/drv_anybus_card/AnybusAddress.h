#pragma once
// Addresses of the Profibus DP slave card: input and output bytes (IB, QB), words (IW, QW) and
// double words (ID, QD) of the slave areas, their bits (I, Q with ".bit", 0 to 7), and the
// terminal's registers R and bits B (0 to 63); then an optional index register and data-type
// suffix. Numbers count bytes; offsets count bits, eight to a number, on words too.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum AnybusDevice : std::uint8_t {
    AnybusNone = 0, // the empty address
    AnybusInputByte = 1,
    AnybusOutputByte = 2,
    AnybusInputWord = 3,
    AnybusOutputWord = 4,
    AnybusInputDouble = 5,
    AnybusOutputDouble = 6,
    AnybusInputBit = 7,
    AnybusOutputBit = 8,
    AnybusRegister = 9,
    AnybusBit = 10,
};

struct AnybusAddress {
    std::uint8_t kind = 0; // 0 bit; 1, 2 16-bit; 3, 4 32-bit (the higher with a trailing "+")
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t device = AnybusNone;
    std::uint8_t bit = 0; // written for I and Q only; on words the remainder of bit steps
    std::uint16_t number = 0;

    bool IsEmpty() const { return device == AnybusNone; }
    bool IsDigital() const { return !IsEmpty() && kind == 0; }
    bool IsAnalog() const { return !IsEmpty() && kind != 0; }
};

// The addresses as the driver object's address operations use them, for the selected model.
struct AnybusAddressModel {
    using Address = AnybusAddress;
    static constexpr short kMaxLength = 16;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, AnybusAddress& address) const;
    // False for the empty address.
    bool Format(const AnybusAddress& address, std::string& text) const;
    // Bits at eight to a number, over as many numbers as the offset spans; false when the
    // number leaves the model's range of its device.
    bool AddOffset(AnybusAddress& address, std::int32_t offset) const;
    // (number a - number b) x 8 + bit a - bit b.
    bool Distance(const AnybusAddress& a, const AnybusAddress& b, std::int32_t& distance) const;
    // By device, number and bit.
    int Compare(const AnybusAddress& a, const AnybusAddress& b) const;
    // A bit keeps its data type in a split's base, a 32-bit data type keeps "L".
    std::uint8_t BaseTypeCode(const AnybusAddress& address) const;

    // Whether the number lies in the model's range of its device (the model found by its
    // name, without regard to case).
    bool InModelRange(const AnybusAddress& address) const;
};

} // namespace td
