#pragma once
// The reader of the older sectioned project format: lines of section headers in square
// brackets and "key=value" lines. Each reader of an object of that format takes the lines
// of its section from here; the reader answers about the line it parsed last.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace td {

class ImportLineReader {
public:
    // Lines longer than this are cut; the rest of such a line is dropped.
    static constexpr size_t kMaxLineLength = 300;

    explicit ImportLineReader(std::istream& in) : m_in(in) {}

    // Reads the next line; false at the end of the input (the last line stays parsed).
    bool ParseLine();
    // A line with neither a section header nor a key (also before the first line).
    bool IsBlank() const { return !m_isSection && m_key.empty(); }
    bool IsSection() const { return m_isSection; }
    bool HasKey() const { return !m_key.empty(); }
    // The name of a section header, without its brackets.
    const std::string& GetSection() const { return m_section; }
    // The number of "[" of a section header.
    int32_t GetSectionDepth() const { return m_depth; }
    const std::string& GetKey() const { return m_key; }
    const std::string& GetValue() const { return m_value; }
    // The value as a decimal number with an optional leading "-"; 0 for any other text.
    int32_t GetValueAsNumber() const;
    // The same for any text.
    static int32_t NumberFromText(std::string_view text);
    // The number of the first run of digits in a text ("F12" gives 12); nullopt when the
    // text holds no digit or the number exceeds max.
    static std::optional<uint32_t> NumberFromFirstDigit(std::string_view text, uint32_t max);

private:
    std::istream& m_in;
    bool m_isSection = false;
    int32_t m_depth = 0;
    std::string m_section;
    std::string m_key;
    std::string m_value;
};

} // namespace td
