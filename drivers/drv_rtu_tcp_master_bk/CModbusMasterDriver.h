#pragma once
// The driver object of the Modbus master driver: the terminal polls Modbus devices over a
// serial line (RTU, protocol 0) or over Ethernet (TCP, protocol 1, up to six nodes).
// Master form of the address model with the numbering options of the configuration.

#include "CModbusDriver.h"
#include "MasterConfig.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td {

class CModbusMasterDriver : public CModbusDriver {
public:
    CModbusMasterDriver() : CModbusDriver(&kModbusMasterConfig, ModbusForm::Master) {}

    ModbusOptions Options() const override { return MasterOptionsOf(Config()); }

    // Node and station in front of the address: the longest written back is
    // "I8-254:465535.15I8ALARM".
    short MaxLenAddress() override { return 23; }

    // RTU: functions 1 to 4; TCP: functions 1, 3 and 4.
    short IsFunctionSupported(short function) override;
    // Functions 2 and 5 on the serial ports with RTU; function 5 on the Ethernet port with TCP.
    short IsFunctionValidOnPort(short function, short port) override;

    // Older projects name the default station "DefaultStation"; it is kept as "Stn".
    short StartConfigurationStrings() override;
    short SetConfigurationString(const char* key, const char* value) override;
    short EndConfigurationStrings() override;
    short SetConfigurationTransactionString(const char* text) override;
    // The configuration sheet, its first page chosen by the protocol; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    ModbusOptions IncomingOptions() const override { return m_incoming ? *m_incoming : Options(); }

private:
    // The addressing options an incoming configuration sets, while it is taken in: its
    // clock register was written with them.
    std::optional<ModbusOptions> m_incoming;
    std::vector<std::pair<std::string, std::string>> m_optionPairs;
};

} // namespace td
