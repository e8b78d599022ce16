#pragma once
// The Modbus address model shared by the Modbus slave and master drivers: one Modbus table
// and one entry in it, in the five-digit notation whose first digit is the table ("0" coil,
// "1" discrete input, "3" input register, "4" holding register), optionally one bit of a
// register, a data-type suffix and an index register. The master form adds a node prefix
// ("n-") and a station prefix ("n:") and reads its numbering options from the driver's
// configuration.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace td {

inline constexpr std::uint8_t kModbusNone = 255; // no node, no station

struct ModbusAddress {
    std::uint8_t typeCode = 0;  // data-type suffix: 0 none, 1 to 20 the framework's suffix list
    std::uint8_t index = 0;     // index register; only 1 to 8 are written back
    char table = 0;             // '0', '1', '3', '4' (slave also '2', master also 'F'); 0 = empty address
    std::uint16_t entry = 0;    // entry number inside the table
    std::uint8_t bit = 0;       // bit number + 1; 0 = no bit
    std::uint8_t station = kModbusNone;
    std::uint8_t stationIndex = 0;
    std::uint8_t node = kModbusNone;
    std::uint8_t nodeIndex = 0;

    bool IsEmpty() const { return table == 0; }
    bool HasBit() const { return bit != 0; }
    // A coil, a discrete input or one bit of a register.
    bool IsDigital() const { return table == '0' || table == '1' || bit != 0; }
    bool IsAnalog() const { return !IsDigital(); }
};

enum class ModbusForm { Slave, Master };

// The numbering options of the driver's configuration. The slave form reads only oneBased.
struct ModbusOptions {
    bool oneBased = false;    // entry 0 is invalid
    bool wideEntries = false; // master: entries up to 65535 written with 5 digits (else 9999, 4 digits)
    bool hexadecimal = false; // master: table digit and entry are one hexadecimal number
};

// The parsed record as it is kept in a driver's configuration block.
inline constexpr std::size_t kModbusAddressBytes = 10;
void ModbusStoreAddress(const ModbusAddress& address, std::span<unsigned char> field);
ModbusAddress ModbusLoadAddress(std::span<const unsigned char> field);

// 0 on success (an empty text or a single line feed is the empty address), -1 when the text
// is not an address; the record then holds what was read before the parser stopped.
int ModbusParse(ModbusForm form, std::string_view text, const ModbusOptions& options, ModbusAddress& address);
// False for the empty address and for the preset suffixes, which no Modbus address takes.
bool ModbusFormat(ModbusForm form, const ModbusAddress& address, const ModbusOptions& options, std::string& text);

// Steps a bit address offset bits forward (an offset of 0 or below leaves it) and any other
// address offset entries. False, leaving the address, when the entry would leave 0..65535.
bool ModbusAddOffset(ModbusAddress& address, std::int32_t offset);
// a - b in bits when a names a bit, else in entries; tables, stations and nodes are not looked at.
std::int32_t ModbusDistance(const ModbusAddress& a, const ModbusAddress& b);
// -1, 0 or 1 by address order: slave table, entry, bit; master node and station first.
int ModbusCompare(ModbusForm form, const ModbusAddress& a, const ModbusAddress& b);

// The addresses of one form, read and written with one driver's options, as the driver
// object's address operations use them.
struct ModbusAddressModel {
    using Address = ModbusAddress;
    static constexpr short kMaxLength = 18;

    ModbusForm form = ModbusForm::Slave;
    ModbusOptions options;

    bool Parse(std::string_view text, ModbusAddress& address) const
    {
        return ModbusParse(form, text, options, address) == 0;
    }
    bool Format(const ModbusAddress& address, std::string& text) const
    {
        return ModbusFormat(form, address, options, text);
    }
    // An entry pushed past 0..65535 would wrap around to a wrong, possibly valid address.
    bool AddOffset(ModbusAddress& address, std::int32_t offset) const { return ModbusAddOffset(address, offset); }
    bool Distance(const ModbusAddress& a, const ModbusAddress& b, std::int32_t& distance) const
    {
        distance = ModbusDistance(a, b);
        return true;
    }
    int Compare(const ModbusAddress& a, const ModbusAddress& b) const { return ModbusCompare(form, a, b); }
};

} // namespace td
