// The serial PiC driver: one protocol with one model.

#include "CPicSerialDriver.h"
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"PiC", "PiC"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"GiddProtocol", "Op.Interface Comm.Protocol", kModels, "Giddings&Lewis PiC", "GIDD", 0x01000F01, {1, 1, 1, 1}},
};

// A delivered help file never replaces the help file once there is one.
constexpr LdDriverTables kTables = {"Giddings & Lewis", kProtocols, nullptr, LdHelpUpdate::KeepExisting};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<td::CPicSerialDriver>();
}
