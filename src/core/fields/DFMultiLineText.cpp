#include "core/fields/DFMultiLineText.h"

#include "core/TextArchive.h"

namespace td {

bool DFMultiLineText::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteString(GetKeyword(), Escape(m_text), index);
}

bool DFMultiLineText::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string text;
    archive.ReadString(text);
    m_text = Unescape(text);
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
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\\': escaped += "\\\\"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string DFMultiLineText::Unescape(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i >= text.size())
            break;  // a backslash at the very end is dropped
        switch (text[i]) {
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        default: plain += text[i]; break;
        }
    }
    return plain;
}

} // namespace td
