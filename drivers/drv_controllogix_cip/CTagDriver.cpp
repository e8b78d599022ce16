#include "CTagDriver.h"

#include "TagConfig.h"
#include "TagPages.h"

#include <cstring>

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

CTagDriver::CTagDriver() : CLdDriver(&kTagConfig) {}

short CTagDriver::ParseValid(const char* io, TagAddress& address)
{
    return TagParse(io, address) ? 1 : invalidIO();
}

short CTagDriver::ValidateIO(const char* io)
{
    TagAddress address;
    return ParseValid(io, address);
}

short CTagDriver::IOToConvNotation(const char* io, char* out, short len)
{
    return StandardIOToConvNotation(io, out, len);
}

short CTagDriver::IOFromConvNotation(const char* conv, char* out, short len)
{
    return StandardIOFromConvNotation(conv, out, len);
}

short CTagDriver::SubtractIO(const char* a, const char* b, int* diff)
{
    TagAddress first, second;
    if (!ParseValid(a, first) || !ParseValid(b, second))
        return 0;
    // Two tags without element or bit have no distance between them.
    std::int32_t distance = 0;
    if (!TagDistance(first, second, distance))
        return LdSetError(LD_ERR_ARITHMETIC);
    *diff = distance;
    return 1;
}

short CTagDriver::AddIO(const char* io, int offset, char* out, short len)
{
    TagAddress address;
    if (!ParseValid(io, address))
        return 0;
    if (!TagAddOffset(address, offset))
        return LdSetError(LD_ERR_ARITHMETIC);
    std::string text;
    if (!TagFormat(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CTagDriver::CmpIO(const char* a, const char* b, short* cmp)
{
    TagAddress first, second;
    TagParse(a, first);
    TagParse(b, second);
    *cmp = static_cast<short>(TagCompare(first, second));
    return 1;
}

short CTagDriver::IsDigital(const char* io)
{
    TagAddress address;
    return ParseValid(io, address);
}

short CTagDriver::IsAnalog(const char* io)
{
    TagAddress address;
    return ParseValid(io, address) ? !address.HasBit() : 0;
}

short CTagDriver::AddressBase(const char*)
{
    return 10;
}

short CTagDriver::MaxLenAddress()
{
    return 40;
}

short CTagDriver::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    TagAddress address;
    if (!ParseValid(io, address))
        return 0;
    std::uint32_t mask = address.typeCode == kInvertedBitCode ? kInvertedBitMask : kBitMask;
    if (!address.HasBit())
        mask = LdDatatypeCodeToMask(address.typeCode);
    *datatype = static_cast<int>(mask);
    *index = address.indexRegister;
    address.typeCode = 0;
    address.indexRegister = 0;
    std::string text;
    if (!TagFormat(address, text))
        return invalidIO();
    return LdCopyString(base, len, text);
}

short CTagDriver::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    TagAddress address;
    if (!ParseValid(base, address))
        return 0;
    if (index != 0 && std::strchr(base, '.') == nullptr && std::strchr(base, ']') == nullptr)
        return LdSetError(LD_ERR_INVALID_PARAMETER);
    address.typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    address.indexRegister = static_cast<std::uint8_t>(index);
    std::string text;
    if (!TagFormat(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CTagDriver::GetDefaultClockIO(char* buf, short len)
{
    return LdCopyString(buf, len, "");
}

short CTagDriver::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CTagDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == kEthernetPort;
    if (function == 2)
        return CLdDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CTagDriver::CanRunWithResources(short count, short* resources)
{
    for (short i = 0; i < count; ++i) {
        if (resources[i] == kEthernetPort)
            return 1;
    }
    return 0;
}

short CTagDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                          char* parity)
{
    *portKind = kEthernetPort;
    *baud = 9600;
    *dataBits = 8;
    *stopBits = 1;
    *parity = 'N';
    return 1;
}

short CTagDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return TagConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
