// The Danfoss FC drive driver: one protocol with one model.

#include "CDanfossDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"drv_danfoss_fc", "drv_danfoss_fc FC Drive"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"drv_danfoss_fc", "drv_danfoss_fc FC Drive", kModels, "drv_danfoss_fc", "DRIVER", 0x02002501, {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"Danfoss", kProtocols, nullptr, LdHelpUpdate::KeepExisting};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CDanfossDriver>();
}
