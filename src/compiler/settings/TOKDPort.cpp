/*
 * Holds the rules for the transfer port: which port, baud rate and data bits a terminal model
 * accepts, and the default values. The base class does all the checking, and the derived classes
 * replace just the list of rates. The free functions at the end look up the converter of the
 * family, pass the question on to it and answer "not valid" when there is none. Put and Get
 * succeed without touching the message.
 */
#include "compiler/settings/TOKDPort.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/BaudrateSets.h"
#include "compiler/settings/TOSetupObject.h"
#include "transfer/DKDPort.h"
#include "transfer/DKDPortConverterSeam.h"

namespace td {

namespace {

constexpr int32_t kTransferPortType = 97;

TOKDPort* converter()
{
    return GetFamilyConverter<TOKDPort>(kTransferPortType);
}

} // namespace

int32_t TOKDPort::Put(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DKDPort*>(&object);
    // An object of another class gives 0, a port the result of WritePort.
    return port ? WritePort(message, *port) : 0;
}

int32_t TOKDPort::Get(TransferMessage& message, DBase& object)
{
    auto* port = dynamic_cast<DKDPort*>(&object);
    return port ? ReadPort(message, *port) : 0;
}

// CheckBaudrate reaches these lists through the virtual call, so a new generation needs no more
// than its own list. The lists do not simply grow: 38400 passes here, but TOKDPort_90 refuses it
// and takes 57600.
std::span<const uint32_t> TOKDPort::GetBaudrates() const { return BaudrateSet::Up38400; }
std::span<const uint32_t> TOKDPort_90::GetBaudrates() const { return BaudrateSet::Up57600No38400; }
std::span<const uint32_t> TOKDPort_Q50::GetBaudrates() const { return BaudrateSet::From9600To38400; }
std::span<const uint32_t> TOKDPort_12::GetBaudrates() const { return BaudrateSet::Only9600; }
std::span<const uint32_t> TOKDPort_Q700::GetBaudrates() const { return BaudrateSet::Up57600; }
std::span<const uint32_t> TOKDPort_Q700_110::GetBaudrates() const { return BaudrateSet::Up115200; }

int32_t TOKDPort::CheckDataBits(DUnsigned& dataBits)
{
    return dataBits.GetValue() == 8 ? 0 : kValidationEntryNotValid;
}

int32_t TOKDPort::CheckBaudrate(DUnsignedLong& baudrate)
{
    return CheckBaudrateIn(GetBaudrates(), baudrate.GetValue());
}

int32_t TOKDPort::CheckPort(DEnumerated& port)
{
    return TOSetupObject::CheckChoice(port, 1, 9);
}

int32_t TOKDPort::CheckAll(DKDPort& port, DDataField** field)
{
    // The order decides which field is reported when several are wrong. Parity and stop bits have
    // no entry, so their values are not checked here.
    return TOSetupObject::CheckFields(
        {{&port.GetPortField(), true, [&] { return CheckPort(port.GetPortField()); }},
         {&port.GetBaudrateField(), true, [&] { return CheckBaudrate(port.GetBaudrateField()); }},
         {&port.GetDatabitField(), true, [&] { return CheckDataBits(port.GetDatabitField()); }}},
        field);
}

void TOKDPort::SetDefaults(DKDPort& port)
{
    port.GetPortField().SetValue(1);
    // 9600 is the one rate found in every generation's list, so this default passes CheckBaudrate
    // for all of them.
    port.GetBaudrateField().SetValue(9600);
    port.GetParityField().SetValue(1);
    port.GetStopbitField().SetValue(1);
    port.GetDatabitField().SetValue(8);
}

int32_t TOKDPort::WritePort(TransferMessage&, DKDPort&)
{
    return 1;
}

int32_t TOKDPort::ReadPort(TransferMessage&, DKDPort&)
{
    return 1;
}

// ---- the transfer port settings' questions ---------------------------------------------

bool HasKDPortConverter()
{
    // Tells a missing converter from a refused value, which the checks below answer with the same
    // code.
    return converter() != nullptr;
}

int32_t CheckKDPortPort(const DEnumerated& port)
{
    TOKDPort* rules = converter();
    return rules ? rules->CheckPort(const_cast<DEnumerated&>(port)) : kValidationEntryNotValid;
}

int32_t CheckKDPortBaudrate(const DUnsignedLong& baudrate)
{
    TOKDPort* rules = converter();
    // The cast is needed because the converter's checks take non-const fields; CheckBaudrate
    // itself just reads the value.
    return rules ? rules->CheckBaudrate(const_cast<DUnsignedLong&>(baudrate)) : kValidationEntryNotValid;
}

int32_t CheckKDPortDataBits(const DUnsigned& dataBits)
{
    TOKDPort* rules = converter();
    return rules ? rules->CheckDataBits(const_cast<DUnsigned&>(dataBits)) : kValidationEntryNotValid;
}

int32_t CheckKDPortField(const DDataField& field)
{
    TOKDPort* rules = converter();
    return rules ? rules->CheckField(const_cast<DDataField&>(field)) : kValidationEntryNotValid;
}

} // namespace td
