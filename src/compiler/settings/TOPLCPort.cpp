/*
 * Checks the controller port's fields and gives the port the line settings of the driver. CheckAll
 * hands the single checks to TOSetupObject::CheckFields as a table, so a subclass changes the
 * result by overriding one check, one support query or the baud-rate list. Put and Get pick out a
 * DPLCPort and pass it to WritePort and ReadPort, which move no data.
 */
#include "compiler/settings/TOPLCPort.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/BaudrateSets.h"
#include "compiler/settings/DriverSerialDefaults.h"
#include "compiler/settings/TOSetupObject.h"
#include "setup/DPLCPort.h"

namespace td {

namespace {

constexpr int32_t kValidButUnchecked = 1001;
constexpr uint32_t kStationLimit = 32;

} // namespace

int32_t TOPLCPort::Put(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DPLCPort*>(&object);
    return port ? WritePort(message, *port) : 0;
}

int32_t TOPLCPort::Get(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DPLCPort*>(&object);
    return port ? ReadPort(message, *port) : 0;
}

// CheckBaudrate reaches these lists through the virtual call, so a generation replaces its list
// and nothing else. TOPLCPort_Q300 and TOPLCPort_Q700_121p inherit the last one.
std::span<const uint32_t> TOPLCPort::GetBaudrates() const { return BaudrateSet::Up38400; }
std::span<const uint32_t> TOPLCPort_90::GetBaudrates() const { return BaudrateSet::Up57600No38400; }
std::span<const uint32_t> TOPLCPort_Q700::GetBaudrates() const { return BaudrateSet::Up57600; }
std::span<const uint32_t> TOPLCPort_Q700_110::GetBaudrates() const { return BaudrateSet::Up115200; }

int32_t TOPLCPort::CheckBaudrate(DUnsignedLong& baudrate)
{
    return CheckBaudrateIn(GetBaudrates(), baudrate.GetValue());
}

int32_t TOPLCPort::CheckPortField(DEnumerated& port)
{
    const bool serial = port.GetValue() == DCommPort::PortRS232 || port.GetValue() == DCommPort::PortRS422;
    return serial ? 0 : kValidationEntryNotValid;
}

int32_t TOPLCPort_10::CheckPortField(DEnumerated& port)
{
    return port.GetValue() == DCommPort::PortRS422 ? 0 : kValidationEntryNotValid;
}

int32_t TOPLCPort_40::CheckPortField(DEnumerated& port)
{
    return port.GetValue() == DCommPort::PortRS422 ? 0 : kValidationEntryNotValid;
}

bool TOPLCPort::IsUseAJ71Supported(DDataField&)
{
    return false;
}

bool TOPLCPort::IsStationSupported(DDataField&)
{
    // A throwaway field stands in as the argument, so a subclass that offers the option gets the
    // station with it.
    DPLCPort::UseAJ71Field useAJ71;
    return IsUseAJ71Supported(useAJ71);
}

bool TOPLCPort::IsThisNodeSupported(DDataField&)
{
    return false;
}

int32_t TOPLCPort::CheckAll(DPLCPort& port, DDataField** field)
{
    // The station is checked even where IsStationSupported answers false; TOPLCPort_Q700_121p
    // therefore overrides CheckStation as well.
    return TOSetupObject::CheckFields(
        {{&port.station, true, [&] { return CheckStation(port.station); }},
         {&port.baudrate, true, [&] { return CheckBaudrate(port.baudrate); }},
         {&port.port, true, [&] { return CheckPortField(port.port); }},
         {&port.thisNode, IsThisNodeSupported(port.thisNode), [&] { return CheckThisNode(port.thisNode); }}},
        field);
}

int32_t TOPLCPort::CheckThisNode(DUnsigned&)
{
    // This is not 0, so a class that turns IsThisNodeSupported on needs its own check for the node
    // to return 0, as TOPLCPort_Q300 has.
    return kValidButUnchecked;
}

int32_t TOPLCPort::CheckStation(DUnsigned& station)
{
    // The limit itself is refused: 31 passes, 32 does not.
    return station.GetValue() < kStationLimit ? 0 : kValidationTooLarge;
}

void TOPLCPort::SetDriverDefaults(DPLCPort& port)
{
    const DriverSerialDefaults line = GetDriverSerialDefaults(1);
    port.parity.SetValue(ParityOfDriverLetter(line.parity));
    port.stopBits.SetValue(uint32_t(line.stopBits));
    port.dataBits.SetValue(uint32_t(line.dataBits));
    port.useAJ71.SetValue(false);
    port.station.SetValue(0);
}

void TOPLCPort_Q700_121p::SetDriverDefaults(DPLCPort& port)
{
    const bool useAJ71 = port.useAJ71.GetValue();
    const uint32_t station = port.station.GetValue();
    // The base resets both values to off and 0, so they are saved before this call and put back
    // after it.
    TOPLCPort_Q700_110::SetDriverDefaults(port);
    port.useAJ71.SetValue(useAJ71);
    port.station.SetValue(station);
}

int32_t TOPLCPort::WritePort(TransferMessage&, DPLCPort&)
{
    return 1;
}

int32_t TOPLCPort::ReadPort(TransferMessage&, DPLCPort&)
{
    return 1;
}

} // namespace td
