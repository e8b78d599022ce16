#pragma once
// Addresses of IAI actuator controllers on their serial protocol: an optional station "n:"
// (0 to 15) or index-register station "I" and a digit (only "I1:" to "I8:" are written back),
// then a device (S, RST, PT, T, CV, PV, PA, P, JOGF, JOGB, R, B) with its number where it has
// one, a bit ".n" (0 to 15) on S and T; then an optional index register and data-type suffix.
// The data type of a word address is fitted to what its device holds. Bits count 16 to a
// number when stepping forward.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum IaiSerialDevice : std::uint8_t {
    IaiSerialNone = 0, // the empty address
    IaiSerialStatus = 1,
    IaiSerialReset = 2,
    IaiSerialPositionTable = 3,
    IaiSerialTable = 4,
    IaiSerialCurrentValue = 5,
    IaiSerialPositionValue = 6,
    IaiSerialPositionAbsolute = 7,
    IaiSerialPosition = 8,
    IaiSerialJogForward = 9,
    IaiSerialJogBackward = 10,
    IaiSerialRegister = 11,
    IaiSerialBit = 12,
};

struct IaiSerialAddress {
    std::uint8_t kind = 0; // 0 bit, 1 word, 2 word written with a trailing "+"
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = 0;
    std::uint8_t indexStation = 0; // the digit after "I" in the station prefix
    std::uint16_t number = 0;
    std::uint8_t device = IaiSerialNone;
    std::uint8_t bit = 0;
    bool hasBit = false;
    bool outsideRanges = false; // the number was written below 0: no range holds the address

    bool IsEmpty() const { return device == IaiSerialNone; }
    bool IsDigital() const { return !IsEmpty() && kind == 0; }
    bool IsAnalog() const { return !IsEmpty() && kind != 0; }
};

// The addresses as the driver object's address operations use them, for the selected model.
struct IaiSerialAddressModel {
    using Address = IaiSerialAddress;
    // The longest address written back: "15:T111.15I8ALARM".
    static constexpr short kMaxLength = 17;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, IaiSerialAddress& address) const;
    // False for the empty address.
    bool Format(const IaiSerialAddress& address, std::string& text) const;
    // Numbers by the offset; on bit addresses bits at 16 to a number, forwards or backwards
    // over as many numbers as the offset spans. False when the result leaves the model's
    // range of its device.
    bool AddOffset(IaiSerialAddress& address, std::int32_t offset) const;
    // a - b of one device: in bits at 16 to a number when a has a bit, else in numbers (the
    // inverse of AddOffset). False for two devices.
    bool Distance(const IaiSerialAddress& a, const IaiSerialAddress& b, std::int32_t& distance) const;
    // By device, number, bit and station.
    int Compare(const IaiSerialAddress& a, const IaiSerialAddress& b) const;

    // Whether the device and number lie in the model's table (found by the model's name,
    // without regard to case), the number was not written below 0 and the station is 0 to 15.
    bool InModelRange(const IaiSerialAddress& address) const;
};

} // namespace td
