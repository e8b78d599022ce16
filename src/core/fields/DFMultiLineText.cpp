#include "core/fields/DFMultiLineText.h"

#include "core/TextArchive.h"
#include "platform/ByteSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace td {

namespace {

// The first character from start on that is written escaped; the text's size when none.
size_t findEscaped(std::string_view text, size_t start)
{
    const char* const end = text.data() + text.size();
    return size_t(FindFirstOf<'\n', '\r', '\\'>(text.data() + start, end) - text.data());
}

} // namespace

bool DFMultiLineText::Export(TextArchive& archive, int32_t index) const
{
    // The escaped text is formed in one buffer kept for the thread, not in a new string
    // per line.
    thread_local std::string escaped;
    escapeInto(m_text, escaped);
    return archive.WriteString(GetKeyword(), escaped, index);
}

bool DFMultiLineText::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string_view text;
    archive.ReadString(text);
    unescapeInto(text, m_text);
    return true;
}

int DFMultiLineText::GetLineCount() const
{
    int count = 1;
    for (char c : m_text)
        if (c == '\n')
            ++count;
    return count;
}

std::string DFMultiLineText::GetLine(int n) const
{
    size_t start = 0;
    for (int line = 0; line < n; ++line) {
        const size_t feed = m_text.find('\n', start);
        if (feed == std::string::npos)
            return {};
        start = feed + 1;
    }
    const size_t end = m_text.find_first_of("\r\n", start);
    return m_text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string DFMultiLineText::Escape(std::string_view text)
{
    std::string escaped;
    escapeInto(text, escaped);
    return escaped;
}

void DFMultiLineText::escapeInto(std::string_view text, std::string& escaped)
{
    escaped.clear();
    escaped.reserve(text.size() + 8);
    // The runs between the characters to escape are copied whole.
    for (size_t start = 0; start < text.size();) {
        const size_t special = findEscaped(text, start);
        escaped.append(text.substr(start, special - start));
        if (special == text.size())
            break;
        switch (text[special]) {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += "\\\\"; break;
        }
        start = special + 1;
    }
}

std::string DFMultiLineText::Unescape(std::string_view text)
{
    std::string plain;
    unescapeInto(text, plain);
    return plain;
}

void DFMultiLineText::unescapeInto(std::string_view text, std::string& plain)
{
    plain.clear();
    plain.reserve(text.size());
    // The runs between backslashes are copied whole.
    for (size_t start = 0; start < text.size();) {
        const size_t backslash = std::min(text.find('\\', start), text.size());
        plain.append(text.substr(start, backslash - start));
        if (backslash + 1 >= text.size())
            break;  // the end, or a backslash at the very end, which is dropped
        const char escaped = text[backslash + 1];
        plain += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
        start = backslash + 2;
    }
}

} // namespace td
