// The DirectNET driver: one protocol with the DL series and the DL 305 as its models.

#include "CKoyoDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"Dnet", "DL Series"}, {"Dnet 305", "DL 305"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"DNET", "DirectNET", kModels, "DirectNET", "DNET", 0x02000602, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Koyo", kProtocols, nullptr, LdHelpUpdate::Replace, "drv_koyo_serial.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CKoyoDriver>();
}
