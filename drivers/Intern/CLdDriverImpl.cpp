#include "CLdDriverImpl.h"

#include "InternAddress.h"
#include "LdInterface.h"

namespace {

short invalidIO()
{
    return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
}

// Formats the address into the caller's buffer (-3 when it does not fit; the empty
// address has no text and is refused as invalid).
short copyAddress(const InternAddress& address, char* out, short len)
{
    const auto text = FormatInternAddress(address);
    if (!text)
        return invalidIO();
    return LdCopyString(out, len, *text);
}

} // namespace

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}

CLdDriverImpl::CLdDriverImpl() : CLdDriver(&kInternConfig) {}

short CLdDriverImpl::Init()
{
    return InitFirstModel();
}

short CLdDriverImpl::ValidateIO(const char* io)
{
    return ParseInternAddress(io, Areas()) ? 1 : invalidIO();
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
    const InternAreas areas = Areas();
    const auto first = ParseInternAddress(a, areas);
    const auto second = ParseInternAddress(b, areas);
    if (!first || !second)
        return invalidIO();
    *diff = static_cast<int>(first->number) - static_cast<int>(second->number);
    return 1;
}

short CLdDriverImpl::AddIO(const char* io, int offset, char* out, short len)
{
    auto address = ParseInternAddress(io, Areas());
    if (!address)
        return invalidIO();
    // The result need not exist in the areas, but it must be a number: past 0 or 65535
    // it would wrap round to an unrelated device.
    const long long number = static_cast<long long>(address->number) + offset;
    if (number < 0 || number > 0xffff)
        return LdSetError(LD_ERR_ARITHMETIC);
    address->number = static_cast<std::uint16_t>(number);
    return copyAddress(*address, out, len);
}

short CLdDriverImpl::CmpIO(const char* a, const char* b, short* cmp)
{
    // Ranked as written, whether or not the devices exist; a text that is no address at
    // all cannot be ranked.
    const auto first = ParseInternSyntax(a);
    const auto second = ParseInternSyntax(b);
    if (!first || !second)
        return invalidIO();
    const auto key = [](const InternAddress& x) {
        return std::pair(static_cast<unsigned char>(x.device), x.number);
    };
    *cmp = key(*first) < key(*second) ? -1 : key(*second) < key(*first) ? 1 : 0;
    return 1;
}

short CLdDriverImpl::IsDigital(const char* io)
{
    const auto address = ParseInternAddress(io, Areas());
    if (!address)
        return invalidIO();
    return address->IsDigital();
}

short CLdDriverImpl::IsAnalog(const char* io)
{
    const auto address = ParseInternAddress(io, Areas());
    if (!address)
        return invalidIO();
    return !address->IsDigital();
}

short CLdDriverImpl::AddressBase(const char*)
{
    return 10;
}

short CLdDriverImpl::MaxLenAddress()
{
    return 18;
}

short CLdDriverImpl::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    auto address = ParseInternAddress(io, Areas());
    if (!address)
        return invalidIO();
    if (address->IsDigital())
        *datatype = address->typeCode == 4 ? 0x40000 : 0x1;
    else
        *datatype = static_cast<int>(LdDatatypeCodeToMask(address->typeCode));
    *index = address->index;
    address->typeCode = 0;
    address->index = 0;
    return copyAddress(*address, base, len);
}

short CLdDriverImpl::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    auto address = ParseInternAddress(base, Areas());
    if (!address)
        return 0;
    address->typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    address->index = index >= 1 && index <= 8 ? static_cast<std::uint8_t>(index) : 0;
    return copyAddress(*address, out, len);
}

short CLdDriverImpl::GetDefaultClockIO(char* buf, short len)
{
    return LdCopyString(buf, len, "");
}
