/*
 * Binds the canonical driver to the DIN 66019 II record description and opens its settings sheet
 * on the driver's configuration.
 */
#include "CDin66019Driver.h"

#include "Din66019Config.h"
#include "Din66019Pages.h"

namespace td {

CDin66019Driver::CDin66019Driver() : CLdCanonicalDriver(&kDin66019Config) {}

short CDin66019Driver::Configure(short portCount, short* portIds, const char** portNames)
{
    return Din66019Configure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
