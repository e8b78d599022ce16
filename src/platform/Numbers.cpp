/*
 * Numbers pass between text and binary mainly by three routes. Formatting, scanning and
 * ParseDouble call the C library inside a CLocaleScope, which switches the calling thread's locale
 * until the function returns. The prefix parsers share readSignedDigits, which reports the sign,
 * the magnitude and whether a digit was seen; its callers then negate or clamp. The strict parsers
 * trim the text and leave the rest to std::from_chars, which ignores the locale.
 */
#include "platform/Numbers.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <vector>

namespace td {

namespace {

// A thread-wide switch to the C locale for the duration of one call, without touching
// the process locale.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return locale;
    }
    locale_t m_previous;
};

// isspace is defined only for unsigned char values and EOF, so a char that may be negative, as in
// a UTF-8 byte, is cast first.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads sign and digits; returns the magnitude saturated at max + 1 so callers can clamp.
struct SignedDigits {
    bool negative = false;
    bool any = false;
    uint64_t magnitude = 0;
};

SignedDigits readSignedDigits(std::string_view text)
{
    SignedDigits result;
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    constexpr uint64_t cap = uint64_t(1) << 33;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        result.any = true;
        // Digits past the cap are still consumed but no longer added, so the magnitude cannot
        // overflow 64 bits: 99999999999 stops at 9999999999, which is above 2^33 and still outside
        // 32 bits.
        if (result.magnitude < cap)
            result.magnitude = result.magnitude * 10 + uint64_t(text[i] - '0');
    }
    return result;
}

} // namespace

std::string FormatCV(const char* format, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and it uses up its argument list, so it runs on a copy and
    // leaves args for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    // One byte more for the terminator vsnprintf writes; the resize below drops it.
    std::string result(size_t(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, args);
    result.resize(size_t(length));
    return result;
}

std::string FormatC(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = FormatCV(format, args);
    va_end(args);
    return result;
}

int ScanC(const char* text, const char* format, ...)
{
    CLocaleScope scope;
    va_list args;
    va_start(args, format);
    const int count = std::vsscanf(text, format, args);
    va_end(args);
    return count;
}

int64_t ParseLongWide(std::string_view text)
{
    const SignedDigits digits = readSignedDigits(text);
    const auto magnitude = static_cast<int64_t>(digits.magnitude);
    return digits.negative ? -magnitude : magnitude;
}

int32_t ParseLong32(std::string_view text)
{
    return SaturateInt32(ParseLongWide(text));
}

std::optional<uint32_t> ParseULong32(std::string_view text)
{
    const SignedDigits digits = readSignedDigits(text);
    if (!digits.any)
        return std::nullopt;
    // The range is checked before the sign counts: "-1" gives 4294967295 by negation, and
    // "-4294967296" gives the same by saturation.
    if (digits.magnitude > std::numeric_limits<uint32_t>::max())
        return std::numeric_limits<uint32_t>::max();
    const auto value = static_cast<uint32_t>(digits.magnitude);
    return digits.negative ? static_cast<uint32_t>(0u - value) : value;
}

std::optional<int32_t> ParseInt32(std::string_view text)
{
    if (!readSignedDigits(text).any)
        return std::nullopt;
    return ParseLong32(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    // strtod needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    CLocaleScope scope;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str())
        return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt32Strict(std::string_view text)
{
    text = trimmed(text);
    // from_chars takes a minus sign but no plus, so a plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses "12x", and the error code refuses 2147483648, one above
    // the range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<uint32_t> ParseUInt32Strict(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace td
