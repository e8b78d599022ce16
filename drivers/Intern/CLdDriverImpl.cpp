#include "CLdDriverImpl.h"

#include "LdInterface.h"

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}

CLdDriverImpl::CLdDriverImpl() : CLdAddressDriver(&kInternConfig) {}

short CLdDriverImpl::CmpIO(const char* a, const char* b, short* cmp)
{
    // Ranked as written, whether or not the devices exist; a text that is no address at
    // all cannot be ranked.
    const auto first = ParseInternSyntax(a);
    const auto second = ParseInternSyntax(b);
    if (!first || !second)
        return InvalidIO();
    *cmp = static_cast<short>(AddressModel().Compare(*first, *second));
    return 1;
}

short CLdDriverImpl::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    // A base that is no address is refused without an error text.
    auto address = ParseInternAddress(base, Areas());
    if (!address)
        return 0;
    address->typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    // Index registers are 1 to 8; any other number writes none (and must not wrap into one).
    address->index = index >= 1 && index <= 8 ? static_cast<std::uint8_t>(index) : 0;
    const auto text = FormatInternAddress(*address);
    if (!text)
        return InvalidIO();
    return LdCopyString(out, len, *text);
}
