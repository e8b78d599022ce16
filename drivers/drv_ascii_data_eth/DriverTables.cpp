// The ASCII data driver for sensors over TCP/IP.

#include "CSensorDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"SmartImage Sensor", "SmartImage Sensor"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"ASCII DATA TCP/IP", "ASCII DATA TCP/IP", kModels, "DVT Eth", "DRIVER", 0x04001801, {1, 1, 1, 1}},
};

// A delivered help file never replaces the one that is there.
constexpr LdDriverTables kTables = {"DVT", kProtocols, nullptr, LdHelpUpdate::KeepExisting};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CSensorDriver>();
}
