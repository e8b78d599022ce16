/*
 * Converts class ids to and from their braced registry text. Both directions treat the first three
 * fields as numbers, most significant digit first, so the text does not depend on the machine's
 * byte order and reads back as the same id.
 */
#include "ComRuntime.h"

#include "platform/Numbers.h"

namespace td {

std::string StringFromCLSID(const CLSID& clsid)
{
    return FormatC("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", clsid.Data1, clsid.Data2, clsid.Data3,
                   clsid.Data4[0], clsid.Data4[1], clsid.Data4[2], clsid.Data4[3], clsid.Data4[4], clsid.Data4[5],
                   clsid.Data4[6], clsid.Data4[7]);
}

HRESULT CLSIDFromString(std::string_view text, CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 38 characters, dashes at fixed places.
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return CO_E_CLASSSTRING;
    uint8_t bytes[16];
    size_t at = 1;
    // Two digits make a byte, and the dashes stand before bytes 4, 6, 8 and 10. The last pair is
    // read at 35 and 36, just before the closing brace, so the length check above keeps every
    // access in range.
    for (uint8_t& byte : bytes) {
        if (at == 9 || at == 14 || at == 19 || at == 24) {
            if (text[at] != '-')
                return CO_E_CLASSSTRING;
            ++at;
        }
        const int high = HexDigitValue(text[at]);
        const int low = HexDigitValue(text[at + 1]);
        if (high < 0 || low < 0)
            return CO_E_CLASSSTRING;
        byte = uint8_t(high << 4 | low);
        at += 2;
    }
    // The output is written only now, so malformed text leaves the caller's id unchanged.
    clsid->Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    clsid->Data2 = uint16_t(bytes[4] << 8 | bytes[5]);
    clsid->Data3 = uint16_t(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        clsid->Data4[i] = bytes[8 + i];
    return S_OK;
}

} // namespace td
