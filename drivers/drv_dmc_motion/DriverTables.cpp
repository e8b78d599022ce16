// The motion controller driver: one protocol with one model.

#include "CDmcMotionDriver.h"
#include "LdProtocolTable.h"

namespace {

// The entry passes through kProtocols into kTables, so the arrays must be declared in this order.
constexpr LdPLCModelEntry kModels[] = {{"DMC-14xx", "DMC-Series"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"GALIL", "GALIL", kModels, "GALIL DMC-14xx", "DRIVER", 0x02002d00, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"GALIL", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    // The caller owns the new driver object; the tables above are static and stay shared.
    return std::make_unique<td::CDmcMotionDriver>();
}
