/*
 * Adapts the shared serial driver functions to this controller: it supplies the configuration
 * description, and passes the function query and the telegram sheet on to common code.
 */
#include "CIaiControllerDriver.h"

#include "CSerialFormDriver.h"
#include "IaiControllerConfig.h"

namespace td {

namespace {

// The offsets tell the shared sheet where this driver's record keeps its timing values, so they
// must follow the record's layout.
constexpr LdTelegramFields kTelegramFields = {kIaiLowPollOffset, kIaiTimeoutOffset, kIaiRetriesOffset, 2,
                                              kIaiPollIntervalOffset};

} // namespace

CIaiControllerDriver::CIaiControllerDriver() : CLdAddressDriver(&kIaiControllerConfig) {}

short CIaiControllerDriver::IsFunctionSupported(short function)
{
    return SerialFunctionSupported(function);
}

short CIaiControllerDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return SerialTelegramConfigure(Config(), LdPortsOf(portCount, portIds, portNames), kTelegramFields);
}

} // namespace td
