// The tightening controller driver: one protocol with the DMC and the DMC2 as its models,
// and the extra export itoa.

#include "CCopcoDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"Atlas DMC", "Atlas DMC"}, {"Atlas DMC2", "Atlas DMC2"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"Atlas", "Atlas", kModels, "Atlas", "ATLAS", 0x02001101, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Atlas Copco", kProtocols, nullptr, LdHelpUpdate::Replace, "drv_copco_ctl.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CCopcoDriver>();
}
