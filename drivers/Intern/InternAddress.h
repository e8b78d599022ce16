#pragma once
// Addresses of the terminal's own devices: "M" (bits) or "D" (words) and a number, an
// optional index register ("I1" to "I8") and an optional data-type suffix. Each device has
// a volatile area from 0, a battery-backed area from 4096 and a system area 8192 to 8199;
// the configured counts decide which numbers exist.

#include "InternConfig.h"
#include "LdAddressText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct InternAddress {
    char device = 0;          // 'M', 'D', or 0 for the empty address
    std::uint16_t number = 0;
    std::uint8_t index = 0;    // index register 1 to 8, 0 none
    std::uint8_t typeCode = 0; // data-type suffix, 0 none

    bool IsEmpty() const { return device == 0; }
    bool IsDigital() const { return device == 'M'; }
    bool IsAnalog() const { return !IsDigital(); }
};

inline constexpr int kInternBackedStart = 4096;
inline constexpr int kInternSystemStart = 8192;
inline constexpr int kInternSystemDevices = 8;

// The address written in the text, whether or not its number exists; the empty address
// for an empty text or a single line feed. No value for a text that is no address.
std::optional<InternAddress> ParseInternSyntax(std::string_view text);
// True when the number lies in one of the device's areas (the empty address is inside).
bool InternAddressExists(const InternAddress& address, const InternAreas& areas);
// ParseInternSyntax, then the areas: no value for a number outside them.
std::optional<InternAddress> ParseInternAddress(std::string_view text, const InternAreas& areas);

// The text of an address; no value for the empty address.
std::optional<std::string> FormatInternAddress(const InternAddress& address);

// The numbers one area of the settings page spans, as "M0 - M9" (" - " for no devices).
std::string InternRangeText(char device, int first, int count);

// The internal addresses as the driver object's address operations use them: a text names
// an address only when its number exists in the configured areas.
struct InternAddressModel {
    using Address = InternAddress;
    static constexpr short kMaxLength = 18;

    InternAreas areas;

    bool Parse(std::string_view text, InternAddress& address) const
    {
        const auto parsed = ParseInternAddress(text, areas);
        if (parsed)
            address = *parsed;
        return parsed.has_value();
    }
    // The empty address has no text.
    bool Format(const InternAddress& address, std::string& text) const
    {
        const auto formatted = FormatInternAddress(address);
        if (formatted)
            text = *formatted;
        return formatted.has_value();
    }
    // The device number kept to 16 bits; the result need not exist in the areas. A step that
    // wraps round past 0 or 65535 onto a device of the areas is refused.
    bool AddOffset(InternAddress& address, std::int32_t offset) const
    {
        return LdStepSixteenBits(address.number, offset, [&](std::uint16_t number) {
            InternAddress stepped = address;
            stepped.number = number;
            return InternAddressExists(stepped, areas);
        });
    }
    bool Distance(const InternAddress& a, const InternAddress& b, std::int32_t& distance) const
    {
        distance = static_cast<std::int32_t>(a.number) - static_cast<std::int32_t>(b.number);
        return true;
    }
    // By device, then number.
    int Compare(const InternAddress& a, const InternAddress& b) const
    {
        const auto key = [](const InternAddress& x) {
            return std::pair(static_cast<unsigned char>(x.device), x.number);
        };
        return key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
    }
};
