// The identity of the servo drive driver: one protocol with one model.
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"drv_kollmorgen_drive 6xx", "drv_kollmorgen_drive 6xx"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"drv_kollmorgen_drive", "drv_kollmorgen_drive", kModels, "drv_kollmorgen_drive", "DRIVER", 0x02003000,
     {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"KOLLMORGEN", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}
