// The configuration sheet of the Lenze drive driver: the framework's standard pages with
// default stations 0 to 99.
#include "CLenzeDriver.h"
#include "LdConfigure.h"

namespace td {

short CLenzeDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return LdConfigureCanonical(Config(), LdPortsOf(portCount, portIds, portNames), kLenzeHighestStation);
}

} // namespace td
