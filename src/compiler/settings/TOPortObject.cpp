/*
 * Holds the value checks, defaults and record codes that the serial port converters share. The
 * checks return 0 or kValidationEntryNotValid, and the subclasses narrow those for baud rate and
 * port. The code conversions pass parity and port on to the shared functions of PortValueCodes.
 */
#include "compiler/settings/TOPortObject.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/PortValueCodes.h"
#include "core/DDataField.h"
#include "setup/DCommPort.h"

namespace td {

namespace {

constexpr int32_t kParityNone = 1;
constexpr int32_t kParityEven = 3;

int32_t validIf(bool condition)
{
    return condition ? 0 : kValidationEntryNotValid;
}

} // namespace

int32_t TOPortObject::CheckDataBits(DUnsigned& dataBits)
{
    return validIf(dataBits.GetValue() == 7 || dataBits.GetValue() == 8);
}

int32_t TOPortObject::CheckStopBits(DUnsigned& stopBits)
{
    return validIf(stopBits.GetValue() == 1 || stopBits.GetValue() == 2);
}

int32_t TOPortObject::CheckParity(DEnumerated& parity)
{
    // A range test suffices because the three parities are numbered 1 to 3 without a gap.
    return validIf(parity.GetValue() >= kParityNone && parity.GetValue() <= kParityEven);
}

int32_t TOPortObject::CheckBaudrate(DUnsignedLong&)
{
    // Accepts any rate; a converter with a list of rates has to override this.
    return 0;
}

int32_t TOPortObject::CheckPortField(DEnumerated& port)
{
    // None (1) passes here, unlike in the controller and printer port converters.
    return validIf(port.GetValue() >= 1 && port.GetValue() <= 3);
}

void TOPortObject::SetDefaults(DCommPort& port)
{
    port.port.SetValue(DCommPort::PortNone);
    port.baudrate.SetValue(9600);
    port.parity.SetValue(kParityNone);
    port.stopBits.SetValue(1);
    port.dataBits.SetValue(8);
}

bool TOPortObject::IsTwoStopBits(DUnsigned& stopBits)
{
    return stopBits.GetValue() == 2;
}

int32_t TOPortObject::ParityToCode(DEnumerated& parity)
{
    // The td:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function.
    return td::ParityToCode(parity.GetValue());
}

int32_t TOPortObject::PortToCode(DEnumerated& port)
{
    return ThreeValueToCode(port.GetValue());
}

uint32_t TOPortObject::StopBitsFromCode(int32_t code, DUnsigned& stopBits)
{
    stopBits.SetValue(code == 1 ? 2 : 1);
    return stopBits.GetValue();
}

int32_t TOPortObject::ParityFromCode(int32_t code, DEnumerated& parity)
{
    return td::ParityFromCode(code, parity);
}

int32_t TOPortObject::PortFromCode(int32_t code, DEnumerated& port)
{
    ThreeValueFromCode(code, port);
    return 1;
}

} // namespace td
