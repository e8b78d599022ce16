#include "CIdecDriver.h"

#include "SerialStationConfig.h"

namespace td {

namespace {

constexpr LdConfigDescription kIdecConfig = SerialStationConfig(LdDefaultPortSevenEvenOne);

bool stationAllowed(int station)
{
    return station >= 0 && station <= 31;
}

// The edit takes the range of its spin arrows.
constexpr LdSpinStation kSettings = SerialSettings(0, 31, stationAllowed, "Value out of range!");

} // namespace

CIdecDriver::CIdecDriver() : CLdQ50FamilyDriver(kIdecConfig, kSettings) {}

} // namespace td
