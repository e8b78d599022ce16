// The configuration sheet of the servo drive driver: the framework's standard pages.
#include "CLdDriverImpl.h"
#include "LdConfigure.h"

short CLdDriverImpl::Configure(short portCount, short* portIds, const char** portNames)
{
    return LdConfigureCanonical(Config(), LdPortsOf(portCount, portIds, portNames));
}
