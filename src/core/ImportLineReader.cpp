/*
 * Parses one line at a time into either a section header or a key and value, which the getters
 * report until the next line is read. Number conversion works on the stored value or on a given
 * text and reports unusable input by 0 or nullopt.
 */
#include "core/ImportLineReader.h"

#include <charconv>

namespace td {

namespace {

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

bool ImportLineReader::ParseLine()
{
    std::string line;
    if (!std::getline(m_in, line))
        return false;
    // getline removes only the line feed, so a CR LF ending leaves this character.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kMaxLineLength)
        line.resize(kMaxLineLength);

    // Cleared only after a successful read, which keeps the last line available at the end of
    // input.
    m_isSection = false;
    m_depth = 0;
    m_section.clear();
    m_key.clear();
    m_value.clear();

    const std::string_view text = trimmed(line);
    if (text.starts_with('[')) {
        // For "[[Name]]" the depth is 2 and the section "Name"; without a closing bracket the rest
        // of the line is the name.
        const size_t depth = text.find_first_not_of('[');
        if (depth == std::string_view::npos)
            return true;
        const size_t close = text.find(']', depth);
        m_isSection = true;
        m_depth = static_cast<int32_t>(depth);
        m_section = trimmed(text.substr(depth, close == std::string_view::npos ? close : close - depth));
        return true;
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return true;
    // The first "=" splits the line, so a value may contain more of them.
    m_key = trimmed(text.substr(0, equals));
    m_value = trimmed(text.substr(equals + 1));
    return true;
}

int32_t ImportLineReader::GetValueAsNumber() const
{
    return NumberFromText(m_value);
}

int32_t ImportLineReader::NumberFromText(std::string_view text)
{
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12a" gives 0, as does a number beyond 32 bits.
    return error == std::errc() && stop == end ? number : 0;
}

std::optional<uint32_t> ImportLineReader::NumberFromFirstDigit(std::string_view text, uint32_t max)
{
    const size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos)
        return std::nullopt;
    uint64_t number = 0;
    for (size_t n = first; n < text.size() && text[n] >= '0' && text[n] <= '9'; ++n) {
        number = number * 10 + static_cast<uint64_t>(text[n] - '0');
        // Testing after each digit stops long before 64 bits could overflow: with max 10, "F12"
        // reaches 1, then 12, and gives nullopt.
        if (number > max)
            return std::nullopt;
    }
    return static_cast<uint32_t>(number);
}

} // namespace td
