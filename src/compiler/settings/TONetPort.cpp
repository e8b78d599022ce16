/*
 * Checks, presets and transfers the settings of a network port. Put and Get accept a DNetPort and
 * hand it to WritePort and ReadPort, which leave the line format to the shared serial line
 * functions and the parity codes to the shared code functions. The rate check is common to the
 * generations, which differ here in the list that GetBaudrates returns.
 */
#include "compiler/settings/TONetPort.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/BaudrateSets.h"
#include "compiler/settings/PortValueCodes.h"
#include "compiler/settings/SerialLineRecord.h"
#include "compiler/settings/TOSetupObject.h"
#include "setup/DNetPort.h"

namespace td {

std::span<const uint32_t> TONetPort::GetBaudrates() const { return BaudrateSet::Up38400; }
// This list lacks 38400, which the base class accepts.
std::span<const uint32_t> TONetPort_90::GetBaudrates() const { return BaudrateSet::Up57600No38400; }
// 600 to 57600 and 115200.
std::span<const uint32_t> TONetPort_Q700_110::GetBaudrates() const { return BaudrateSet::Up115200; }

int32_t TONetPort::Put(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DNetPort*>(&object);
    return port ? WritePort(message, *port) : 0;
}

int32_t TONetPort::Get(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DNetPort*>(&object);
    return port ? ReadPort(message, *port) : 0;
}

int32_t TONetPort::CheckBaudrate(DUnsignedLong& baudrate)
{
    return CheckBaudrateIn(GetBaudrates(), baudrate.GetValue());
}

int32_t TONetPort::CheckPortField(DEnumerated& port)
{
    const bool serial = port.GetValue() == DCommPort::PortRS232 || port.GetValue() == DCommPort::PortRS422;
    // Every choice other than these two is refused, a port left unset included.
    return serial ? 0 : kValidationEntryNotValid;
}

int32_t TONetPort::CheckAll(DNetPort& port, DDataField** field)
{
    // The port choice is checked only where IsPortSupported says so; station and baud rate are
    // checked on every model. With several wrong fields, the station is reported first.
    return TOSetupObject::CheckFields({{&port.station, true, [&] { return CheckStation(port.station); }},
                                       {&port.baudrate, true, [&] { return CheckBaudrate(port.baudrate); }},
                                       {&port.port, IsPortSupported(port.port), [&] { return CheckPortField(port.port); }}},
                                      field);
}

int32_t TONetPort::CheckStation(DEnumerated& station)
{
    return TOSetupObject::CheckChoice(station, DNetPort::StationNone, DNetPort::StationSlave7);
}

void TONetPort::SetDefaults(DNetPort& port)
{
    port.port.SetValue(DCommPort::PortRS232);
    // The rate is asked for, while the other defaults are fixed.
    port.baudrate.SetValue(GetDefaultBaudrate());
    port.parity.SetValue(1);
    port.stopBits.SetValue(1);
    port.dataBits.SetValue(8);
    port.station.SetValue(DNetPort::StationNone);
}

int32_t TONetPort::StationToCode(DEnumerated& station)
{
    // The first choice gives code 0 and the ninth gives 8; a value outside 1 to 9 also becomes 0.
    return NineValueToCode(station.GetValue());
}

int32_t TONetPort::StationFromCode(int32_t code, DEnumerated& station)
{
    return NineValueFromCode(code, station);
}

int32_t TONetPort::WritePort(TransferMessage& message, DNetPort& port)
{
    // Station and port choice are not part of these four fields. Parity goes out as its code, so
    // Even, value 3, is sent as 1.
    return WriteSerialLine(message, GetTerminal(), {port.baudrate, port.parity, port.stopBits, port.dataBits},
                           ParityToCode(port.parity))
               ? 1
               : 0;
}

int32_t TONetPort::ReadPort(TransferMessage& message, DNetPort& port)
{
    ReadSerialLine(message, GetTerminal(), {port.baudrate, port.parity, port.stopBits, port.dataBits},
                   [&](int32_t code) { ParityFromCode(code, port.parity); });
    // ReadSerialLine returns nothing, so the answer is 1 even when fields were empty or missing;
    // those settings keep their values.
    return 1;
}

} // namespace td
