#pragma once
// Addresses of the bus objects the terminal reaches as a CAN Open node: an optional node
// "n:", then an SDO entry index.sub-index.length (hexadecimal or decimal by the driver's
// configuration), a byte range or bit range of a received or transmitted PDO, or one of the
// NMT commands, node states and emergency objects; then an optional index register and
// data-type suffix.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum FieldbusObject : std::uint8_t {
    FieldbusNone = 0, // the empty address
    FieldbusSdo = 1,
    FieldbusRpdo = 2,
    FieldbusTpdo = 3,
    FieldbusEmergencyObject = 4,
    FieldbusSelfTest = 5,
    FieldbusReset = 6,
    FieldbusEventCode = 7,
    FieldbusActualStatus = 8,
    FieldbusReportedStatus = 9,
    FieldbusEmergency = 10,
    FieldbusNodePreOperational = 11,
    FieldbusNodeOperational = 12,
    FieldbusNodeReset = 13,
    FieldbusNodeCommunicationReset = 14,
    FieldbusNodeStop = 15,
    FieldbusNmtState = 16,
    FieldbusSuperviseNode = 17,
};

inline constexpr std::uint8_t kFieldbusNoNode = 255;

struct FieldbusAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t node = kFieldbusNoNode;
    std::uint8_t object = FieldbusNone;
    std::uint16_t number = 0;    // SDO index or PDO number
    std::uint8_t subIndex = 0;   // SDO
    std::uint8_t byteOffset = 0; // PDO
    std::uint8_t length = 0;     // SDO length, or PDO byte count
    std::uint8_t bitOffset = 0;  // PDO bit range
    std::uint8_t bits = 0;       // PDO bit range; 0 for a byte range

    bool IsEmpty() const { return object == FieldbusNone; }
    bool IsDigital() const;
    bool IsAnalog() const;
};

// False when the text is not an address; the record then holds what was read of it. SDO
// numbers are decimal when decimalSdo is set, else hexadecimal.
bool FieldbusParse(std::string_view text, bool decimalSdo, FieldbusAddress& address);
// False for the empty address.
bool FieldbusFormat(const FieldbusAddress& address, bool decimalSdo, std::string& text);

// The addresses as the driver object's address operations use them, in the configured SDO
// notation.
struct FieldbusAddressModel {
    using Address = FieldbusAddress;
    static constexpr short kMaxLength = 30;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;

    bool decimalSdo = true;

    bool Parse(std::string_view text, FieldbusAddress& address) const
    {
        return FieldbusParse(text, decimalSdo, address);
    }
    bool Format(const FieldbusAddress& address, std::string& text) const
    {
        return FieldbusFormat(address, decimalSdo, text);
    }
    // An SDO address steps its sub-index, false when it would leave 0..255; every other
    // address stays where it is.
    bool AddOffset(FieldbusAddress& address, std::int32_t offset) const;
    // The difference of the numbers; of two addresses with the same number 0 when they are
    // equal, else none.
    bool Distance(const FieldbusAddress& a, const FieldbusAddress& b, std::int32_t& distance) const;
    // By node, object, number, sub-index, bit offset, byte offset, bits, length.
    int Compare(const FieldbusAddress& a, const FieldbusAddress& b) const;
};

} // namespace td
