#pragma once
// Addresses of Danfoss FC drives: an optional station "n:" (1 to 126 or 255) or index-register
// station "I1:" to "I8:" (the digit after "I" alone is read), then a parameter (NVP written non-volatile, P) with its number, the
// control, reference, status or main actual value word (CW, RW, SW, FW) without one, a
// register R or a bit B; an optional bit ".n" (0 to 31, not on B); then an optional index
// register and data-type suffix. Bits count 16 to a number when stepping.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum DanfossDevice : std::uint8_t {
    DanfossNone = 0, // the empty address
    DanfossNonVolatileParameter = 1,
    DanfossParameter = 2,
    DanfossControlWord = 3,
    DanfossReferenceWord = 4,
    DanfossStatusWord = 5,
    DanfossMainActualValue = 6,
    DanfossRegister = 7,
    DanfossBit = 8,
};

inline constexpr std::uint8_t kDanfossNoStation = 0;

struct DanfossAddress {
    std::uint8_t kind = 0; // 0 bit, 1 word, 2 word with a trailing "+"
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = kDanfossNoStation;
    std::uint8_t indexStation = 0; // station taken from index register 1 to 8
    std::uint16_t number = 0;
    std::uint8_t device = DanfossNone;
    std::uint8_t bit = 0;
    bool hasBit = false;

    bool IsEmpty() const { return device == DanfossNone; }
    bool IsDigital() const { return !IsEmpty() && kind == 0; }
    bool IsAnalog() const { return !IsEmpty() && kind != 0; }
    // A word address: no bit, or a bit of the bit area.
    bool IsWord() const { return !hasBit || device == DanfossBit; }
};

// The addresses as the driver object's address operations use them, for the selected model.
struct DanfossAddressModel {
    using Address = DanfossAddress;
    // The longest address written back: "255:NVP999.31I8ALARM".
    static constexpr short kMaxLength = 20;
    static constexpr bool kEmptyIsNoOperand = true;

    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, DanfossAddress& address) const;
    // False for the empty address.
    bool Format(const DanfossAddress& address, std::string& text) const;
    // Numbers by the offset on word addresses; on bit addresses bits at 16 to a number,
    // over as many numbers as the offset spans. False when the result leaves the model's
    // range of its device.
    bool AddOffset(DanfossAddress& address, std::int32_t offset) const;
    // a - b in numbers when b is a word address, else in bits at 16 to a number (the
    // inverse of AddOffset).
    bool Distance(const DanfossAddress& a, const DanfossAddress& b, std::int32_t& distance) const;
    // By station, device, number and bit.
    int Compare(const DanfossAddress& a, const DanfossAddress& b) const;

    // Whether the device and number lie in the model's table (found by the model's name,
    // without regard to case) and the station is 0 to 126 or 255.
    bool InModelRange(const DanfossAddress& address) const;
};

} // namespace td
