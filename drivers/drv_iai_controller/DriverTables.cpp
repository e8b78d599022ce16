// The IAI robot controller driver: one protocol with one model.

#include "CIaiControllerDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"X-Sel", "X-Sel"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"X-Sel", "X-Sel", kModels, "X-SEL", "DRIVER", 0x02000d03, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"IAI", kProtocols, nullptr, LdHelpUpdate::Replace, "X-SEL"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CIaiControllerDriver>();
}
