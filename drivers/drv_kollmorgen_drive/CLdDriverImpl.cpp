#include "CLdDriverImpl.h"

#include "KollmorgenAddress.h"
#include "LdInterface.h"

namespace {

constexpr char kInvalidIO[] = "Invalid I/O";

short invalidIO()
{
    return LdSetErrorText(LD_ERR_VALIDATION, kInvalidIO);
}

// The parsed address of a text that validates; the validation error otherwise.
std::optional<KollmorgenAddress> validated(const char* io)
{
    auto address = ParseKollmorgenAddress(io);
    if (!address)
        invalidIO();
    return address;
}

// Formats the address into the caller's buffer (-3 when it does not fit; the empty
// address has no text and is refused as invalid).
short copyAddress(const KollmorgenAddress& address, char* out, short len)
{
    const auto text = FormatKollmorgenAddress(address);
    if (!text)
        return invalidIO();
    return LdCopyString(out, len, *text);
}

} // namespace

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}

CLdDriverImpl::CLdDriverImpl() : CLdDriver(&kLdCanonicalConfig) {}

short CLdDriverImpl::Init()
{
    return InitFirstModel();
}

short CLdDriverImpl::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CLdDriverImpl::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == 1 || port == 2;
    if (function == 2)
        return CLdDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CLdDriverImpl::ValidateIO(const char* io)
{
    return validated(io) ? 1 : 0;
}

short CLdDriverImpl::IOToConvNotation(const char* io, char* out, short len)
{
    return StandardIOToConvNotation(io, out, len);
}

short CLdDriverImpl::IOFromConvNotation(const char* conv, char* out, short len)
{
    return StandardIOFromConvNotation(conv, out, len);
}

short CLdDriverImpl::SubtractIO(const char* a, const char* b, int* diff)
{
    const auto first = validated(a);
    if (!first)
        return 0;
    const auto second = validated(b);
    if (!second)
        return 0;
    *diff = SubtractKollmorgenAddresses(*first, *second);
    return 1;
}

short CLdDriverImpl::AddIO(const char* io, int offset, char* out, short len)
{
    const auto address = validated(io);
    if (!address)
        return 0;
    // A result past the numbers of its command is no address: it is refused, not wrapped.
    const auto sum = AddToKollmorgenAddress(*address, offset);
    if (!sum)
        return LdSetError(LD_ERR_ARITHMETIC);
    return copyAddress(*sum, out, len);
}

short CLdDriverImpl::CmpIO(const char* a, const char* b, short* cmp)
{
    // Texts that are no address at all cannot be ranked.
    const auto first = ParseKollmorgenAddress(a);
    const auto second = ParseKollmorgenAddress(b);
    if (!first || !second)
        return invalidIO();
    *cmp = CompareKollmorgenAddresses(*first, *second);
    return 1;
}

short CLdDriverImpl::IsDigital(const char* io)
{
    const auto address = validated(io);
    return address && address->IsDigital() ? 1 : 0;
}

short CLdDriverImpl::IsAnalog(const char* io)
{
    const auto address = validated(io);
    return address && !address->IsDigital() ? 1 : 0;
}

short CLdDriverImpl::AddressBase(const char*)
{
    return 10;
}

short CLdDriverImpl::MaxLenAddress()
{
    return 15;
}

short CLdDriverImpl::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    auto address = validated(io);
    if (!address)
        return 0;
    if (address->IsDigital())
        *datatype = address->typeCode == 4 ? 0x40000 : 0x1;
    else
        *datatype = static_cast<int>(LdDatatypeCodeToMask(address->typeCode));
    *index = address->index;
    address->typeCode = 0;
    address->index = 0;
    address->valueClass = 0;
    // Copied only when it fits: the caller's buffer is never written past its length.
    return copyAddress(*address, base, len);
}

short CLdDriverImpl::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    auto address = ParseKollmorgenAddress(base);
    if (!address)
        return 0;
    address->typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    // Index registers are 1 to 8; any other number writes none (and must not wrap into one).
    address->index = index >= 1 && index <= 8 ? static_cast<std::uint8_t>(index) : 0;
    return copyAddress(*address, out, len);
}

short CLdDriverImpl::GetDefaultClockIO(char* buf, short len)
{
    return LdCopyString(buf, len, "");
}

short CLdDriverImpl::CompoundValidate()
{
    return 1;
}

short CLdDriverImpl::IsResourceUsed(int)
{
    return 0;
}
