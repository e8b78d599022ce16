#pragma once
// Addresses of Host Link PLCs: an optional station "n:" (0 to 31), an area named as the
// selected series names it (C series: AR, IR, DM, HR, LR, RC, TC, EM; CS1 series: A, CIO, D,
// H, LR, E, T, C; a text that starts with a digit is the IR or CIO area), a number 0 to 32767,
// an optional bit ".n" (0 to 15) on the bit-addressable areas, an extended-memory bank "-h"
// (hexadecimal) on EM, then an optional index register and data-type suffix.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

// The area codes of the protocol.
enum HostLinkDevice : char {
    HostLinkNone = 0, // the empty address
    HostLinkAuxiliary = 'J',
    HostLinkIo = 'R',
    HostLinkData = 'D',
    HostLinkHolding = 'H',
    HostLinkLink = 'L',
    HostLinkPresent = 'C',    // timer/counter present values (C series)
    HostLinkCompletion = 'G', // timer/counter completion flags (C series)
    HostLinkExtended = 'E',
    HostLinkTimer = 't',   // CS1 series
    HostLinkCounter = 'c', // CS1 series
};

inline constexpr std::uint8_t kHostLinkNoBank = 255;

struct HostLinkAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = 0;
    char device = HostLinkNone;
    std::int16_t number = 0;
    bool hasBit = false;
    std::uint8_t bit = 0;
    std::uint8_t bank = kHostLinkNoBank;

    bool IsEmpty() const { return device == HostLinkNone; }
    // A bit, or a timer or counter (both flag and value).
    bool IsDigital() const;
    // No bit and not a completion flag.
    bool IsAnalog() const;
};

// The addresses as the driver object's address operations use them, with the names of the
// selected series.
struct HostLinkAddressModel {
    using Address = HostLinkAddress;
    // The longest address written back: "31:IR32767.15I8ALARM".
    static constexpr short kMaxLength = 20;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    bool cs1 = false;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, HostLinkAddress& address) const;
    // False for the empty address. The station is written when it is not 0.
    bool Format(const HostLinkAddress& address, std::string& text) const;
    // Words by the offset; bits at 16 to a number, over as many numbers as the offset spans;
    // completion flags one to a number. False when the number would leave 0 to 32767.
    bool AddOffset(HostLinkAddress& address, std::int32_t offset) const;
    // a - b, in bits at 16 to a number when a has a bit, else in numbers.
    bool Distance(const HostLinkAddress& a, const HostLinkAddress& b, std::int32_t& distance) const;
    // By station, area, number, bank, bit flag and bit.
    int Compare(const HostLinkAddress& a, const HostLinkAddress& b) const;
};

} // namespace td
