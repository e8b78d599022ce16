#pragma once
// Addresses of the servo drive: an optional station ("3:" or a station index "I2:"), a
// command name directly followed by its number, an optional bit (".3"), an optional index
// register ("I1") and an optional data-type suffix. Parsing, formatting, arithmetic and
// order of these addresses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct KollmorgenAddress {
    std::uint8_t valueClass = 0;     // 0 16-bit, 1 16-bit "+", 2 32-bit "+", 3 32-bit
    std::uint8_t typeCode = 0;       // data-type suffix, 0 none
    std::uint8_t index = 0;          // index register, written back when 1 to 8
    std::uint8_t station = 0;        // 0 to 64, 0 none
    std::uint8_t stationIndex = 0;   // written back when 1 to 8
    std::uint16_t number = 0;
    std::uint8_t command = 0;        // 1 to 38; 0 is the empty address
    std::uint8_t bit = 0;
    bool hasBit = false;
    std::uint8_t orderParameter = 255; // 1 to 9 for the order commands, else 255

    bool IsEmpty() const { return command == 0; }
    // A bit address, or a command that is a bit itself.
    bool IsDigital() const;
    bool IsAnalog() const { return !IsDigital(); }
    // Bits of one number: 32 for the 32-bit values, else 16.
    int BitCount() const;
};

// The address in the text; the empty address for an empty text (or blanks, or a text
// starting with a line feed). No value for a text that is not an address.
std::optional<KollmorgenAddress> ParseKollmorgenAddress(std::string_view text);

// The text of an address; no value for the empty address.
std::optional<std::string> FormatKollmorgenAddress(const KollmorgenAddress& address);

// The address offset units further: bits for a bit address (carried into the number),
// numbers otherwise, the number kept to 16 bits. No value when the number would go below 0
// or wrap round onto a number of its command.
std::optional<KollmorgenAddress> AddToKollmorgenAddress(KollmorgenAddress address, int offset);

// first - second: in bits of the first when it is a bit address, else in numbers.
int SubtractKollmorgenAddresses(const KollmorgenAddress& first, const KollmorgenAddress& second);

// -1, 0 or 1 by station, command, number and bit.
short CompareKollmorgenAddresses(const KollmorgenAddress& first, const KollmorgenAddress& second);

// The servo drive addresses as the driver object's address operations use them.
struct KollmorgenAddressModel {
    using Address = KollmorgenAddress;
    // The longest address written back: "64:COLDSTART65535.15I8ALARM".
    static constexpr short kMaxLength = 27;

    bool Parse(std::string_view text, KollmorgenAddress& address) const
    {
        const auto parsed = ParseKollmorgenAddress(text);
        if (parsed)
            address = *parsed;
        return parsed.has_value();
    }
    // The empty address has no text.
    bool Format(const KollmorgenAddress& address, std::string& text) const
    {
        const auto formatted = FormatKollmorgenAddress(address);
        if (formatted)
            text = *formatted;
        return formatted.has_value();
    }
    bool AddOffset(KollmorgenAddress& address, std::int32_t offset) const
    {
        const auto sum = AddToKollmorgenAddress(address, offset);
        if (sum)
            address = *sum;
        return sum.has_value();
    }
    bool Distance(const KollmorgenAddress& a, const KollmorgenAddress& b, std::int32_t& distance) const
    {
        distance = SubtractKollmorgenAddresses(a, b);
        return true;
    }
    int Compare(const KollmorgenAddress& a, const KollmorgenAddress& b) const
    {
        return CompareKollmorgenAddresses(a, b);
    }
};
