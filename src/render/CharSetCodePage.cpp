/*
 * Maps a character set number to its code page, with 850 as the fallback.
 */
#include "render/CharSetCodePage.h"

namespace td {

int32_t CodePageOfCharSet(int32_t charSet)
{
    switch (charSet) {
    case 1:
    case 2: return 437;
    case 9: return 866;
    case 10: return 852;
    case 12: return 869;
    default: return 850;
    }
}

} // namespace td
