// The SIMATIC S5 3964R/RK512 driver: one protocol, with German and English operand letters
// as its two models.

#include "CRk512Driver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"S5_3964R/RK512_GER", "SIMATIC S5-series (German)"},
                                       {"S5_3964R/RK512_ENG", "SIMATIC S5-series (English)"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"S5_3964R/RK512", "S5 3964R/RK512", kModels, "S5_3964R", "S5_3964R", 0x01000205, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Siemens", kProtocols, "SIMATIC", LdHelpUpdate::Replace, "drv_rk512_serial.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CRk512Driver>();
}
