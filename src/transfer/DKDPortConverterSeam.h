#pragma once
// What the transfer port settings ask of the current terminal's transfer port converter:
// whether there is one, and its verdict (a validation code) on a port, a baud rate, a
// number of data bits and any other field (the generic field check). The compiler's
// transfer port converter defines these (compiler/settings/TOKDPort.cpp).

#include <cstdint>

namespace td {

class DDataField;
class DEnumerated;
class DUnsigned;
class DUnsignedLong;

// False without a terminal or when the model has no transfer port converter.
bool HasKDPortConverter();
// The checks below are called only while HasKDPortConverter holds.
int32_t CheckKDPortPort(const DEnumerated& port);
int32_t CheckKDPortBaudrate(const DUnsignedLong& baudrate);
int32_t CheckKDPortDataBits(const DUnsigned& dataBits);
int32_t CheckKDPortField(const DDataField& field);

} // namespace td
