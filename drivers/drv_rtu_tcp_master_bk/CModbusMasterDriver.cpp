/*
 * Takes a configuration in so that the numbering options are at hand while the base class finishes
 * reading it. Settings arrive string by string between StartConfigurationStrings and
 * EndConfigurationStrings, or together in one transaction text. Either way the three option values
 * go into a scratch block, become ModbusOptions and sit in m_incoming for the length of the base
 * call, where IncomingOptions finds them; outside that call it answers from Config(). The other
 * methods tell which functions and ports the selected protocol allows and open the configuration
 * sheet.
 */
#include "CModbusMasterDriver.h"

#include "LdAddressText.h"
#include "MasterPages.h"

#include <array>
#include <cstring>

namespace td {

namespace {

struct OptionKey {
    const char* key;
    std::size_t offset;
};

constexpr std::array<OptionKey, 3> kOptionKeys = {{
    {"AddrForm", kMasterAddrFormOffset},
    {"MaxAddress", kMasterMaxAddressOffset},
    {"AddressBase", kMasterAddressBaseOffset},
}};

// Stores an option value as the configuration would: read as atoi reads it, low 8 bits kept.
void storeOption(LdConfigBlock& block, std::size_t offset, std::string_view value)
{
    // For example "257" is stored as 1, while "256" is stored as 0 and so reads as an option that
    // is off.
    block.SetU8(offset, static_cast<std::uint8_t>(LdAtoi(value)));
}

// Clears the incoming options on every way out of taking a configuration in.
class IncomingScope {
public:
    IncomingScope(std::optional<ModbusOptions>& incoming, const ModbusOptions& options) : m_incoming(incoming)
    {
        m_incoming = options;
    }
    ~IncomingScope() { m_incoming.reset(); }
    IncomingScope(const IncomingScope&) = delete;
    IncomingScope& operator=(const IncomingScope&) = delete;

private:
    std::optional<ModbusOptions>& m_incoming;
};

} // namespace

short CModbusMasterDriver::IsFunctionSupported(short function)
{
    if (IsTcpSelected())
        return function == 1 || function == 3 || function == 4;
    return function >= 1 && function <= 4;
}

short CModbusMasterDriver::IsFunctionValidOnPort(short function, short port)
{
    const bool serial = port == kLdSerialPort1 || port == kLdSerialPort2;
    if (function == 2)
        return !IsTcpSelected() && serial;
    if (function == 5)
        return IsTcpSelected() ? port == kLdEthernetPort : serial;
    return 0;
}

short CModbusMasterDriver::StartConfigurationStrings()
{
    m_optionPairs.clear();
    return CModbusDriver::StartConfigurationStrings();
}

short CModbusMasterDriver::SetConfigurationString(const char* key, const char* value)
{
    const char* stored = std::strcmp(key, "DefaultStation") == 0 ? "Stn" : key;
    for (const OptionKey& option : kOptionKeys) {
        if (std::strcmp(stored, option.key) == 0)
            m_optionPairs.emplace_back(stored, value);
    }
    return CModbusDriver::SetConfigurationString(stored, value);
}

short CModbusMasterDriver::EndConfigurationStrings()
{
    // A copy is changed, so options that no string named keep their present values and Config() is
    // left to the base class.
    LdConfigBlock incoming = Config();
    // Pairs are applied in order of arrival, so the last value of a repeated key wins.
    for (const auto& [key, value] : m_optionPairs) {
        for (const OptionKey& option : kOptionKeys) {
            if (key == option.key)
                storeOption(incoming, option.offset, value);
        }
    }
    m_optionPairs.clear();
    IncomingScope scope(m_incoming, MasterOptionsOf(incoming));
    return CModbusDriver::EndConfigurationStrings();
}

short CModbusMasterDriver::SetConfigurationTransactionString(const char* text)
{
    // Keys the text does not name take their defaults, as in the configuration itself.
    LdConfigBlock incoming(kModbusMasterConfig.blockSize);
    kModbusMasterConfig.setDefaults(incoming);
    const std::string_view transaction = text;
    for (const OptionKey& option : kOptionKeys) {
        const std::string key = std::string(option.key) + "=";
        const std::size_t found = transaction.find(key);
        // The piece handed over runs to the end of the transaction; the number ends where atoi
        // would stop reading, not at a separator looked for here.
        if (found != std::string_view::npos)
            storeOption(incoming, option.offset, transaction.substr(found + key.size()));
    }
    IncomingScope scope(m_incoming, MasterOptionsOf(incoming));
    return CModbusDriver::SetConfigurationTransactionString(text);
}

short CModbusMasterDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return MasterConfigure(Config(), IsTcpSelected(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
