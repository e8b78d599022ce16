#pragma once
// The TOKDPort converter family: what the designer's own transfer port may be set to on a
// terminal model (the port, the baud rates the terminal's transfer accepts, 8 data bits).
// It also answers the transfer port settings' questions (transfer/DKDPortConverterSeam.h).
// The record writes and reads nothing.

#include "compiler/settings/TOPortObject.h"

#include <span>

namespace td {

class DKDPort;

class TOKDPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // 8, else 1005.
    int32_t CheckDataBits(DUnsigned& dataBits) override;
    // The generation's transfer rates, else 1005.
    int32_t CheckBaudrate(DUnsignedLong& baudrate) override;

    // Port, baud rate, data bits: the first failing code with its field.
    virtual int32_t CheckAll(DKDPort& port, DDataField** field);
    // COM1 to COM9, else 1005.
    virtual int32_t CheckPort(DEnumerated& port);
    // COM1, 9600 baud, no parity, 1 stop bit, 8 data bits.
    virtual void SetDefaults(DKDPort& port);
    virtual int32_t WritePort(TransferMessage& message, DKDPort& port);
    virtual int32_t ReadPort(TransferMessage& message, DKDPort& port);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual std::span<const uint32_t> GetBaudrates() const;
};

class TOKDPort_90 : public TOKDPort {
public:
    using TOKDPort::TOKDPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOKDPort_Q50 : public TOKDPort {
public:
    using TOKDPort::TOKDPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOKDPort_12 : public TOKDPort {
public:
    using TOKDPort::TOKDPort;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOKDPort_Q700 : public TOKDPort_90 {
public:
    using TOKDPort_90::TOKDPort_90;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

class TOKDPort_Q700_110 : public TOKDPort_Q700 {
public:
    using TOKDPort_Q700::TOKDPort_Q700;

protected:
    std::span<const uint32_t> GetBaudrates() const override;
};

} // namespace td
