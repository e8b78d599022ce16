// The tag driver for controllers reached over Ethernet.

#include "CTagDriver.h"
#include "LdProtocolTable.h"

namespace {

// The second text of the entry is the longer name of the same model.
constexpr LdPLCModelEntry kModels[] = {{"CLX Eth", "ControlLogix Ethernet"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"TCP/IP", "TCP/IP-CIP", kModels, "Allen-Bradley Eth. CLX", "DRIVER", 0x01000304, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Allen-Bradley", kProtocols};

} // namespace

// The tables are constants with static lifetime, so the returned reference stays valid after the
// call.
const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

// Each call makes a new driver object, which the caller owns.
std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CTagDriver>();
}
