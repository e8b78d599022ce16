/*
 * Holds a text file wholly in memory between Open and Close. Reading loads the bytes at Open and
 * hands out lines by moving a position through them; writing appends to the same buffer, and the
 * disk is touched only by Close. For writing, the choice of UTF-16 has to be made before Open,
 * which puts the byte order mark in the buffer; for reading, Open sets it from the bytes.
 */
#include "platform/CStdioFileEx.h"

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace td {

namespace {

constexpr char kByteOrderMark[] = "\xFF\xFE";

} // namespace

bool CStdioFileEx::Open(const std::filesystem::path& path, Mode mode)
{
    // A file still open for writing is saved here, so this must come before its path and bytes are
    // replaced below.
    Close();
    m_path = path;
    m_bytes.clear();
    m_position = 0;
    m_writing = mode == Mode::Write;
    if (m_writing) {
        if (m_unicode)
            m_bytes.assign(kByteOrderMark, 2);
    } else {
        std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes)
            return false;
        m_bytes = std::move(*bytes);
        m_unicode = m_bytes.size() >= 2 && static_cast<unsigned char>(m_bytes[1]) == 0xFE;
    }
    m_open = true;
    return true;
}

bool CStdioFileEx::Close()
{
    if (!m_open)
        return false;
    m_open = false;
    bool saved = true;
    if (m_writing)
        saved = WriteFileAtomically(m_path, m_bytes);
    m_bytes.clear();
    m_writing = false;
    return saved;
}

void CStdioFileEx::SeekToBegin()
{
    // The first two bytes are the mark that Open wrote; a reader instead goes back to 0 and lets
    // ReadString skip the mark.
    if (m_writing)
        m_bytes.resize(m_unicode ? 2 : 0);
    m_position = 0;
}

bool CStdioFileEx::WriteString(const std::string& text)
{
    if (!m_open || !m_writing)
        return false;
    std::string lines;
    for (const char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    if (!m_unicode) {
        m_bytes += lines;
        return true;
    }
    // Passes on text, not lines: the wide overload adds the CR itself, and lines would come out as
    // CR CR LF.
    return WriteString(AnsiToWide(text));
}

bool CStdioFileEx::WriteString(const std::u16string& text)
{
    if (!m_open || !m_writing)
        return false;
    for (const char16_t unit : text) {
        // The length is given because the CR unit's high byte is zero and would end a C string
        // early.
        if (unit == u'\n')
            m_bytes.append("\r\0", 2);
        m_bytes += static_cast<char>(unit & 0xFF);
        m_bytes += static_cast<char>(unit >> 8);
    }
    return true;
}

bool CStdioFileEx::ReadString(std::string& line)
{
    if (!m_open || m_writing || m_unicode || m_position >= m_bytes.size())
        return false;
    size_t end = m_bytes.find('\n', m_position);
    // Without a last LF the line runs to the end of the buffer, so the next call finds nothing
    // left and returns false.
    const size_t next = end == std::string::npos ? m_bytes.size() : end + 1;
    if (end == std::string::npos)
        end = m_bytes.size();
    line.assign(m_bytes, m_position, end - m_position);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    m_position = next;
    return true;
}

bool CStdioFileEx::ReadString(std::u16string& line)
{
    if (!m_open || m_writing || !m_unicode)
        return false;
    line.clear();
    bool any = false;
    // Takes whole units only; a single odd byte at the end is never read.
    while (m_position + 2 <= m_bytes.size()) {
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(m_bytes[m_position]) |
                                                    static_cast<unsigned char>(m_bytes[m_position + 1]) << 8);
        m_position += 2;
        any = true;
        if (unit == 0xFEFF)
            continue;
        if (unit == u'\n' && !line.empty() && line.back() == u'\r')
            line.pop_back();
        line += unit;
        if (unit == u'\n')
            break;
    }
    if (!line.empty() && line.back() == u'\r')
        line.pop_back();
    return any;
}

} // namespace td
