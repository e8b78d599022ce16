#pragma once
// The TOPTNPort converter family: the checks and defaults of the printer/transparent/
// no-protocol port. The record writes and reads nothing (the settings record carries the
// port's values).

#include "compiler/settings/TOPortObject.h"

#include <span>

namespace td {

class DPTNPort;

class TOPTNPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t CheckBaudrate(DUnsignedLong& baudrate) override;
    // RS-232 or RS-422, else 1005.
    int32_t CheckPortField(DEnumerated& port) override;

    virtual bool IsStationSupported(DDataField&) { return true; }
    // Station, baud rate, port: the first failing code with its field.
    virtual int32_t CheckAll(DPTNPort& port, DDataField** field);
    // Up to 32, else 1004.
    virtual int32_t CheckStation(DUnsigned& station);
    // The other serial port than the controller port's defaults and their line settings
    // (RS-232 with 9600 baud, no parity, 1 stop bit and 8 data bits on a model without a
    // controller port); station 0.
    virtual void SetDefaults(DPTNPort& port);
    virtual int32_t WritePort(TransferMessage& message, DPTNPort& port);
    virtual int32_t ReadPort(TransferMessage& message, DPTNPort& port);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual std::span<const uint32_t> GetBaudrates() const;
    // Copies the line of a controller port with the model's driver defaults; false when
    // the model has no controller port.
    bool CopyControllerLine(DPTNPort& port, int32_t& controllerPort) const;
};

class TOPTNPort_90 : public TOPTNPort {
public:
    using TOPTNPort::TOPTNPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPTNPort_Q700 : public TOPTNPort_90 {
public:
    using TOPTNPort_90::TOPTNPort_90;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

// Always RS-422 with the controller port's line; the station stays.
class TOPTNPort_Q700_121p : public TOPTNPort_Q700 {
public:
    using TOPTNPort_Q700::TOPTNPort_Q700;

    void SetDefaults(DPTNPort& port) override;
};

} // namespace td
