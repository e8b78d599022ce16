#include "CLdDriverImpl.h"

#include "LdInterface.h"

namespace {

// Formats the address into the caller's buffer (-3 when it does not fit; the empty
// address has no text and is refused as invalid).
short copyAddress(const KollmorgenAddress& address, char* out, short len)
{
    const auto text = FormatKollmorgenAddress(address);
    if (!text)
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
    return LdCopyString(out, len, *text);
}

} // namespace

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}

CLdDriverImpl::CLdDriverImpl() : CLdAddressDriver(&kLdCanonicalConfig) {}

short CLdDriverImpl::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CLdDriverImpl::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == 1 || port == 2;
    if (function == 2)
        return CLdAddressDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CLdDriverImpl::CmpIO(const char* a, const char* b, short* cmp)
{
    // Texts that are no address at all cannot be ranked.
    const auto first = ParseKollmorgenAddress(a);
    const auto second = ParseKollmorgenAddress(b);
    if (!first || !second)
        return InvalidIO();
    *cmp = CompareKollmorgenAddresses(*first, *second);
    return 1;
}

short CLdDriverImpl::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    // The base also drops the value class ("+" and the 32-bit forms) of the command.
    auto address = ParseKollmorgenAddress(io);
    if (!address)
        return InvalidIO();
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
    // A base that is no address is refused without an error text.
    auto address = ParseKollmorgenAddress(base);
    if (!address)
        return 0;
    address->typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    // Index registers are 1 to 8; any other number writes none (and must not wrap into one).
    address->index = index >= 1 && index <= 8 ? static_cast<std::uint8_t>(index) : 0;
    return copyAddress(*address, out, len);
}

short CLdDriverImpl::CompoundValidate()
{
    return 1;
}

short CLdDriverImpl::IsResourceUsed(int)
{
    return 0;
}
