/*
 * Copies a text for use as a label, doubling ampersands on the way.
 */
#include "ui/shell/DoubleMenuAmpersands.h"

#include <cstring>

namespace td {

std::string DoubleMenuAmpersands(const char* text)
{
    std::string out;
    if (!text)
        return out;
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        out += text[i];
        // At the last character the next one read is the terminating zero, so a trailing "&" is
        // doubled too.
        if (text[i] == '&' && text[i + 1] != '&')
            out += '&';
    }
    return out;
}

} // namespace td
