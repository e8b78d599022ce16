#pragma once
// The base of the converters of serial port settings: the checks of a serial line's
// values and the codes of stop bits and parity in the terminal's records. Parity values
// are those of the parity field: 1 None, 2 Odd, 3 Even.

#include "compiler/TObject.h"

namespace td {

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
    virtual bool IsTwoStopBits(DUnsigned& stopBits);
    // Parity in the network settings' code: Odd 2, Even 1, anything else 0.
    virtual int32_t ParityToNetCode(DEnumerated& parity);
    // Parity in the port record's code: Odd 1, Even 0, anything else 255.
    virtual int32_t ParityToCode(DEnumerated& parity);
    // Stores 2 stop bits for code 1, else 1; returns the stored value.
    virtual uint32_t StopBitsFromCode(int32_t code, DUnsigned& stopBits);
    // The inverse of ParityToNetCode; returns the stored value.
    virtual int32_t ParityFromCode(int32_t code, DEnumerated& parity);
    // The inverse of ParityToCode; returns 1.
    virtual int32_t ParityFromPortCode(int32_t code, DEnumerated& parity);
};

} // namespace td
