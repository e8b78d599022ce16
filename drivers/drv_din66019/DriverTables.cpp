// The DIN 66019 II driver: one protocol with one drive model.

#include "CDin66019Driver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"KEB", "COMBIVERT F5"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"KEB", "DIN66019 II", kModels, "KEB", "DRIVER", 0x01002e00, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"KEB", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CDin66019Driver>();
}
