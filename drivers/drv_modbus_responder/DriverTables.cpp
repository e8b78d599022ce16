// The general Modbus slave driver: the terminal is a Modbus slave over RTU or TCP.

#include "CModbusResponderDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"ModBus", "Generic Modbus"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"ModBus S RTU", "Modbus Slave RTU", kModels, "MODBUS Slave", "DRIVER", 0x01000802, {1, 1, 1, 1}},
    {"ModBus S TCP", "Modbus Slave TCP", kModels, "MODBUS Slave", "DRIVER", 0x01000802, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"MODICON", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CModbusResponderDriver>();
}
