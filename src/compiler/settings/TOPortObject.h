#pragma once
// The base of the converters of serial port settings: the checks of a serial line's
// values and the codes of stop bits, parity and port in the terminal's records. Parity
// values are those of the parity field: 1 None, 2 Odd, 3 Even; port values 1 None,
// 2 RS-232, 3 RS-422.

#include "compiler/TObject.h"

namespace td {

class DCommPort;
class DEnumerated;
class DUnsigned;
class DUnsignedLong;

class TOPortObject : public TObject {
public:
    using TObject::TObject;

    // Validation codes: 0 when valid, else 1005.
    virtual int32_t CheckDataBits(DUnsigned& dataBits);
    virtual int32_t CheckStopBits(DUnsigned& stopBits);
    virtual int32_t CheckParity(DEnumerated& parity);
    virtual int32_t CheckBaudrate(DUnsignedLong& baudrate);
    virtual int32_t CheckPortField(DEnumerated& port);
    // Port None, 9600 baud, parity None, 1 stop bit, 8 data bits.
    virtual void SetDefaults(DCommPort& port);
    virtual bool IsTwoStopBits(DUnsigned& stopBits);
    // Odd 2, Even 1, anything else 0.
    virtual int32_t ParityToCode(DEnumerated& parity);
    // RS-232 1, RS-422 0, anything else 255.
    virtual int32_t PortToCode(DEnumerated& port);
    // Stores 2 stop bits for code 1, else 1; returns the stored value.
    virtual uint32_t StopBitsFromCode(int32_t code, DUnsigned& stopBits);
    // The inverse of ParityToCode; returns the stored value.
    virtual int32_t ParityFromCode(int32_t code, DEnumerated& parity);
    // The inverse of PortToCode; returns 1.
    virtual int32_t PortFromCode(int32_t code, DEnumerated& port);
};

} // namespace td
