// The CAN Open adapter: one protocol with one model.

#include "CFieldbusAdapterDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"Generic CAN Open", "Generic CAN Open"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"CAN Open adapter", "CAN Open adapter", kModels, "drv_pdo_fieldbus_adapter", "DRIVER", 0x01000000, {1, 1, 1, 1}},
};

// Refers to kProtocols, which in turn refers to kModels, so the three stay in this order.
constexpr LdDriverTables kTables = {"CAN Open", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    // The caller owns the returned driver, and a further call makes a separate one with its own
    // record.
    return std::make_unique<td::CFieldbusAdapterDriver>();
}
