/*
 * Supplies the shared configuration code with a key table that maps text keys to record offsets, a
 * function that fills in start values and one that gives serial settings.
 */
#include "MovilinkConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    kLdCanonicalKeys[0],
    kLdCanonicalKeys[1],
    kLdCanonicalKeys[2],
    kLdCanonicalKeys[3],
    {LdConfigModel, "PLCModel=", kMovilinkModelOffset, 1},
    {LdConfigUnsigned8, "NbrOfProcessDataWords=", kMovilinkProcessWordsOffset, 1},
};

void movilinkDefaults(LdConfigBlock& block)
{
    for (unsigned char& byte : block.Field(0, kMovilinkBlockSize))
        byte = 0;
    // Runs after the zeroing loop, which covers the whole block and would wipe anything set before
    // it.
    LdTelegramDefaults(block);
    // Station 0 is a valid station, so the zeroed byte cannot stand for "none given".
    block.SetU8(kLdDefaultStationOffset, kMovilinkNoDefaultStation);
    block.SetU8(kMovilinkProcessWordsOffset, 3);
}

// 9600 baud, 8 data bits, 1 stop bit, even parity on a port of kind 2.
int movilinkDefaultPort(LdSerialCommPar& par)
{
    par.baud = 9600;
    par.dataBits = 8;
    par.stopBits = 1;
    par.parity = 'E';
    return 1;
}

} // namespace

const LdConfigDescription kMovilinkConfig = {kKeys, kMovilinkBlockSize, movilinkDefaults, movilinkDefaultPort};

} // namespace td
