#pragma once
// The TOPortCfg converter family: the checks and driver defaults of the two built-in
// serial ports' electrical settings, one converter object per port.

#include "compiler/TObject.h"

#include <span>
#include <string_view>

namespace td {

class DEnumerated;
class DPortConfig;
class DUnsignedLong;

// Serves one serial port: the terminal holds one object for its RS-232 port (type 115) and
// another of the same class for its RS-422 port (type 116).
class TOPortCfg : public TObject {
public:
    TOPortCfg(Terminal* terminal, int32_t portTypeId)
        : TObject(terminal)
        , m_portTypeId(portTypeId)
    {
    }

    // The type id of the port kind served: 115 (RS-232) or 116 (RS-422).
    int32_t GetPortTypeId() const { return m_portTypeId; }

    // Forward to WriteConfig and ReadConfig; 0 for any object but a port configuration.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The configuration's part of the settings record: nothing before the Q700 generation.
    virtual int32_t WriteConfig(TransferMessage&, DPortConfig&) { return 1; }
    virtual int32_t ReadConfig(TransferMessage&, DPortConfig&) { return 1; }

    // The baud rate, then the connection where supported: the first failing code with its
    // field.
    virtual int32_t CheckAll(DPortConfig& config, DDataField** field);
    // The connection's display text: "RS-232C" only on the RS-232 port, "RS-422" only on
    // the RS-422 port, "RS-485" on both; anything else 1005.
    virtual int32_t CheckConnection(DEnumerated& connection, std::string_view label);
    // The generation's baud rates, else 1005.
    virtual int32_t CheckBaudrate(DUnsignedLong& baudrate);
    // The line of controller n's driver (none for 0), made acceptable to the port, and the
    // connection of the port's kind.
    virtual void SetDriverDefaults(DPortConfig& config, int32_t controller);
    virtual bool IsDatabitsSupported(DDataField&) { return true; }
    virtual bool IsParitySupported(DDataField&) { return true; }
    virtual bool IsBaudrateSupported(DDataField&) { return true; }
    virtual bool IsConnectionSupported(DDataField&) { return false; }
    // RS-422 1, RS-485 2, anything else 0.
    virtual int32_t ConnectionToCode(DEnumerated& connection);
    // Odd 2, Even 1, anything else 0.
    virtual int32_t ParityToCode(DEnumerated& parity);
    // 1 sets RS-422, 2 RS-485, anything else RS-232; returns the new value.
    virtual int32_t ConnectionFromCode(int32_t code, DEnumerated& connection);
    // 1 sets Even, 2 Odd, anything else None; returns the new value.
    virtual int32_t ParityFromCode(int32_t code, DEnumerated& parity);

    // The rate that replaces one the configuration's baud-rate field refuses: 9600 for
    // 9600, 19200 and 38400 at once; else 9600 for 600 to 4800, 57600 for 115200 and
    // 38400 for any other, each tried in turn, at most five, then 9600.
    static uint32_t NearestAcceptedBaudrate(const DPortConfig& config, uint32_t rate);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual std::span<const uint32_t> GetBaudrates() const;
    // Whether "RS-485" is allowed on the port.
    virtual bool IsRS485Allowed(const DPortConfig& config);

private:
    int32_t m_portTypeId;
};

class TOPortCfg_90 : public TOPortCfg {
public:
    using TOPortCfg::TOPortCfg;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPortCfg_Q700 : public TOPortCfg_90 {
public:
    using TOPortCfg_90::TOPortCfg_90;

    // Baud rate text, parity code, stop bits, data bits and, where the connection choice
    // is offered, its code; 0 when the record does not fit into the message (the fields
    // after the first that did not fit are left out).
    int32_t WriteConfig(TransferMessage& message, DPortConfig& config) override;
    // Reads the same fields back; an empty field leaves its value. Returns 1.
    int32_t ReadConfig(TransferMessage& message, DPortConfig& config) override;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPortCfg_Q700_110 : public TOPortCfg_Q700 {
public:
    using TOPortCfg_Q700::TOPortCfg_Q700;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPortCfg_Q100 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOPortCfg_Q50 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

// The connection choice is offered.
class TOPortCfg_Q610 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;

    bool IsConnectionSupported(DDataField&) override { return true; }
};

// "RS-485" only on the RS-422 port, and only where the model allows it.
class TOPortCfg_TAVIRO12 : public TOPortCfg_Q610 {
public:
    using TOPortCfg_Q610::TOPortCfg_Q610;

protected:
    bool IsRS485Allowed(const DPortConfig& config) override;
};

} // namespace td
