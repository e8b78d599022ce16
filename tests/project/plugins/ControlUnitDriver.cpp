// A driver built only for the project file tests, on the real framework, under the titles
// and with the protocol and PLC model names of the legacy driver table, so that a file of
// an older program that names its PLC by control unit finds a driver to open. Every build
// carries every protocol; the table picks the title for each.

#include "CLdDriver.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

namespace {

// The last is the model the settings record's CPU family code names.
constexpr LdPLCModelEntry kModels[] = {{"MelsecA1S", "A1S"}, {"MelsecA2N", "A2N"}, {"MelsecA", "A series"}};
// One unit in two variants, told apart by the unit's version text.
constexpr LdPLCModelEntry kVariantModels[] = {{"S5PG_ENG", "First variant"}, {"S5PG_GER", "Second variant"}};
constexpr LdProtocolEntry kProtocols[] = {
    {"Melsec A CPU", "CPU port", kModels, "CONTROL UNIT DRIVER", "DRIVER", 0x0C01, {1, 1, 1, 1}},
    {"Melsec A C24", "Link module", kModels, "CONTROL UNIT DRIVER", "DRIVER", 0x0C02, {1, 1, 1, 1}},
    {"SIS5PG", "Programming port", kVariantModels, "CONTROL UNIT DRIVER", "DRIVER", 0x0C03, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"CONTROLUNITVENDOR", kProtocols};

constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, 40}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, 40, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, 40, labelDefaults, LdCanonicalDefaultPort};

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}
    short Init() override { return InitFirstModel(); }
};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}
