// The fetch/write driver for S5 and S7 controllers: one protocol with one model, and a
// brand of its own beside the vendor.

#include "CSimaticDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"S5_S7_SIMATIC", "SIMATIC S5/S7-series"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"TCP/IP", "TCP/IP Ethernet", kModels, "drv_simatic_fetchwrite_tcp", "DRIVER", 0x01000209, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Siemens", kProtocols, "SIMATIC"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CSimaticDriver>();
}
