#pragma once
// Addresses of drives reached with DIN 66019 II: an optional station "n:", a parameter group
// with its parameter number, or the internal analog (INTANA) or digital (INTDIG) values; then
// an optional set value ",n" or ",M", set number ";n", index register and data-type suffix.
// A parameter without a set value, or with set value 20 or 21, is a float ("RD").

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum Din66019Keyword : std::uint8_t {
    Din66019None = 0, // the empty address
    Din66019InternalAnalog = 1,
    Din66019InternalDigital = 22,
};

inline constexpr std::uint8_t kDin66019NoSetNumber = 255;
inline constexpr std::int16_t kDin66019SetValueM = 77;

struct Din66019Address {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = 0; // 0: none given
    std::uint8_t keyword = Din66019None;
    std::int16_t number = 0;
    std::int16_t setValue = 0; // 0: none
    std::uint8_t setNumber = kDin66019NoSetNumber;

    bool IsEmpty() const { return keyword == Din66019None; }
    bool IsDigital() const { return keyword == Din66019InternalDigital; }
    bool IsAnalog() const { return !IsEmpty() && !IsDigital(); }
};

// The addresses as the driver object's address operations use them.
struct Din66019AddressModel {
    using Address = Din66019Address;
    // The longest address written back: "255:PVDV-32768,-32768;7I8ALARM".
    static constexpr short kMaxLength = 30;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;

    // False when the text is not an address; the record then holds what was read of it.
    // The caller's text is never changed.
    bool Parse(std::string_view text, Din66019Address& address) const;
    // False for the empty address.
    bool Format(const Din66019Address& address, std::string& text) const;
    // Steps the number; false when it would leave the keyword's range.
    bool AddOffset(Din66019Address& address, std::int32_t offset) const;
    // The difference of the numbers taken as unsigned 16-bit values.
    bool Distance(const Din66019Address& a, const Din66019Address& b, std::int32_t& distance) const;
    // By station, keyword, set value, set number, number.
    int Compare(const Din66019Address& a, const Din66019Address& b) const;
};

} // namespace td
