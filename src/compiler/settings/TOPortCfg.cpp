/*
 * Checks, defaults and transfers the electrical settings of one built-in serial port. Put and Get
 * lead to WriteConfig and ReadConfig, which from the Q700 generation on use the shared serial-line
 * record and append the connection code where the choice is offered. SetDriverDefaults takes a
 * controller driver's line and bends each value to one the port accepts. Both the port kind and
 * the allowed connections are judged by the type id of the DPortConfig, not by m_portTypeId.
 */
#include "compiler/settings/TOPortCfg.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/BaudrateSets.h"
#include "compiler/settings/DriverSerialDefaults.h"
#include "compiler/settings/PortValueCodes.h"
#include "compiler/settings/SerialLineRecord.h"
#include "platform/StringTable.h"
#include "setup/DPortConfig.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr uint32_t kRS232Label = 11401;
constexpr uint32_t kRS422Label = 11402;
constexpr uint32_t kRS485Label = 21069;
constexpr uint32_t kFallbackRate = 9600;
constexpr int kMaxCandidates = 5;

} // namespace

std::span<const uint32_t> TOPortCfg::GetBaudrates() const { return BaudrateSet::Up38400; }
std::span<const uint32_t> TOPortCfg_90::GetBaudrates() const { return BaudrateSet::Up57600No38400; }
std::span<const uint32_t> TOPortCfg_Q700::GetBaudrates() const { return BaudrateSet::Up57600; }
std::span<const uint32_t> TOPortCfg_Q700_110::GetBaudrates() const { return BaudrateSet::Up115200; }
// This class and the next derive from TOPortCfg_Q700_110, so without their own lists they would
// accept that class's higher rates.
std::span<const uint32_t> TOPortCfg_Q100::GetBaudrates() const { return BaudrateSet::Up38400; }
std::span<const uint32_t> TOPortCfg_Q50::GetBaudrates() const { return BaudrateSet::From9600To38400; }

int32_t TOPortCfg::Put(TransferMessage& message, DBase& object)
{
    auto* config = dynamic_cast<DPortConfig*>(&object);
    return config ? WriteConfig(message, *config) : 0;
}

int32_t TOPortCfg::Get(TransferMessage& message, DBase& object)
{
    auto* config = dynamic_cast<DPortConfig*>(&object);
    return config ? ReadConfig(message, *config) : 0;
}

int32_t TOPortCfg_Q700::WriteConfig(TransferMessage& message, DPortConfig& config)
{
    if (!WriteSerialLine(message, GetTerminal(), {config.baudrate, config.parity, config.stopBits, config.dataBits},
                         ParityToCode(config.parity)))
        return 0;
    // ReadConfig asks the same question before it reads the code. The two must agree, or the
    // reader would take a neighbouring field for the connection or leave this one unread.
    if (IsConnectionSupported(config.connection) && !message.AddShort(ConnectionToCode(config.connection)))
        return 0;
    return 1;
}

int32_t TOPortCfg_Q700::ReadConfig(TransferMessage& message, DPortConfig& config)
{
    // Parity comes back through a callback, so an override of ParityFromCode takes part in the
    // reading.
    ReadSerialLine(message, GetTerminal(), {config.baudrate, config.parity, config.stopBits, config.dataBits},
                   [&](int32_t code) { ParityFromCode(code, config.parity); });
    if (IsConnectionSupported(config.connection)) {
        uint32_t code = 0;
        // A failed read or an empty field leaves the connection as it was; without the second test
        // an empty field could be taken for a code.
        if (message.ReadUnsignedLong(code) && !message.WasFieldEmpty())
            ConnectionFromCode(int32_t(code), config.connection);
    }
    return 1;
}

int32_t TOPortCfg::CheckAll(DPortConfig& config, DDataField** field)
{
    const int32_t baudrate = CheckBaudrate(config.baudrate);
    DDataField* failed = nullptr;
    int32_t code = 0;
    if (baudrate != 0) {
        failed = &config.baudrate;
        code = baudrate;
    } else if (IsConnectionSupported(config.connection) && !config.connection.IsValid()) {
        failed = &config.connection;
        // Fetched straight after IsValid, before another validation can replace the code.
        code = GetLastValidationCode();
    }
    if (failed && field)
        *field = failed;
    return code;
}

bool TOPortCfg::IsRS485Allowed(const DPortConfig&)
{
    return true;
}

bool TOPortCfg_TAVIRO12::IsRS485Allowed(const DPortConfig& config)
{
    Terminal* terminal = GetTerminal();
    // All three conditions must hold, so on the RS-232 port the label is refused whatever the
    // model allows.
    return terminal && terminal->IsPortConfigValueValid(1) && config.GetTypeId() == DPortConfig::kRS422TypeId;
}

int32_t TOPortCfg::CheckConnection(DEnumerated& connection, std::string_view label)
{
    // The enumeration alone does not tell which port it belongs to; that comes from the owning
    // configuration. A field of another kind, or one without an owner, is refused.
    auto* owned = dynamic_cast<DPortConfig::OwnedField*>(&connection);
    const DPortConfig* config = owned ? owned->GetOwner() : nullptr;
    if (!config)
        return kValidationEntryNotValid;
    bool allowed = false;
    // The label is compared with the loaded resource strings, so it must match the displayed text
    // exactly. The value stored in the field plays no part.
    if (label == LoadResString(kRS232Label))
        allowed = config->GetTypeId() == DPortConfig::kRS232TypeId;
    else if (label == LoadResString(kRS422Label))
        allowed = config->GetTypeId() == DPortConfig::kRS422TypeId;
    else if (label == LoadResString(kRS485Label))
        allowed = IsRS485Allowed(*config);
    return allowed ? 0 : kValidationEntryNotValid;
}

int32_t TOPortCfg::CheckBaudrate(DUnsignedLong& baudrate)
{
    return CheckBaudrateIn(GetBaudrates(), baudrate.GetValue());
}

// Steps down from a refused rate until the field takes one. If 115200 is refused, 57600 is tried,
// then 38400; if that is refused too, the next pass returns 9600. A rate outside the lists, such
// as 300, goes to 38400 first. The closing 9600 is returned without asking IsInRange.
uint32_t TOPortCfg::NearestAcceptedBaudrate(const DPortConfig& config, uint32_t rate)
{
    for (int tried = 0; tried < kMaxCandidates; ++tried) {
        if (rate == 9600 || rate == 19200 || rate == 38400)
            return kFallbackRate;
        if (rate == 600 || rate == 1200 || rate == 2400 || rate == 4800)
            rate = 9600;
        else if (rate == 115200)
            rate = 57600;
        else
            rate = 38400;
        if (config.baudrate.IsInRange(rate))
            return rate;
    }
    return kFallbackRate;
}

void TOPortCfg::SetDriverDefaults(DPortConfig& config, int32_t controller)
{
    const DriverSerialDefaults line = GetDriverSerialDefaults(controller);
    // Controller 0 means no driver, so parity is set to None (1) without looking at the letter.
    config.parity.SetValue(controller == 0 ? 1 : ParityOfDriverLetter(line.parity));
    // A count the port cannot use is replaced instead of stored: 0 or 3 stop bits become 1, and 9
    // data bits become 8.
    config.stopBits.SetValue(line.stopBits == 1 || line.stopBits == 2 ? uint32_t(line.stopBits) : 1);
    config.dataBits.SetValue(line.dataBits == 7 || line.dataBits == 8 ? uint32_t(line.dataBits) : 8);
    const uint32_t rate = uint32_t(line.baudrate);
    config.baudrate.SetValue(config.baudrate.IsInRange(rate) ? rate : NearestAcceptedBaudrate(config, rate));
    // A configuration of any other type id keeps its connection.
    if (config.GetTypeId() == DPortConfig::kRS232TypeId)
        config.connection.SetValue(DPortConfig::ConnectionRS232);
    else if (config.GetTypeId() == DPortConfig::kRS422TypeId)
        config.connection.SetValue(DPortConfig::ConnectionRS422);
}

int32_t TOPortCfg::ConnectionToCode(DEnumerated& connection)
{
    switch (connection.GetValue()) {
    case DPortConfig::ConnectionRS422: return 1;
    case DPortConfig::ConnectionRS485: return 2;
    default: return 0;
    }
}

int32_t TOPortCfg::ParityToCode(DEnumerated& parity)
{
    return td::ParityToCode(parity.GetValue());
}

int32_t TOPortCfg::ConnectionFromCode(int32_t code, DEnumerated& connection)
{
    // RS-232 shares code 0 with unknown values on writing, so whatever is not 1 or 2 has to come
    // back as RS-232.
    connection.SetValue(code == 1   ? DPortConfig::ConnectionRS422
                        : code == 2 ? DPortConfig::ConnectionRS485
                                    : DPortConfig::ConnectionRS232);
    return connection.GetValue();
}

int32_t TOPortCfg::ParityFromCode(int32_t code, DEnumerated& parity)
{
    return td::ParityFromCode(code, parity);
}

} // namespace td
