/*
 * Converts wide texts to OEM bytes with a length limit, and ANSI texts to wide ones.
 */
#include "core/WideText.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

namespace td {

namespace {

constexpr size_t kMaxCStringLength = 255;

} // namespace

char* WideToMultiByteBuf(std::u16string_view wide, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    const std::string oem = WideToOem(wide);
    // One byte is kept for the terminator: a size of 4 takes at most 3 bytes of text.
    const size_t count = std::min(oem.size(), size - 1);
    std::memcpy(buffer, oem.data(), count);
    buffer[count] = '\0';
    return buffer;
}

std::string WideToCString(std::u16string_view wide)
{
    std::string oem = WideToOem(wide);
    // The limit counts converted bytes.
    if (oem.size() > kMaxCStringLength)
        oem.resize(kMaxCStringLength);
    return oem;
}

std::u16string AnsiToBstr(std::string_view ansi)
{
    return AnsiToWide(ansi);
}

} // namespace td
