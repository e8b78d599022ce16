#pragma once
// The TONetPort converter family: the checks and defaults of the network port, the codes
// of its station role, and the record of its line parameters that the expansion-ports
// record carries.

#include "compiler/settings/TOPortObject.h"

#include <span>

namespace td {

class DNetPort;

class TONetPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;

    // Forward to WritePort and ReadPort; 0 for any object but a network port.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    int32_t CheckBaudrate(DUnsignedLong& baudrate) override;
    // RS-232 or RS-422, else 1005.
    int32_t CheckPortField(DEnumerated& port) override;

    virtual bool IsPortSupported(DDataField&) { return true; }
    virtual bool IsStationSupported(DDataField&) { return true; }
    // Station, baud rate, then the port where supported: the first failing code with its
    // field.
    virtual int32_t CheckAll(DNetPort& port, DDataField** field);
    // A station choice 1 to 9, else 1005.
    virtual int32_t CheckStation(DEnumerated& station);
    // RS-232, the generation's default rate, no parity, 1 stop bit, 8 data bits, no role.
    virtual void SetDefaults(DNetPort& port);
    // Master 1, Slave1 to Slave7 2 to 8, anything else 0.
    virtual int32_t StationToCode(DEnumerated& station);
    // The inverse of StationToCode (None for any other code); returns the new value.
    virtual int32_t StationFromCode(int32_t code, DEnumerated& station);
    // The line parameters: baud rate text, parity code, stop bits, data bits; 0 when they
    // do not all fit into the message.
    virtual int32_t WritePort(TransferMessage& message, DNetPort& port);
    // Reads them back; an empty field leaves its setting. Returns 1.
    virtual int32_t ReadPort(TransferMessage& message, DNetPort& port);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual std::span<const uint32_t> GetBaudrates() const;
    virtual uint32_t GetDefaultBaudrate() const { return 38400; }
};

class TONetPort_90 : public TONetPort {
public:
    using TONetPort::TONetPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
    uint32_t GetDefaultBaudrate() const override { return 57600; }
};

// The port is neither supported nor checked.
class TONetPort_Q700_110 : public TONetPort_90 {
public:
    using TONetPort_90::TONetPort_90;

    bool IsPortSupported(DDataField&) override { return false; }

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

} // namespace td
