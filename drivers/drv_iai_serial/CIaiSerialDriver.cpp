/*
 * Builds the actuator driver object by handing CSerialFormDriver its configuration and station
 * settings.
 */
#include "CIaiSerialDriver.h"

#include "SerialStationConfig.h"

namespace td {

namespace {

constexpr LdConfigDescription kConfig = SerialStationConfig(LdDefaultPort38400);

bool stationAllowed(int station)
{
    return station >= 0 && station <= 15;
}

// The limits 0 and 99 are wider than stationAllowed, which accepts 0 to 15.
constexpr LdSpinStation kSettings = SerialSettings(0, 99, stationAllowed, "Value out of range!");

} // namespace

CIaiSerialDriver::CIaiSerialDriver() : CSerialFormDriver(kConfig, kSettings) {}

} // namespace td
