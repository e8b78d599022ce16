#include "CIaiSerialDriver.h"

#include "SerialStationConfig.h"

namespace td {

namespace {

constexpr LdConfigDescription kConfig = SerialStationConfig(LdDefaultPort38400);

bool stationAllowed(int station)
{
    return station >= 0 && station <= 15;
}

constexpr LdSpinStation kSettings = SerialSettings(0, 99, stationAllowed, "Value out of range!");

} // namespace

CIaiSerialDriver::CIaiSerialDriver() : CSerialFormDriver(kConfig, kSettings) {}

short CIaiSerialDriver::CmpIO(const char* a, const char* b, short* cmp)
{
    const IaiSerialAddressModel model = AddressModel();
    IaiSerialAddress first, second;
    if (!model.Parse(a, first) || !model.Parse(b, second))
        return InvalidIO();
    *cmp = static_cast<short>(model.Compare(first, second));
    return 1;
}

} // namespace td
