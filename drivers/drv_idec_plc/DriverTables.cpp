// The IDEC PLC driver: the MICRO3, OpenNet and MICROSmart protocols; the first two share
// their models.

#include "CIdecDriver.h"
#include "LdProtocolTable.h"

namespace {

// The first string of each entry matches a model name in the range tables of IdecAddress.cpp;
// AddOffset refuses every step for a name without a table there.
constexpr LdPLCModelEntry kMicroModels[] = {{"MICRO3", "MICRO3/3C"}, {"FC3A", "FC3A"}};
constexpr LdPLCModelEntry kMicroSmartModels[] = {{"MICROSMART", "FC4A"}};

// The first two protocols point at the same model array, so a model added there appears under
// both.
constexpr LdProtocolEntry kProtocols[] = {
    {"MICRO", "MICRO3 series protocol", kMicroModels, "MICRO", "MICRO", 0x01000c05, {1, 1, 1, 1}},
    {"ONC", "OpenNet Controller", kMicroModels, "MICRO", "MICRO", 0x01000c05, {1, 1, 1, 1}},
    {"MICROSMART", "MICROSmart Controller", kMicroSmartModels, "MICRO", "MICRO", 0x01000c05, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Idec", kProtocols, nullptr, LdHelpUpdate::Replace, "drv_idec_plc.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

// Each call creates a new driver object, owned by the caller.
std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CIdecDriver>();
}
