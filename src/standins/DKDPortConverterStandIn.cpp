// Stand-in for the transfer port converter (DKDPortConverterStandIn.h).

#include "standins/DKDPortConverterStandIn.h"

#include "core/DDataField.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kEntryNotValid = 1005;

// Starts with no converter present but with the default baud rates already listed.
StandInKDPortConverter g_converter;

// Turns a yes or no into the checks' result code, where 0 means accepted.
int32_t verdict(bool accepted)
{
    return accepted ? 0 : kEntryNotValid;
}

} // namespace

void SetStandInKDPortConverter(const StandInKDPortConverter& converter)
{
    g_converter = converter;
}

void ResetStandInKDPortConverter()
{
    g_converter = StandInKDPortConverter {};
}

// The checks below do not look at this flag and answer even when it is false.
bool HasKDPortConverter()
{
    return g_converter.present;
}

int32_t CheckKDPortPort(const DEnumerated& port)
{
    // Both ends are included: 1 and 9 give 0, while 0 and 10 give kEntryNotValid.
    return verdict(port.GetValue() >= 1 && port.GetValue() <= 9);
}

int32_t CheckKDPortBaudrate(const DUnsignedLong& baudrate)
{
    const auto& accepted = g_converter.baudrates;
    // Only exact matches pass. An empty list refuses every rate.
    return verdict(std::find(accepted.begin(), accepted.end(), baudrate.GetValue()) != accepted.end());
}

int32_t CheckKDPortDataBits(const DUnsigned& dataBits)
{
    return verdict(dataBits.GetValue() == 8);
}

int32_t CheckKDPortField(const DDataField&)
{
    return 0;
}

} // namespace td
