/*
 * Keeps one pair of error code and text for the whole library, so a later failure replaces an
 * earlier one and a success leaves the old error standing.
 */
#include "LdErrors.h"

#include "LdInterface.h"

#include <cstring>

namespace {

int lastCode = 0;
std::string lastText;

} // namespace

const char* LdErrorTextOf(int code)
{
    switch (code) {
    case LD_ERR_UNDEFINED: return "Undefined error";
    case LD_ERR_INVALID_HANDLE: return "Invalid handle";
    case LD_ERR_BUFFER_TOO_SMALL: return "Too small output buffer";
    case LD_ERR_NOT_SUPPORTED: return "Not supported/implemented";
    case LD_ERR_INDEX_OUT_OF_RANGE: return "Index value out of range";
    case LD_ERR_VALIDATION: return "Validation error";
    case LD_ERR_INVALID_PARAMETER: return "Invalid parameter";
    case LD_ERR_ARITHMETIC: return "Arithmetic impossible";
    case LD_ERR_MEMORY: return "Memory allocation error";
    default: return "Unknown error code";
    }
}

short LdSetError(int code)
{
    return LdSetErrorText(code, LdErrorTextOf(code));
}

short LdSetErrorText(int code, const std::string& text)
{
    lastCode = code;
    lastText = text;
    return 0;
}

int LdLastErrorCode()
{
    return lastCode;
}

const std::string& LdLastErrorText()
{
    return lastText;
}

short LdCopyString(char* destination, int capacity, const std::string& source)
{
    // The sign is tested before the cast, since -1 would turn into a huge size and pass. "OK"
    // needs a capacity of 3. A null destination with too little room is reported as -3, because
    // this test comes first.
    if (capacity < 0 || static_cast<std::size_t>(capacity) < source.size() + 1)
        return LdSetError(LD_ERR_BUFFER_TOO_SMALL);
    if (destination == nullptr)
        return LdSetError(LD_ERR_INVALID_PARAMETER);
    std::memcpy(destination, source.c_str(), source.size() + 1);
    return 1;
}
