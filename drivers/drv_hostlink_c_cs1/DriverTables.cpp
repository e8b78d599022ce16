// The Host Link driver: one protocol with the C series and the CS1 series.

#include "CHostLinkDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"C Series", "C Series"}, {"CS1 Series", "CS1 Series"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"OMRON Host Link", "Host Link", kModels, "OMRON Host Link", "OMRON", 0x01000501, {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"OMRON", kProtocols, nullptr, LdHelpUpdate::KeepExisting, "drv_hostlink_c_cs1.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CHostLinkDriver>();
}
