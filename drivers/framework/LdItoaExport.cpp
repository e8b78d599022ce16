// The extra C export "itoa" that some drivers carry beside their ld_* exports: a number as
// decimal text. Compiled into those drivers only, not into the framework library.

#include "LdInterface.h"

#include <cstdint>
#include <cstdio>

// Writes the low 16 bits of value, read as a signed number, into out in base 10 and returns
// out; out needs room for 7 characters. Other bases write an empty text: the digits of the
// driver's number conversion were only ever decimal.
LD_EXPORT char* itoa(int value, char* out, int base)
{
    if (out == nullptr)
        return nullptr;
    out[0] = '\0';
    if (base == 10)
        std::snprintf(out, 7, "%d", static_cast<int>(static_cast<std::int16_t>(value & 0xFFFF)));
    return out;
}
