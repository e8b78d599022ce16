// The Automation conversion between VARIANT types, without the process locale.

#include "Persistence.h"
#include "Variant.h"

#include "platform/CodePage.h"
#include "platform/TextCompare.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace td {

namespace {

// VT_BOOL is not among these although its value is also kept in the integer member, so callers
// test for it separately.
bool isWholeNumberType(VARTYPE type)
{
    switch (type) {
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_INT:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_UI8: case VT_UINT:
        return true;
    default:
        return false;
    }
}

bool isKnown(VARTYPE type)
{
    // Types are compared as exact values, so one combined with a flag such as VT_ARRAY or VT_BYREF
    // is unknown.
    return isWholeNumberType(type) || type == VT_EMPTY || type == VT_NULL || type == VT_R4 || type == VT_R8 ||
           type == VT_CY || type == VT_DATE || type == VT_BSTR || type == VT_DISPATCH || type == VT_ERROR ||
           type == VT_BOOL || type == VT_UNKNOWN;
}

// The range of a whole-number type.
std::pair<long double, long double> rangeOf(VARTYPE type)
{
    switch (type) {
    case VT_I1: return {-128, 127};
    case VT_I2: return {-32768, 32767};
    case VT_I4: case VT_INT: return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    case VT_I8: return {static_cast<long double>(std::numeric_limits<int64_t>::min()),
                        static_cast<long double>(std::numeric_limits<int64_t>::max())};
    case VT_UI1: return {0, 255};
    case VT_UI2: return {0, 65535};
    case VT_UI4: case VT_UINT: return {0, std::numeric_limits<uint32_t>::max()};
    default: return {0, static_cast<long double>(std::numeric_limits<int64_t>::max())};  // VT_UI8, kept in 64 bits
    }
}

std::string realText(double value, bool single)
{
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value.
    // Narrowing to float first matters for that: a VT_R4 of 0.1 gives "0.1", not the longer digits
    // of its double.
    const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // An exponent is written with a capital, so 1e+20 becomes 1E+20.
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string currencyText(int64_t scaled)
{
    const bool negative = scaled < 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude doesn't fit the
    // signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
    // Adding 10000 and cutting the leading 1 keeps the zeros in front: 10500 leaves 500, which
    // becomes "0500", then "05" without its trailing zeros, and the result is "1.05".
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? text : text + "." + fraction;
}

std::optional<std::string> toText(const VARIANT& source)
{
    if (source.vt == VT_EMPTY)
        return std::string();
    if (isWholeNumberType(source.vt) || source.vt == VT_BOOL)
        return std::to_string(source.integer);
    if (source.vt == VT_R4 || source.vt == VT_R8)
        return realText(source.real, source.vt == VT_R4);
    if (source.vt == VT_CY)
        return currencyText(source.integer);
    // Dates, objects, nulls and error codes have no text here, which the caller turns into a type
    // mismatch.
    return std::nullopt;
}

// A number written in the C locale, the whole text after blanks are trimmed; booleans read
// "True" and "False" too.
std::optional<long double> parseNumber(std::u16string_view wide, bool booleanWords)
{
    std::string text = WideToAnsi(wide);
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, last - first + 1);
    if (booleanWords && EqualsNoCase(text, "True"))
        return -1;
    if (booleanWords && EqualsNoCase(text, "False"))
        return 0;
    double value = 0;
    // from_chars takes a minus sign but not a plus, so a leading plus is stepped over.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    // Text left over, as in "12abc", and a number too large for a double both count as no number.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value of a numeric or text source as a number; the error when it has none.
HRESULT toNumber(const VARIANT& source, VARTYPE target, long double& value)
{
    // Currency is held in ten-thousandths, so an integer of 15000 is the value 1.5. Nulls, error
    // codes and objects reach the last branch and are a type mismatch.
    if (source.vt == VT_EMPTY)
        value = 0;
    else if (isWholeNumberType(source.vt) || source.vt == VT_BOOL)
        value = static_cast<long double>(source.integer);
    else if (source.vt == VT_R4 || source.vt == VT_R8 || source.vt == VT_DATE)
        value = source.real;
    else if (source.vt == VT_CY)
        value = static_cast<long double>(source.integer) / 10000;
    else if (source.vt == VT_BSTR) {
        const auto parsed = parseNumber(source.text, target == VT_BOOL);
        if (!parsed)
            return DISP_E_TYPEMISMATCH;
        value = *parsed;
    } else
        return DISP_E_TYPEMISMATCH;
    // Infinity and NaN may go on only to the real types. Other targets, VT_DATE and VT_BOOL among
    // them, get an overflow.
    return std::isfinite(static_cast<double>(value)) || target == VT_R8 || target == VT_R4 ? S_OK : DISP_E_OVERFLOW;
}

} // namespace

// The new value is built in a local and moved to result at the end, so a failed conversion leaves
// result as it was, and source stays readable even when both are the same variable.
HRESULT VariantChangeType(VARIANT& result, const VARIANT& source, VARTYPE type)
{
    if (!isKnown(source.vt) || !isKnown(type))
        return DISP_E_BADVARTYPE;
    // Equal types are copied before the switch, so VT_NULL to VT_NULL succeeds although the switch
    // refuses VT_NULL as a target.
    if (source.vt == type) {
        result = source;
        return S_OK;
    }
    VARIANT converted;
    converted.vt = type;
    switch (type) {
    case VT_EMPTY:
        break;
    case VT_NULL:
    case VT_ERROR:
        return DISP_E_TYPEMISMATCH;
    case VT_BSTR: {
        const auto text = toText(source);
        if (!text)
            return DISP_E_TYPEMISMATCH;
        converted.text = AnsiToWide(*text);
        break;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH:
        if (!source.IsObject())
            return DISP_E_TYPEMISMATCH;
        // IUnknown takes the pointer as it is, and a null pointer needs no query. A live object
        // must answer IID_IDispatch itself to become VT_DISPATCH.
        if (type == VT_UNKNOWN || !source.object)
            converted.object = source.object;
        else if (FAILED(source.object->QueryInterface(IID_IDispatch, converted.object.PutVoid())))
            return DISP_E_TYPEMISMATCH;
        break;
    default: {
        long double value = 0;
        if (const HRESULT hr = toNumber(source, type, value); FAILED(hr))
            return hr;
        if (type == VT_BOOL) {
            // Any value but zero is true, 0.5 included, because nothing is rounded first.
            converted.integer = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (type == VT_R8 || type == VT_DATE) {
            converted.real = static_cast<double>(value);
        } else if (type == VT_R4) {
            // An infinite value ends here as an overflow, though VT_R8 accepts it.
            if (std::fabs(value) > std::numeric_limits<float>::max())
                return DISP_E_OVERFLOW;
            converted.real = static_cast<float>(value);
        } else {
            // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
            // gives 4. Currency is scaled before rounding, so 1.23456 is stored as 12346.
            const long double scaled = std::nearbyint(type == VT_CY ? value * 10000 : value);
            const auto [low, high] = type == VT_CY ? rangeOf(VT_I8) : rangeOf(type);
            // The range is tested after rounding: for VT_I2, 32767.4 becomes 32767 and fits, while
            // 32767.5 becomes 32768 and overflows. The test must precede the cast, which is
            // undefined for values outside int64_t.
            if (!(scaled >= low && scaled <= high))
                return DISP_E_OVERFLOW;
            converted.integer = static_cast<int64_t>(scaled);
        }
    }
    }
    result = std::move(converted);
    return S_OK;
}

} // namespace td
