/*
 * Lays out the sensor driver's configuration record for the shared configuration code, with a
 * table of text keys and a function for the starting values.
 */
#include "SensorConfig.h"

namespace td {

namespace {

// Keys count from 1 and slots from 0, each slot 16 bytes with the terminator: "IP_Addr3=" lies at
// offset 32.
#define TD_SENSOR_IP(n) {LdConfigText, "IP_Addr" #n "=", SensorIpOffset((n) - 1), kSensorIpLength + 1}

constexpr LdConfigKeyEntry kKeys[] = {
    TD_SENSOR_IP(1), TD_SENSOR_IP(2), TD_SENSOR_IP(3), TD_SENSOR_IP(4), TD_SENSOR_IP(5), TD_SENSOR_IP(6),
    {LdConfigUnsigned16, "LowPoll=", kSensorLowPollOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kSensorTimeoutOffset, 2},
    {LdConfigUnsigned8, "Retries=", kSensorRetriesOffset, 1},
};

#undef TD_SENSOR_IP

static_assert(std::size(kKeys) == 9);

void sensorDefaults(LdConfigBlock& block)
{
    // Clearing first leaves the addresses of sensors 2 to 6 empty.
    for (unsigned char& byte : block.Field(0, kSensorBlockSize))
        byte = 0;
    block.SetText(SensorIpOffset(0), kSensorIpLength + 1, "192.168.98.1");
    block.SetU16(kSensorLowPollOffset, 10);
    block.SetU16(kSensorTimeoutOffset, 2000);
    block.SetU8(kSensorRetriesOffset, 3);
}

} // namespace

const LdConfigDescription kSensorConfig = {kKeys, kSensorBlockSize, sensorDefaults, LdCanonicalDefaultPort};

} // namespace td
