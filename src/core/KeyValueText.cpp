/*
 * Builds and reads a flat text list of key and value entries. The append functions share one
 * writer; the getters first locate the value's offset and then read a number or text from there.
 * The list is searched from the start on each call, so the first of several entries with one key
 * wins.
 */
#include "core/KeyValueText.h"

#include <charconv>
#include <limits>
#include <optional>

namespace td {

namespace {

// Where the value of the key's first entry starts; none when no entry has the key.
std::optional<size_t> findValue(std::string_view list, std::string_view key)
{
    size_t entry = 0;
    while (entry < list.size()) {
        std::string_view rest = list.substr(entry);
        // Requiring "=" right after the key keeps "A" from matching an entry "AB=1".
        if (rest.size() > key.size() && rest.substr(0, key.size()) == key && rest[key.size()] == '=')
            return entry + key.size() + 1;
        const size_t end = list.find(kKeyValueTerminator, entry);
        if (end == std::string_view::npos)
            break;
        // With entries "A=1" and "B=xy", a search for "B" moves from offset 0 to 4, past the
        // terminator at 3, and gives 6.
        entry = end + 1;
    }
    return std::nullopt;
}

int64_t readNumber(std::string_view list, size_t at)
{
    while (at < list.size() && (list[at] == ' ' || list[at] == '\t'))
        ++at;
    // from_chars accepts no "+", so the sign is taken here and the digits are read as a magnitude.
    bool negative = false;
    if (at < list.size() && (list[at] == '+' || list[at] == '-'))
        negative = list[at++] == '-';
    int64_t value = 0;
    const char* first = list.data() + at;
    const char* last = list.data() + list.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The lowest 64-bit number also comes this way: its magnitude is one above the maximum, and
    // the negative limit returned is its exact value.
    if (error == std::errc::result_out_of_range) {
        // Too many digits: the largest number of the type, as a C reader gives it.
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    // A second sign, as in "--5", would be accepted by from_chars, so it is ruled out here and
    // gives 0.
    if (end == first || (end > first && *first == '-'))
        return 0;
    return negative ? -value : value;
}

std::string& appendEntry(std::string& list, std::string_view key, std::string_view value)
{
    list.append(key).append(1, '=').append(value).append(1, kKeyValueTerminator);
    return list;
}

} // namespace

std::string& AppendKeyInt(std::string& list, std::string_view key, int32_t value)
{
    return appendEntry(list, key, std::to_string(value));
}

std::string& AppendKeyLong(std::string& list, std::string_view key, int64_t value)
{
    return appendEntry(list, key, std::to_string(value));
}

std::string& AppendKeyText(std::string& list, std::string_view key, std::string_view text)
{
    return appendEntry(list, key, text);
}

int32_t GetKeyInt(std::string_view list, std::string_view key, int32_t defaultValue)
{
    const std::optional<size_t> at = findValue(list, key);
    if (!at)
        return defaultValue;
    const int64_t value = readNumber(list, *at);
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    // Values outside 32 bits are clamped, not wrapped: 3000000000 gives 2147483647.
    return static_cast<int32_t>(value < kLowest ? kLowest : (value > kHighest ? kHighest : value));
}

int64_t GetKeyLong(std::string_view list, std::string_view key, int64_t defaultValue)
{
    const std::optional<size_t> at = findValue(list, key);
    return at ? readNumber(list, *at) : defaultValue;
}

std::string GetKeyText(std::string_view list, std::string_view key, std::string_view defaultText)
{
    const std::optional<size_t> at = findValue(list, key);
    if (!at)
        return std::string(defaultText);
    const size_t end = list.find(kKeyValueTerminator, *at);
    return std::string(list.substr(*at, end == std::string_view::npos ? std::string_view::npos : end - *at));
}

} // namespace td
