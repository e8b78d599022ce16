#pragma once
// Addresses of the sensors reached over TCP/IP: an optional sensor prefix "1:" to "6:", one
// of the signals "INSP", "TRIGG" and "PROD" or a numbered register "RB" or "R", then an
// optional index register and data-type suffix.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum SensorDevice : std::uint8_t {
    SensorNone = 0, // the empty address
    SensorInspection = 1,
    SensorTrigger = 2,
    SensorProduct = 3,
    SensorRegisterBit = 4,
    SensorRegister = 5,
};

inline constexpr std::uint8_t kSensorNoStation = 255;

struct SensorAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0;
    std::uint8_t kind = SensorNone;
    std::uint8_t station = kSensorNoStation; // sensor slot 0 to 5, written as 1 to 6
    std::uint16_t number = 0;                // register number of "RB" and "R"
    bool outsideRanges = false;              // the number was written below 0: no range holds it

    bool IsDigital() const { return kind == SensorInspection || kind == SensorTrigger || kind >= SensorRegisterBit; }
    bool IsAnalog() const { return kind >= SensorProduct; }
};

// False when the text is not a sensor address. The text itself is never changed.
bool SensorParse(std::string_view text, SensorAddress& address);
// False for the empty address.
bool SensorFormat(const SensorAddress& address, std::string& text);
// Whether the address lies in the range of the model (compared without regard to case).
bool SensorInModelRange(const SensorAddress& address, std::string_view model);

// "RB" steps by the offset, "R" by twice the offset, the signals stay; the register number is
// kept to 16 bits and not checked. False when it would wrap round onto a register of the sensor.
bool SensorAddOffset(SensorAddress& address, std::int32_t offset);
// The register distance a - b; "R" registers count in steps of two.
std::int32_t SensorDistance(const SensorAddress& a, const SensorAddress& b);
// -1, 0 or 1 by kind, then sensor, then number.
int SensorCompare(const SensorAddress& a, const SensorAddress& b);

// The sensor addresses as the driver object's address operations use them.
struct SensorAddressModel {
    using Address = SensorAddress;
    static constexpr short kMaxLength = 30;

    bool Parse(std::string_view text, SensorAddress& address) const { return SensorParse(text, address); }
    bool Format(const SensorAddress& address, std::string& text) const { return SensorFormat(address, text); }
    bool AddOffset(SensorAddress& address, std::int32_t offset) const { return SensorAddOffset(address, offset); }
    bool Distance(const SensorAddress& a, const SensorAddress& b, std::int32_t& distance) const
    {
        distance = SensorDistance(a, b);
        return true;
    }
    int Compare(const SensorAddress& a, const SensorAddress& b) const { return SensorCompare(a, b); }
};

} // namespace td
