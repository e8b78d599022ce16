// The PiC/MMC driver over Ethernet: one protocol with one model.

#include "CPicEthernetDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"PiC", "MMC/PiC"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"Gidd_ethernet", "Op.Interface Eth.Protocol", kModels, "drv_pic_mmc_tcp", "DRIVER", 0x01000F02, {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"Giddings & Lewis", kProtocols, nullptr, LdHelpUpdate::KeepExisting};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CPicEthernetDriver>();
}
