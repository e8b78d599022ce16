#pragma once
// Addresses of tightening controllers: an optional station "n:" (1 to 15), then a register
// word "RW w", a register bit "R w.b", a module word "XW m.w" or a module bit "X m.w.b", and an
// optional index register and data-type suffix. Module, word and bit pack into one combined
// number of 32 bits to a word and 8192 to a module, which the operations count in.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

inline constexpr std::uint8_t kCopcoNoStation = 255;

enum CopcoDevice : std::uint8_t {
    CopcoNone = 0, // the empty address
    CopcoRegisterWord = 1,
    CopcoRegisterBit = 2,
    CopcoModuleWord = 3,
    CopcoModuleBit = 4,
};

struct CopcoAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint32_t number = 0; // module x 8192 + word x 32 + bit
    std::uint8_t station = kCopcoNoStation;
    std::uint8_t device = CopcoNone;
    bool outsideRanges = false; // a part was written below 0: no range holds the address

    bool IsEmpty() const { return device == CopcoNone; }
    bool IsDigital() const { return device == CopcoRegisterBit || device == CopcoModuleBit; }
    bool IsAnalog() const { return !IsEmpty() && !IsDigital(); }
};

struct CopcoAddressModel {
    using Address = CopcoAddress;
    // The longest address written back: "15:X127.255.31I8ALARM".
    static constexpr short kMaxLength = 21;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, CopcoAddress& address) const;
    // False for the empty address.
    bool Format(const CopcoAddress& address, std::string& text) const;
    // The offset added to the combined number; false when it leaves the device's range.
    bool AddOffset(CopcoAddress& address, std::int32_t offset) const;
    // a - b in combined numbers.
    bool Distance(const CopcoAddress& a, const CopcoAddress& b, std::int32_t& distance) const;
    // By device, combined number and station.
    int Compare(const CopcoAddress& a, const CopcoAddress& b) const;
    // Whether the combined number lies in the device's range, no part was written below 0 and
    // the station is 1 to 15 or none.
    bool InModelRange(const CopcoAddress& address) const;
};

} // namespace td
