// The Profibus DP slave card driver: one protocol with one model.

#include "CAnybusCardDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"Profibus DP", "Generic Profibus DP"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"Profibus DP", "Profibus DP Expansion card", kModels, "Profibus DP", "drv_anybus_card", 0x01002401,
     {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"PROFIBUS", kProtocols, nullptr, LdHelpUpdate::KeepExisting, "drv_anybus_card.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CAnybusCardDriver>();
}
