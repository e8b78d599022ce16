#include "CModbusDriver.h"

#include "LdInterface.h"

namespace td {

namespace {

constexpr char kInvalidIO[] = "Invalid I/O";
constexpr short kMaxAddressLength = 18;
constexpr std::uint32_t kBitMask = 0x1;
constexpr std::uint32_t kInvertedBitMask = 0x40000;
constexpr int kInvertedBitCode = 4;

short invalidIO()
{
    return LdSetErrorText(LD_ERR_VALIDATION, kInvalidIO);
}

} // namespace

bool CModbusDriver::Parse(const char* io, ModbusAddress& address) const
{
    return ModbusParse(m_form, io, Options(), address) == 0;
}

bool CModbusDriver::Format(const ModbusAddress& address, std::string& text) const
{
    return ModbusFormat(m_form, address, Options(), text);
}

short CModbusDriver::ParseValid(const char* io, ModbusAddress& address)
{
    return Parse(io, address) ? 1 : invalidIO();
}

short CModbusDriver::ValidateIO(const char* io)
{
    ModbusAddress address;
    return ParseValid(io, address);
}

short CModbusDriver::IOToConvNotation(const char* io, char* out, short len)
{
    return StandardIOToConvNotation(io, out, len);
}

short CModbusDriver::IOFromConvNotation(const char* conv, char* out, short len)
{
    return StandardIOFromConvNotation(conv, out, len);
}

short CModbusDriver::SubtractIO(const char* a, const char* b, int* diff)
{
    ModbusAddress first, second;
    if (!ParseValid(a, first) || !ParseValid(b, second))
        return 0;
    *diff = ModbusDistance(first, second);
    return 1;
}

short CModbusDriver::AddIO(const char* io, int offset, char* out, short len)
{
    ModbusAddress address;
    if (!ParseValid(io, address))
        return 0;
    // An entry pushed past 0..65535 would wrap around to a wrong, possibly valid address.
    if (!ModbusAddOffset(address, offset))
        return LdSetError(LD_ERR_ARITHMETIC);
    std::string text;
    if (!Format(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CModbusDriver::CmpIO(const char* a, const char* b, short* cmp)
{
    // Ordering does not validate: a text that does not parse orders by what was read of it.
    ModbusAddress first, second;
    Parse(a, first);
    Parse(b, second);
    *cmp = static_cast<short>(ModbusCompare(m_form, first, second));
    return 1;
}

short CModbusDriver::IsDigital(const char* io)
{
    ModbusAddress address;
    if (!ParseValid(io, address))
        return 0;
    return address.IsDigital();
}

short CModbusDriver::IsAnalog(const char* io)
{
    ModbusAddress address;
    if (!ParseValid(io, address))
        return 0;
    return !address.IsDigital();
}

short CModbusDriver::AddressBase(const char*)
{
    return 10;
}

short CModbusDriver::MaxLenAddress()
{
    return kMaxAddressLength;
}

short CModbusDriver::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    ModbusAddress address;
    if (!ParseValid(io, address))
        return 0;
    if (address.IsDigital())
        *datatype = static_cast<int>(address.typeCode == kInvertedBitCode ? kInvertedBitMask : kBitMask);
    else
        *datatype = static_cast<int>(LdDatatypeCodeToMask(address.typeCode));
    *index = address.index;
    address.typeCode = 0;
    address.index = 0;
    std::string text;
    if (!Format(address, text))
        return invalidIO();
    return LdCopyString(base, len, text);
}

short CModbusDriver::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    ModbusAddress address;
    if (!ParseValid(base, address))
        return 0;
    address.typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    address.index = static_cast<std::uint8_t>(index);
    std::string text;
    if (!Format(address, text))
        return invalidIO();
    return LdCopyString(out, len, text);
}

short CModbusDriver::GetDefaultClockIO(char* buf, short len)
{
    return LdCopyString(buf, len, "");
}

short CModbusDriver::CanRunWithResources(short count, short* resources)
{
    for (short i = 0; i < count; ++i) {
        const short port = resources[i];
        if (IsTcpSelected() ? port == kLdEthernetPort : port == kLdSerialPort1 || port == kLdSerialPort2)
            return 1;
    }
    return 0;
}

short CModbusDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                             char* parity)
{
    *portKind = IsTcpSelected() ? kLdEthernetPort : 1;
    *baud = 9600;
    *dataBits = 8;
    *stopBits = 1;
    *parity = 'N';
    return 1;
}

short CModbusDriver::ParseConfigAddress(const std::string& text, std::span<unsigned char> field)
{
    ModbusOptions options = IncomingOptions();
    options.oneBased = false;
    ModbusAddress address;
    if (ModbusParse(m_form, text, options, address) != 0)
        return invalidIO();
    ModbusStoreAddress(address, field);
    return 1;
}

short CModbusDriver::FormatConfigAddress(std::span<const unsigned char> field, std::string& text)
{
    const ModbusAddress address = ModbusLoadAddress(field);
    if (address.IsEmpty()) {
        text.clear();
        return 1;
    }
    return Format(address, text) ? 1 : invalidIO();
}

} // namespace td
