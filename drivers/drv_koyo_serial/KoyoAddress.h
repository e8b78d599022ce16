#pragma once
// Addresses of DirectLOGIC controllers on DirectNET: an optional station "n:" (1 to 90), a
// device name of the selected model (DL series or DL 305) and an octal number, then an
// optional index register and data-type suffix. DL 305 timers and counters count from octal
// 600 and its registers "R" from octal 400; the stored number starts at 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

inline constexpr std::uint8_t kKoyoNoStation = 255;

struct KoyoAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t station = kKoyoNoStation;
    std::uint8_t device = 0; // 1 to 19; 0 for the empty address
    bool digital = false;
    std::uint16_t number = 0;

    bool IsEmpty() const { return device == 0; }
    bool IsDigital() const { return !IsEmpty() && digital; }
    bool IsAnalog() const { return !IsEmpty() && !digital; }
};

// The addresses in the names of the selected model, "Dnet" or "Dnet 305".
struct KoyoAddressModel {
    using Address = KoyoAddress;
    static constexpr short kMaxLength = 16;
    static constexpr bool kEmptyIsNoOperand = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName; // the selected model, whose ranges apply
    bool dl305Names = false; // the driver's address mode: the DL 305 names of the devices

    // Whether the devices are named the DL 305 way.
    bool Dl305() const { return dl305Names; }

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, KoyoAddress& address) const;
    // False for the empty address.
    bool Format(const KoyoAddress& address, std::string& text) const;
    // Numbers by the offset, DL 305 registers by twice the offset. False when the result
    // leaves the device's range.
    bool AddOffset(KoyoAddress& address, std::int32_t offset) const;
    // a - b in numbers; halved when a is a DL 305 register.
    bool Distance(const KoyoAddress& a, const KoyoAddress& b, std::int32_t& distance) const;
    // By device, number and station.
    int Compare(const KoyoAddress& a, const KoyoAddress& b) const;
    // Whether the device and number lie in the model's table and the station is 1 to 90 or none.
    bool InModelRange(const KoyoAddress& address) const;
};

} // namespace td
