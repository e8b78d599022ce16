#include "core/TextArchive.h"

#include "core/Progress.h"
#include "platform/ByteSearch.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/LargePages.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace td {

namespace {

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The end of the key that starts at begin: the first blank, tab or "=", else end.
const char* findKeyEnd(const char* begin, const char* end)
{
    return FindFirstOf<'=', ' ', '\t'>(begin, end);
}

// The first line feed or carriage return from begin on, else end.
const char* findLineEnd(const char* begin, const char* end)
{
    return FindFirstOf<'\n', '\r'>(begin, end);
}

// Writing puts pieces of a line into room made beforehand; each returns the end. Most
// pieces are short keys and values (a million of them in a large project): those up to 16
// bytes are copied here in two overlapping moves instead of through a call.
template <typename Word>
void putOverlapping(char* out, const char* from, size_t size)
{
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(out, &head, sizeof(Word));
    std::memcpy(out + size - sizeof(Word), &tail, sizeof(Word));
}

char* put(char* out, std::string_view text)
{
    const char* from = text.data();
    const size_t size = text.size();
    if (size > 16) {
        std::memcpy(out, from, size);
    } else if (size >= 8) {
        putOverlapping<uint64_t>(out, from, size);
    } else if (size >= 4) {
        putOverlapping<uint32_t>(out, from, size);
    } else {
        for (size_t n = 0; n < size; ++n)
            out[n] = from[n];
    }
    return out + size;
}

char* putRepeated(char* out, char c, size_t count)
{
    std::memset(out, c, count);
    return out + count;
}

// Indentation, eight blanks at a time: up to seven blanks more than count are put, into
// the slack reserveOut always leaves.
constexpr size_t kOutSlack = 8;
char* putIndent(char* out, size_t count)
{
    constexpr char kBlanks[kOutSlack + 1] = "        ";
    for (size_t done = 0; done < count; done += kOutSlack)
        std::memcpy(out + done, kBlanks, kOutSlack);
    return out + count;
}

// Copies text into a caller buffer of size bytes, terminated; false when size is 0.
bool copyBounded(std::string_view text, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return false;
    const size_t count = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return true;
}

[[noreturn]] void throwOpenFailure(const std::filesystem::path& path, FileException::Cause cause,
                                   const std::string& reason)
{
    throw FileException(cause, path.string(), reason);
}

FileException::Cause causeOfReadFailure(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return path.has_parent_path() && !std::filesystem::exists(path.parent_path(), error)
                   ? FileException::BadPath
                   : FileException::FileNotFound;
    if (std::filesystem::is_directory(status))
        return FileException::AccessDenied;
    if (::access(path.c_str(), R_OK) != 0)
        return FileException::AccessDenied;
    return FileException::Generic;
}

} // namespace

TextArchive::~TextArchive()
{
    // A writer that was never closed is abandoned on purpose: writing here would put a
    // half-made export over a good file when an exception ends the export.
    CloseRead();
}

bool TextArchive::Open(const std::filesystem::path& fileName, bool forReading)
{
    Close();
    if (forReading) {
        std::string error;
        if (!m_reader.Open(fileName, &error))
            throwOpenFailure(fileName, causeOfReadFailure(fileName), error);
        m_fileName = fileName;
        openRead(std::string());
        // A window of the file's size takes a small file in one read (and the end of the
        // file in the next); a large file is read a window at a time.
        constexpr size_t kWindowCapacity = size_t(1) << 19;
        m_windowCapacity = size_t(std::min<uint64_t>(m_reader.GetLength() + 1, kWindowCapacity));
        m_window = std::make_unique_for_overwrite<char[]>(m_windowCapacity);
        m_data = m_window.get();
        m_mode = Mode::ReadFile;
        return true;
    }
    // The file is written at Close through a temporary file beside it; find out now
    // whether that can work, so the caller hears of it before it builds the text.
    std::error_code error;
    const std::filesystem::path folder =
        fileName.has_parent_path() ? fileName.parent_path() : std::filesystem::path(".");
    if (fileName.filename().empty())
        throwOpenFailure(fileName, FileException::BadPath, "no file name: " + fileName.string());
    if (!std::filesystem::is_directory(folder, error))
        throwOpenFailure(fileName, FileException::BadPath, "no such folder: " + folder.string());
    if (std::filesystem::is_directory(fileName, error))
        throwOpenFailure(fileName, FileException::AccessDenied, "is a folder: " + fileName.string());
    if (::access(folder.c_str(), W_OK) != 0)
        throwOpenFailure(fileName, FileException::AccessDenied,
                         "cannot write in folder: " + folder.string());
    if (std::filesystem::exists(fileName, error) && ::access(fileName.c_str(), W_OK) != 0)
        throwOpenFailure(fileName, FileException::AccessDenied, "cannot write: " + fileName.string());
    std::string reason;
    if (!m_file.Open(fileName, &reason))
        throwOpenFailure(fileName, FileException::Generic, reason);
    m_fileName = fileName;
    clearOut();
    m_level = 0;
    m_mode = Mode::WriteFile;
    return true;
}

void TextArchive::OpenMemoryRead(std::string text)
{
    Close();
    m_fileName.clear();
    openRead(std::move(text));
    m_mode = Mode::ReadMemory;
}

void TextArchive::OpenMemoryWrite()
{
    Close();
    m_fileName.clear();
    clearOut();
    m_level = 0;
    m_mode = Mode::WriteMemory;
}

void TextArchive::openRead(std::string data)
{
    m_buffer = std::move(data);
    m_data = m_buffer.data();
    m_size = m_buffer.size();
    m_dataOffset = 0;
    m_lineNumber = 0;
    m_cursor = 0;
    m_level = 0;
    m_atEnd = false;
    m_line = {};
    resetLine();
}

void TextArchive::Close()
{
    if (m_mode == Mode::WriteFile) {
        m_mode = Mode::Closed;
        std::string error;
        if (m_outUsed > 0)
            m_file.Write(std::string_view(m_out.get(), m_outUsed));
        const bool written = m_file.Commit(&error);
        clearOut();
        if (!written)
            throw FileException(FileException::Generic, m_fileName.string(), error);
        return;
    }
    if (m_mode == Mode::WriteMemory) {
        m_mode = Mode::Closed;
        return;
    }
    CloseRead();
}

void TextArchive::CloseRead()
{
    if (m_mode == Mode::ReadFile || m_mode == Mode::ReadMemory) {
        m_line = {};
        resetLine();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_reader.Close();
        m_window.reset();
        m_windowCapacity = 0;
        m_data = nullptr;
        m_size = 0;
        m_dataOffset = 0;
        m_cursor = 0;
        m_mode = Mode::Closed;
    } else if (m_mode == Mode::WriteFile) {
        m_file.Abandon();
        clearOut();
        m_mode = Mode::Closed;
    }
}

// ---- writing ---------------------------------------------------------------------

const std::string& TextArchive::GetWrittenText() const
{
    m_writtenText.assign(m_out.get() ? m_out.get() : "", m_outUsed);
    return m_writtenText;
}

void TextArchive::clearOut()
{
    m_out.reset();
    m_outCapacity = 0;
    m_outUsed = 0;
    m_writtenText.clear();
}

void TextArchive::makeRoomOut(size_t more)
{
    if (m_mode == Mode::WriteFile && m_outUsed > 0) {
        // A failed write is remembered by the file and reported at Close.
        m_file.Write(std::string_view(m_out.get(), m_outUsed));
        m_outUsed = 0;
    }
    if (m_outUsed + more <= m_outCapacity)
        return;
    // A file writer's buffer is reused for each piece of the text. A memory writer's text
    // grows by doubling into a fresh buffer that asks for large pages before the old text
    // is copied in.
    constexpr size_t kFirstCapacity = 65536;
    constexpr size_t kFileBufferCapacity = size_t(1) << 20;
    const size_t first = m_mode == Mode::WriteFile ? kFileBufferCapacity : kFirstCapacity;
    const size_t capacity = std::max({m_outCapacity * 2, m_outUsed + more, first});
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    AdviseLargePages(grown.get(), capacity);
    if (m_outUsed > 0)
        std::memcpy(grown.get(), m_out.get(), m_outUsed);
    m_out = std::move(grown);
    m_outCapacity = capacity;
}

// Asked for every line, and only by the writers below: the room is there but for one line
// in a buffer, so the check is made in place.
inline char* TextArchive::reserveOut(size_t more)
{
    if (m_outUsed + more + kOutSlack > m_outCapacity)
        makeRoomOut(more + kOutSlack);
    return m_out.get() + m_outUsed;
}

bool TextArchive::WriteLine(std::string_view text)
{
    char* out = reserveOut(text.size() + 1);
    out = put(out, text);
    *out++ = '\n';
    commitOut(out);
    return true;
}

bool TextArchive::WriteIndented(uint32_t count, std::string_view text)
{
    char* out = reserveOut(size_t(count) * 4 + text.size() + 1);
    out = putIndent(out, size_t(count) * 4);
    out = put(out, text);
    *out++ = '\n';
    commitOut(out);
    return true;
}

bool TextArchive::WriteSection(std::string_view keyword)
{
    const size_t brackets = size_t(m_level) + 1;
    char* out = reserveOut(size_t(m_level) * 4 + brackets * 2 + keyword.size() + 1);
    out = putIndent(out, size_t(m_level) * 4);
    out = putRepeated(out, '[', brackets);
    out = put(out, keyword);
    out = putRepeated(out, ']', brackets);
    *out++ = '\n';
    commitOut(out);
    return true;
}

bool TextArchive::WritePair(std::string_view name, std::string_view value, int32_t index)
{
    char digits[16];
    size_t digitCount = 0;
    if (index >= 0)
        digitCount = size_t(std::to_chars(digits, digits + sizeof digits, index).ptr - digits);
    char* out = reserveOut(size_t(m_level) * 4 + name.size() + value.size() + digitCount + 3);
    out = putIndent(out, size_t(m_level) * 4);
    out = put(out, name);
    if (index >= 0) {
        *out++ = '_';
        out = put(out, std::string_view(digits, digitCount));
    }
    *out++ = '=';
    out = put(out, value);
    *out++ = '\n';
    commitOut(out);
    return true;
}

template <typename Number>
bool TextArchive::writeNumber(std::string_view name, Number value, int32_t index)
{
    char digits[16];
    const auto formed = std::to_chars(digits, digits + sizeof digits, value);
    return WritePair(name, std::string_view(digits, size_t(formed.ptr - digits)), index);
}

bool TextArchive::WriteInt(std::string_view name, int32_t value, int32_t index)
{
    return writeNumber(name, value, index);
}

bool TextArchive::WriteLong(std::string_view name, int32_t value, int32_t index)
{
    return writeNumber(name, value, index);
}

bool TextArchive::WriteUInt(std::string_view name, uint32_t value, int32_t index)
{
    return writeNumber(name, value, index);
}

bool TextArchive::WriteULong(std::string_view name, uint32_t value, int32_t index)
{
    return writeNumber(name, value, index);
}

bool TextArchive::WriteDouble(std::string_view name, double value, int32_t index)
{
    // As "%G" writes it: six significant digits in the shorter of the fixed and the
    // exponent form, capital letters for the exponent, infinity and not-a-number. Formed
    // without the C library's format parser, as a project text holds many of these values.
    char digits[32];
    char* const end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
    std::transform(digits, end, digits, [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return WritePair(name, std::string_view(digits, size_t(end - digits)), index);
}

bool TextArchive::WriteString(std::string_view name, std::string_view text, int32_t index)
{
    return WritePair(name, text, index);
}

bool TextArchive::WriteWideString(std::string_view name, std::u16string_view text, int32_t index)
{
    // "%04X " per unit, formed here: these values run to a good part of a project text.
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string value(text.size() * 5, ' ');
    char* group = value.data();
    for (char16_t unit : text) {
        group[0] = kHexDigits[(unit >> 12) & 0xF];
        group[1] = kHexDigits[(unit >> 8) & 0xF];
        group[2] = kHexDigits[(unit >> 4) & 0xF];
        group[3] = kHexDigits[unit & 0xF];
        group += 5;
    }
    return WritePair(name, value, index);
}

bool TextArchive::WriteBlankLine()
{
    char* out = reserveOut(1);
    *out++ = '\n';
    commitOut(out);
    return true;
}

void TextArchive::LeaveLevel()
{
    if (m_level > 0)
        --m_level;
}

// ---- reading ---------------------------------------------------------------------

void TextArchive::resetLine()
{
    m_parsed = false;
    m_section = m_keyStart = m_keyEnd = m_value = std::string::npos;
}

bool TextArchive::takeLine(std::string_view& line)
{
    for (;;) {
        if (m_cursor >= m_size) {
            if (!m_reader.IsOpen())
                return false;
            readMore();
            continue;
        }
        // The line ends at the first line feed or carriage return, whichever comes first.
        const char* const begin = m_data + m_cursor;
        const char* const stop = m_data + m_size;
        const char* const lineEnd = findLineEnd(begin, stop);
        // A carriage return ends the line; everything up to the next line feed is skipped
        // (so CR LF is one line end).
        const char* feed = lineEnd;
        if (feed < stop && *feed == '\r')
            feed = static_cast<const char*>(std::memchr(feed, '\n', size_t(stop - feed)));
        // A line whose end is not in the data yet is taken once the file is read further.
        if ((lineEnd == stop || !feed) && m_reader.IsOpen()) {
            readMore();
            continue;
        }
        line = std::string_view(begin, size_t(lineEnd - begin));
        m_cursor = feed && feed < stop ? size_t(feed - m_data) + 1 : m_size;
        ++m_lineNumber;
        return true;
    }
}

void TextArchive::readMore()
{
    const size_t kept = m_size - m_cursor;
    if (kept == m_windowCapacity) {
        // A line longer than the window: the window doubles.
        const size_t capacity = m_windowCapacity * 2;
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(grown.get(), m_window.get() + m_cursor, kept);
        m_window = std::move(grown);
        m_windowCapacity = capacity;
    } else if (kept > 0 && m_cursor > 0) {
        std::memmove(m_window.get(), m_window.get() + m_cursor, kept);
    }
    m_data = m_window.get();
    m_dataOffset += m_cursor;
    m_cursor = 0;
    m_size = kept;
    std::string error;
    const int64_t count = m_reader.Read(m_window.get() + kept, m_windowCapacity - kept, &error);
    if (count < 0)
        throw FileException(FileException::Generic, m_fileName.string(), error);
    if (count == 0)
        m_reader.Close();
    m_size += size_t(count);
}

bool TextArchive::ReadLine(std::string& line)
{
    std::string_view taken;
    const bool read = takeLine(taken);
    line.assign(taken);
    return read;
}

bool TextArchive::ReadLine(char* buffer, size_t size)
{
    std::string_view line;
    if (!takeLine(line))
        return false;
    copyBounded(line, buffer, size);
    return true;
}

const std::string& TextArchive::GetLine() const
{
    m_lineCopy.assign(m_line);
    return m_lineCopy;
}

bool TextArchive::NextLine()
{
    resetLine();
    if (!takeLine(m_line)) {
        m_line = {};
        m_atEnd = true;
        return false;
    }
    return SetCurrentProgressPos(int64_t(GetPosition()));
}

void TextArchive::splitLine()
{
    m_parsed = true;
    const char* const begin = m_line.data();
    const char* const end = begin + m_line.size();
    const char* p = begin;
    // The indentation is blanks, four per level, then possibly tabs.
    p = FindFirstNot<' '>(p, end);
    while (p < end && isBlankOrTab(*p))
        ++p;
    if (p == end)
        return;
    if (*p == '[') {
        m_section = size_t(p - begin);
        return;
    }
    const char* keyEnd = findKeyEnd(p, end);
    if (keyEnd == p)
        return;  // "=value" has no key: a malformed line
    const char* q = keyEnd;
    while (q < end && isBlankOrTab(*q))
        ++q;
    if (q == end || *q != '=')
        return;
    ++q;
    while (q < end && *q == '\t')
        ++q;
    m_keyStart = size_t(p - begin);
    m_keyEnd = size_t(keyEnd - begin);
    m_value = size_t(q - begin);
}

bool TextArchive::IsSectionLine()
{
    split();
    return m_section != std::string::npos;
}

uint32_t TextArchive::GetSectionDepth()
{
    if (!IsSectionLine())
        return 0;
    uint32_t depth = 0;
    for (size_t i = m_section; i < m_line.size() && m_line[i] == '['; ++i)
        ++depth;
    return depth;
}

std::string_view TextArchive::GetSectionKeyword()
{
    if (!IsSectionLine())
        return {};
    size_t start = m_section;
    while (start < m_line.size() && m_line[start] == '[')
        ++start;
    const size_t close = m_line.find(']', start);
    return m_line.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start);
}

bool TextArchive::IsDeeperSection()
{
    return IsSectionLine() && GetSectionDepth() > m_level;
}

bool TextArchive::IsBlankLine()
{
    split();
    return m_section == std::string::npos && m_keyStart == std::string::npos && m_line.empty();
}

bool TextArchive::HasKey()
{
    split();
    return m_keyStart != std::string::npos;
}

std::string_view TextArchive::GetKey()
{
    if (!HasKey())
        return {};
    return m_line.substr(m_keyStart, m_keyEnd - m_keyStart);
}

bool TextArchive::GetKey(char* buffer, size_t size)
{
    if (!HasKey() || size == 0 || !buffer)
        return false;
    const std::string_view key = GetKey();
    if (key.size() > size - 1)
        return false;
    return copyBounded(key, buffer, size);
}

bool TextArchive::isIndexSuffix(std::string_view rest, int32_t index)
{
    if (rest.empty())
        return index <= 0;
    if (index < 0 || rest.size() < 2 || rest[0] != '_')
        return false;
    // "_index" exactly as the writer forms it: decimal digits without leading zeros.
    char digits[16];
    const auto formed = std::to_chars(digits, digits + sizeof digits, index);
    return rest.substr(1) == std::string_view(digits, size_t(formed.ptr - digits));
}

bool TextArchive::IsKey(std::string_view name, int32_t index)
{
    if (!HasKey())
        return false;
    const std::string_view key = GetKey();
    return key.starts_with(name) && isIndexSuffix(key.substr(name.size()), index);
}

bool TextArchive::isKeyAfterFirst(const char* name, int32_t index) const
{
    const std::string_view key = m_line.substr(m_keyStart, m_keyEnd - m_keyStart);
    size_t n = 1;
    while (n < key.size() && name[n] != '\0' && name[n] == key[n])
        ++n;
    return name[n] == '\0' && isIndexSuffix(key.substr(n), index);
}

bool TextArchive::KeyStartsWith(std::string_view text)
{
    return HasKey() && GetKey().starts_with(text);
}

bool TextArchive::KeyEndsWith(std::string_view text)
{
    return HasKey() && GetKey().ends_with(text);
}

bool TextArchive::HasValue()
{
    split();
    return m_value != std::string::npos;
}

bool TextArchive::ReadInt(int32_t& value)
{
    if (!HasValue())
        return false;
    value = ParseLong32(this->value());
    return true;
}

bool TextArchive::ReadLong(int32_t& value)
{
    return ReadInt(value);
}

bool TextArchive::ReadULong(uint32_t& value)
{
    if (!HasValue())
        return false;
    const std::optional<uint32_t> parsed = ParseULong32(this->value());
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

bool TextArchive::ReadDouble(double& value)
{
    if (!HasValue())
        return false;
    value = ParseDouble(this->value()).value_or(0.0);
    return true;
}

bool TextArchive::ReadBool(uint32_t& value)
{
    if (!HasValue())
        return false;
    const std::string_view text = this->value();
    const int32_t number = ParseLong32(text);
    if (number != 0)
        value = (number >= 1 && number <= 65535) ? uint32_t(number) : 0;
    else
        value = EqualsNoCase(text, "TRUE") ? 1 : 0;
    return true;
}

bool TextArchive::ReadValue(char* buffer, size_t size)
{
    if (!HasValue())
        return false;
    return copyBounded(value(), buffer, size);
}

bool TextArchive::ReadString(std::string& text)
{
    if (!HasValue())
        return false;
    text.assign(value());
    return true;
}

bool TextArchive::ReadString(std::string_view& text)
{
    if (!HasValue())
        return false;
    text = value();
    return true;
}

bool TextArchive::ReadWideString(std::u16string& text)
{
    if (!HasValue())
        return false;
    text.clear();
    // Groups of "%04X " one after the other. A group of four hexadecimal digits is taken
    // as it stands; anything else goes to the C library's "%4X" on a terminated copy of
    // the rest, whose rules (white space, sign, "0x") then decide. The copy ends at the
    // line's end, so a short last group stops the scan there instead of stepping past it.
    const std::string_view groups = value();
    text.reserve(groups.size() / 5 + 1);
    size_t position = 0;
    while (position < groups.size()) {
        unsigned unit = 0;
        int digits = 0;
        while (digits < 4 && position + size_t(digits) < groups.size()) {
            const int digit = HexDigitValue(groups[position + size_t(digits)]);
            if (digit < 0)
                break;
            unit = unit * 16 + unsigned(digit);
            ++digits;
        }
        if (digits < 4) {
            const std::string rest(groups.substr(position));
            unit = 0;
            if (ScanC(rest.c_str(), "%4X", &unit) != 1)
                break;
        }
        text.push_back(char16_t(unit));
        position += 5;
    }
    return true;
}

void TextArchive::SkipSection()
{
    while (NextLine()) {
        if (IsSectionLine() && GetSectionDepth() <= m_level + 1)
            break;
    }
}

} // namespace td
