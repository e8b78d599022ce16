// The Modbus slave driver with protocol conversion: the terminal is a Modbus slave over RTU or
// TCP and can map its Modbus ranges onto devices of another controller.

#include "CModbusSlaveDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kRtuModels[] = {{"Modbus", "Generic Modbus"}};
constexpr LdPLCModelEntry kTcpModels[] = {
    {"Modbus", "Generic Modbus"}, {"BC9000", "BC9000"}, {"TwinCAT", "TwinCAT"}, {"BX9000", "BX9000"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"ModBus S RTU", "Modbus Slave RTU", kRtuModels, "Beckhoff Modbus Slave", "DRIVER", 0x01003801, {1, 1, 1, 1}},
    {"ModBus S TCP", "Modbus Slave TCP", kTcpModels, "Beckhoff Modbus Slave", "DRIVER", 0x01003801, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"BECKHOFF", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CModbusSlaveDriver>();
}
