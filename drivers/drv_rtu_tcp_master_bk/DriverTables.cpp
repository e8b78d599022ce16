// The Modbus master driver over RTU or TCP.

#include "CModbusMasterDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kRtuModels[] = {
    {"BK7300", "BK7300"},       {"BC7300", "BC7300"},
    {"KL60x1", "KL60x1"},       {"BXController", "BX-Controller"},
    {"CXEmbedded PC", "CX-Embedded PC"}, {"TwinCAT", "TwinCAT"},
};
constexpr LdPLCModelEntry kTcpModels[] = {
    {"BK9000", "BK9000"}, {"BC9000", "BC9000"}, {"TwinCAT", "TwinCAT"}, {"BX9000", "BX9000"}};

// RTU stands before TCP, the same order as protocol numbers 0 and 1 of the driver class.
constexpr LdProtocolEntry kProtocols[] = {
    {"Beckhoff_RTU", "Modbus Master RTU", kRtuModels, "Beckhoff Modbus Master", "DRIVER", 0x01003800, {1, 1, 1, 1}},
    {"Beckhoff_TCP", "Modbus Master TCP", kTcpModels, "Beckhoff Modbus Master", "DRIVER", 0x01003800, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"BECKHOFF", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    // The table has static storage, so the reference outlives the call and the caller has nothing
    // to release.
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    // Each call makes a new driver, which the caller owns.
    return std::make_unique<td::CModbusMasterDriver>();
}
