// The Lenze drive driver: one protocol with one model.

#include "CLenzeDriver.h"
#include "LdProtocolTable.h"

namespace {

// The table returned below refers to these constant arrays, which live as long as the program.
constexpr LdPLCModelEntry kModels[] = {{"drv_lenze_drive", "drv_lenze_drive"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"drv_lenze_drive", "drv_lenze_drive", kModels, "Lenze drv_lenze_drive", "DRIVER", 0x02003600, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"LENZE", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

// Each call makes a new driver object, which the caller owns through the returned pointer.
std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CLenzeDriver>();
}
