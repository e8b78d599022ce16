#include "CSensorDriver.h"

#include "SensorConfig.h"
#include "SensorPages.h"

namespace td {

namespace {

constexpr short kEthernetPort = 11;
constexpr std::uint32_t kBitMask = 0x1;
constexpr std::uint32_t kInvertedBitMask = 0x40000;
constexpr int kInvertedBitCode = 4;

short invalidIO()
{
    return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
}

} // namespace

CSensorDriver::CSensorDriver() : CLdDriver(&kSensorConfig) {}

short CSensorDriver::ParseValid(const char* io, SensorAddress& address)
{
    if (!SensorParse(io, address))
        return invalidIO();
    char protocol[256], model[256];
    if (address.kind != SensorNone &&
        (!GetSelectedPLCModel(protocol, sizeof protocol, model, sizeof model) || !SensorInModelRange(address, model)))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address");
    return 1;
}

short CSensorDriver::ValidateIO(const char* io)
{
    SensorAddress address;
    return ParseValid(io, address);
}

short CSensorDriver::IOToConvNotation(const char* io, char* out, short len)
{
    return StandardIOToConvNotation(io, out, len);
}

short CSensorDriver::IOFromConvNotation(const char* conv, char* out, short len)
{
    return StandardIOFromConvNotation(conv, out, len);
}

short CSensorDriver::SubtractIO(const char* a, const char* b, int* diff)
{
    SensorAddress first, second;
    if (!ParseValid(a, first) || !ParseValid(b, second))
        return 0;
    *diff = SensorDistance(first, second);
    return 1;
}

short CSensorDriver::AddIO(const char* io, int offset, char* out, short len)
{
    SensorAddress address;
    if (!ParseValid(io, address))
        return 0;
    // A register number pushed past 0..65535 would wrap round to another register.
    if (!SensorAddOffset(address, offset))
        return LdSetError(LD_ERR_ARITHMETIC);
    std::string text;
    if (!SensorFormat(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CSensorDriver::CmpIO(const char* a, const char* b, short* cmp)
{
    SensorAddress first, second;
    SensorParse(a, first);
    SensorParse(b, second);
    *cmp = static_cast<short>(SensorCompare(first, second));
    return 1;
}

short CSensorDriver::IsDigital(const char* io)
{
    SensorAddress address;
    return ParseValid(io, address) ? address.IsDigital() : 0;
}

short CSensorDriver::IsAnalog(const char* io)
{
    SensorAddress address;
    return ParseValid(io, address) ? address.IsAnalog() : 0;
}

short CSensorDriver::AddressBase(const char*)
{
    return 10;
}

short CSensorDriver::MaxLenAddress()
{
    return 30;
}

short CSensorDriver::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    SensorAddress address;
    if (!ParseValid(io, address))
        return 0;
    std::uint32_t mask = address.typeCode == kInvertedBitCode ? kInvertedBitMask : kBitMask;
    if (address.IsAnalog())
        mask = LdDatatypeCodeToMask(address.typeCode);
    *datatype = static_cast<int>(mask);
    *index = address.index;
    address.typeCode = 0;
    address.index = 0;
    std::string text;
    if (!SensorFormat(address, text))
        return invalidIO();
    return LdCopyString(base, len, text);
}

short CSensorDriver::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    SensorAddress address;
    if (!ParseValid(base, address))
        return 0;
    address.typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    address.index = static_cast<std::uint8_t>(index);
    std::string text;
    if (!SensorFormat(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CSensorDriver::GetDefaultClockIO(char* buf, short len)
{
    return LdCopyString(buf, len, "");
}

short CSensorDriver::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CSensorDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == 1 || port == 2 || port == kEthernetPort;
    if (function == 2)
        return CLdDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CSensorDriver::CanRunWithResources(short count, short* resources)
{
    for (short i = 0; i < count; ++i) {
        if (resources[i] == kEthernetPort)
            return 1;
    }
    return 0;
}

short CSensorDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                             char* parity)
{
    LdSerialCommPar par;
    LdCanonicalDefaultPort(par);
    *portKind = kEthernetPort;
    *baud = par.baud;
    *dataBits = par.dataBits;
    *stopBits = par.stopBits;
    *parity = par.parity;
    return 1;
}

short CSensorDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return SensorConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
