// The IAI actuator serial driver: one protocol with one model.

#include "CIaiSerialDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"RoboCylinder", "RoboCylinder"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"RoboCylinder", "Serial Communication Protocol", kModels, "RoboCylinder", "RoboCylinder", 0x02000d02,
     {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"IAI", kProtocols, nullptr, LdHelpUpdate::KeepExisting, "drv_iai_serial.so"};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CIaiSerialDriver>();
}
