#pragma once
// The TOPLCPort converter family: the controller port's checks and driver defaults. Its
// checks of the port and the line also serve the printer and network ports' line fields.
// The record writes and reads nothing (the settings record carries the port's values).

#include "compiler/settings/TOPortObject.h"

#include <span>

namespace td {

class DPLCPort;

class TOPLCPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The generation's baud rates, else 1005.
    int32_t CheckBaudrate(DUnsignedLong& baudrate) override;
    // RS-232 or RS-422, else 1005.
    int32_t CheckPortField(DEnumerated& port) override;

    virtual bool IsUseAJ71Supported(DDataField& useAJ71);
    // The answer for the "Use AJ71" option.
    virtual bool IsStationSupported(DDataField& station);
    virtual bool IsThisNodeSupported(DDataField& thisNode);
    // Station, baud rate, port, then this node where supported: the first failing code
    // with its field.
    virtual int32_t CheckAll(DPLCPort& port, DDataField** field);
    virtual int32_t CheckThisNode(DUnsigned& thisNode);
    // Below 32, else 1004.
    virtual int32_t CheckStation(DUnsigned& station);
    // Parity, stop and data bits of controller 1's driver (9600, 8, 1, "N" without one);
    // the driver's rate and port are not used. "Use AJ71" off and station 0.
    virtual void SetDriverDefaults(DPLCPort& port);
    virtual int32_t WritePort(TransferMessage& message, DPLCPort& port);
    virtual int32_t ReadPort(TransferMessage& message, DPLCPort& port);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual std::span<const uint32_t> GetBaudrates() const;
};

class TOPLCPort_90 : public TOPLCPort {
public:
    using TOPLCPort::TOPLCPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPLCPort_Q700 : public TOPLCPort_90 {
public:
    using TOPLCPort_90::TOPLCPort_90;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPLCPort_Q700_110 : public TOPLCPort_Q700 {
public:
    using TOPLCPort_Q700::TOPLCPort_Q700;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPLCPort_Q300 : public TOPLCPort_Q700_110 {
public:
    using TOPLCPort_Q700_110::TOPLCPort_Q700_110;

    int32_t CheckThisNode(DUnsigned&) override { return 0; }
    int32_t CheckStation(DUnsigned&) override { return 0; }
};

// Keeps "Use AJ71" and the station when it takes the driver's defaults.
class TOPLCPort_Q700_121p : public TOPLCPort_Q700_110 {
public:
    using TOPLCPort_Q700_110::TOPLCPort_Q700_110;

    bool IsStationSupported(DDataField&) override { return false; }
    int32_t CheckStation(DUnsigned&) override { return 0; }
    void SetDriverDefaults(DPLCPort& port) override;
};

// A controller port on RS-422 only.
class TOPLCPort_10 : public TOPLCPort {
public:
    using TOPLCPort::TOPLCPort;

    int32_t CheckPortField(DEnumerated& port) override;
    bool IsStationSupported(DDataField&) override { return false; }
};

class TOPLCPort_40 : public TOPLCPort {
public:
    using TOPLCPort::TOPLCPort;

    int32_t CheckPortField(DEnumerated& port) override;
};

} // namespace td
