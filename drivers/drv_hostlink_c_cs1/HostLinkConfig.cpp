#include "HostLinkConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned16, "DefaultStation=", kHostLinkStationOffset, 2},
    {LdConfigModel, "PLCModel=", kHostLinkModelOffset, 1},
};

// The transaction text names the station "Station".
constexpr LdConfigKeyEntry kTransactionKeys[] = {
    {LdConfigUnsigned16, "Station=", kHostLinkStationOffset, 2},
    {LdConfigModel, "PLCModel=", kHostLinkModelOffset, 1},
};

// Station 0; the model stays the selected one.
void hostLinkDefaults(LdConfigBlock& block)
{
    block.SetU16(kHostLinkStationOffset, 0);
}

// 9600 baud, 7 data bits, 2 stop bits, even parity on a port of kind 1.
int hostLinkDefaultPort(LdSerialCommPar& par)
{
    par.baud = 9600;
    par.dataBits = 7;
    par.stopBits = 2;
    par.parity = 'E';
    return 0;
}

} // namespace

// A transaction text sets a key it does not name to 0: station 0, the C series.
const LdConfigDescription kHostLinkConfig = {kKeys,
                                             kHostLinkBlockSize,
                                             hostLinkDefaults,
                                             hostLinkDefaultPort,
                                             kTransactionKeys,
                                             LdMissingTransactionKey::SetsZero};

} // namespace td
