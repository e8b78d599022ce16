/*
 * Asks a controller's driver for its serial line, over fixed values that stand when there is no
 * driver, and turns the driver's parity letter into a setting.
 */
#include "compiler/settings/DriverSerialDefaults.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"

namespace td {

DriverSerialDefaults GetDriverSerialDefaults(int32_t controller)
{
    DriverSerialDefaults defaults;
    CPLCDriver* driver = controller != 0 ? GetPlcDriver(controller) : nullptr;
    if (!driver)
        return defaults;
    short portKind = 0;
    // Filled with the defaults beforehand, so a value the driver does not set keeps its default.
    short dataBits = short(defaults.dataBits);
    short stopBits = short(defaults.stopBits);
    int32_t baudrate = defaults.baudrate;
    char parity = defaults.parity;
    driver->GetDefaultSerialCommPar(portKind, baudrate, dataBits, stopBits, parity);
    defaults.portKind = portKind;
    defaults.baudrate = baudrate;
    defaults.dataBits = dataBits;
    defaults.stopBits = stopBits;
    defaults.parity = parity;
    return defaults;
}

int32_t ParityOfDriverLetter(char letter)
{
    // Case counts: a lower-case 'e' gives 1.
    return letter == 'E' ? 3 : letter == 'O' ? 2 : 1;
}

} // namespace td
