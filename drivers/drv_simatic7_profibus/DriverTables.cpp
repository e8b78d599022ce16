// The S7 Profibus DP driver: one protocol with an English and a German model, and a brand of
// its own beside the vendor.

#include "CS7ProfibusDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {
    {"S7_SIMATIC_ENG", "SIMATIC S7-series (English)"},
    {"S7_SIMATIC_GER", "SIMATIC S7-series (German)"},
};

constexpr LdProtocolEntry kProtocols[] = {
    {"SIS7DP", "S7 Profibus DP", kModels, "S7 Profibus DP", "S7DP", 0x01000202, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Siemens", kProtocols, "SIMATIC"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CS7ProfibusDriver>();
}
