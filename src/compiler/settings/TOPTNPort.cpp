/*
 * Checks the fields of a DPTNPort and derives its defaults from those of the controller port, so
 * that the two start on different serial ports with the same line. SetDefaults gets the line
 * through CopyControllerLine and falls back to fixed values when the model has no controller port.
 * Put and Get reach WritePort and ReadPort, which leave the message as it is.
 */
#include "compiler/settings/TOPTNPort.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/BaudrateSets.h"
#include "compiler/settings/TOSetupObject.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr uint32_t kStationMax = 32;

} // namespace

int32_t TOPTNPort::Put(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DPTNPort*>(&object);
    return port ? WritePort(message, *port) : 0;
}

int32_t TOPTNPort::Get(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DPTNPort*>(&object);
    return port ? ReadPort(message, *port) : 0;
}

// Later generations override just the list; TOPTNPort_Q700_121p takes that of TOPTNPort_Q700.
std::span<const uint32_t> TOPTNPort::GetBaudrates() const { return BaudrateSet::Up38400; }
std::span<const uint32_t> TOPTNPort_90::GetBaudrates() const { return BaudrateSet::Up57600No38400; }
std::span<const uint32_t> TOPTNPort_Q700::GetBaudrates() const { return BaudrateSet::Up57600; }

int32_t TOPTNPort::CheckBaudrate(DUnsignedLong& baudrate)
{
    return CheckBaudrateIn(GetBaudrates(), baudrate.GetValue());
}

int32_t TOPTNPort::CheckPortField(DEnumerated& port)
{
    const bool serial = port.GetValue() == DCommPort::PortRS232 || port.GetValue() == DCommPort::PortRS422;
    return serial ? 0 : kValidationEntryNotValid;
}

int32_t TOPTNPort::CheckAll(DPTNPort& port, DDataField** field)
{
    return TOSetupObject::CheckFields({{&port.station, true, [&] { return CheckStation(port.station); }},
                                       {&port.baudrate, true, [&] { return CheckBaudrate(port.baudrate); }},
                                       {&port.port, true, [&] { return CheckPortField(port.port); }}},
                                      field);
}

int32_t TOPTNPort::CheckStation(DUnsigned& station)
{
    // Here 32 itself is valid, while the controller port's own check stops at 31.
    return station.GetValue() <= kStationMax ? 0 : kValidationTooLarge;
}

bool TOPTNPort::CopyControllerLine(DPTNPort& port, int32_t& controllerPort) const
{
    Terminal* terminal = GetTerminal();
    // On false neither the port nor controllerPort has been touched, so callers keep what they set
    // beforehand.
    if (!terminal || !terminal->GetTOPLCPort())
        return false;
    // A new controller port carries the controller-port converter's driver defaults.
    const DPLCPort controller;
    controllerPort = controller.port.GetValue();
    port.baudrate.SetValue(controller.baudrate.GetValue());
    port.parity.SetValue(controller.parity.GetValue());
    port.stopBits.SetValue(controller.stopBits.GetValue());
    port.dataBits.SetValue(controller.dataBits.GetValue());
    return true;
}

void TOPTNPort::SetDefaults(DPTNPort& port)
{
    // Stands only when there is no controller port; otherwise the branch below replaces it.
    port.port.SetValue(DCommPort::PortRS232);
    int32_t controllerPort = DCommPort::PortNone;
    if (CopyControllerLine(port, controllerPort)) {
        // A controller on RS-422 moves this port to RS-232; any other controller value, None
        // included, gives RS-422.
        port.port.SetValue(controllerPort == DCommPort::PortRS422 ? DCommPort::PortRS232 : DCommPort::PortRS422);
    } else {
        port.baudrate.SetValue(9600);
        port.parity.SetValue(1);
        port.stopBits.SetValue(1);
        port.dataBits.SetValue(8);
    }
    port.station.SetValue(0);
}

void TOPTNPort_Q700_121p::SetDefaults(DPTNPort& port)
{
    port.port.SetValue(DCommPort::PortRS422);
    int32_t controllerPort = DCommPort::PortNone;
    // The result is not needed: without a controller port the line settings keep their values, and
    // the port is RS-422 either way.
    CopyControllerLine(port, controllerPort);
}

int32_t TOPTNPort::WritePort(TransferMessage&, DPTNPort&)
{
    return 1;
}

int32_t TOPTNPort::ReadPort(TransferMessage&, DPTNPort&)
{
    return 1;
}

} // namespace td
