// The MOVILINK driver: one protocol with the MOVIDRIVE and MOVITRAC07 models.

#include "CMovilinkDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"drv_movilink", "MOVIDRIVE"}, {"SEW_MTR07", "MOVITRAC07"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"drv_movilink", "MOVILINK", kModels, "drv_movilink", "DRIVER", 0x02001901, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"SEW Eurodrive", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CMovilinkDriver>();
}
