#include "core/TextArchive.h"

#include "core/Progress.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/LargePages.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace td {

namespace {

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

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
        std::optional<std::string> data = ReadWholeFile(fileName, &error);
        if (!data)
            throwOpenFailure(fileName, causeOfReadFailure(fileName), error);
        m_fileName = fileName;
        openRead(std::move(*data));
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
    m_fileName = fileName;
    m_out.clear();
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
    m_out.clear();
    m_level = 0;
    m_mode = Mode::WriteMemory;
}

void TextArchive::openRead(std::string data)
{
    m_buffer = std::move(data);
    m_cursor = 0;
    m_level = 0;
    m_atEnd = false;
    m_line.clear();
    resetLine();
}

void TextArchive::Close()
{
    if (m_mode == Mode::WriteFile) {
        m_mode = Mode::Closed;
        std::string text = std::move(m_out);
        m_out.clear();
        std::string error;
        if (!WriteFileAtomically(m_fileName, text, &error))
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
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_cursor = 0;
        m_mode = Mode::Closed;
    } else if (m_mode == Mode::WriteFile) {
        m_out.clear();
        m_mode = Mode::Closed;
    }
}

// ---- writing ---------------------------------------------------------------------

void TextArchive::reserveOut(size_t more)
{
    if (m_out.size() + more <= m_out.capacity())
        return;
    // The text grows by doubling into a fresh buffer that asks for large pages before
    // the old text is copied in: a project text runs to tens of megabytes.
    constexpr size_t kFirstCapacity = 65536;
    std::string grown;
    grown.reserve(std::max({m_out.capacity() * 2, m_out.size() + more, kFirstCapacity}));
    AdviseLargePages(grown.data(), grown.capacity());
    grown.append(m_out);
    m_out.swap(grown);
}

void TextArchive::appendIndent(uint32_t count)
{
    m_out.append(size_t(count) * 4, ' ');
}

bool TextArchive::WriteLine(std::string_view text)
{
    reserveOut(text.size() + 1);
    m_out.append(text);
    m_out.push_back('\n');
    return true;
}

bool TextArchive::WriteIndented(uint32_t count, std::string_view text)
{
    reserveOut(size_t(count) * 4 + text.size() + 1);
    appendIndent(count);
    return WriteLine(text);
}

bool TextArchive::WriteSection(std::string_view keyword)
{
    reserveOut(size_t(m_level) * 6 + keyword.size() + 3);
    appendIndent(m_level);
    m_out.append(size_t(m_level) + 1, '[');
    m_out.append(keyword);
    m_out.append(size_t(m_level) + 1, ']');
    m_out.push_back('\n');
    return true;
}

bool TextArchive::WritePair(std::string_view name, std::string_view value, int32_t index)
{
    reserveOut(size_t(m_level) * 4 + name.size() + value.size() + 14);
    appendIndent(m_level);
    m_out.append(name);
    if (index >= 0) {
        m_out.push_back('_');
        m_out.append(std::to_string(index));
    }
    m_out.push_back('=');
    m_out.append(value);
    m_out.push_back('\n');
    return true;
}

bool TextArchive::WriteInt(std::string_view name, int32_t value, int32_t index)
{
    return WritePair(name, std::to_string(value), index);
}

bool TextArchive::WriteLong(std::string_view name, int32_t value, int32_t index)
{
    return WritePair(name, std::to_string(value), index);
}

bool TextArchive::WriteUInt(std::string_view name, uint32_t value, int32_t index)
{
    return WritePair(name, std::to_string(value), index);
}

bool TextArchive::WriteULong(std::string_view name, uint32_t value, int32_t index)
{
    return WritePair(name, std::to_string(value), index);
}

bool TextArchive::WriteDouble(std::string_view name, double value, int32_t index)
{
    return WritePair(name, FormatC("%G", value), index);
}

bool TextArchive::WriteString(std::string_view name, std::string_view text, int32_t index)
{
    return WritePair(name, text, index);
}

bool TextArchive::WriteWideString(std::string_view name, std::u16string_view text, int32_t index)
{
    std::string value;
    value.reserve(text.size() * 5);
    for (char16_t unit : text)
        value += FormatC("%04X ", unsigned(unit));
    return WritePair(name, value, index);
}

bool TextArchive::WriteBlankLine()
{
    reserveOut(1);
    m_out.push_back('\n');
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

bool TextArchive::ReadLine(std::string& line)
{
    line.clear();
    if (m_cursor >= m_buffer.size())
        return false;
    // The line ends at the first line feed or carriage return, whichever comes first.
    const char* const begin = m_buffer.data() + m_cursor;
    const char* const stop = m_buffer.data() + m_buffer.size();
    const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', size_t(stop - begin)));
    const char* const lineEnd = feed ? feed : stop;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(lineEnd - begin)));
    const size_t end = cr ? size_t(cr - m_buffer.data())
                          : feed ? size_t(feed - m_buffer.data()) : std::string::npos;
    if (end == std::string::npos) {
        line.assign(m_buffer, m_cursor, std::string::npos);
        m_cursor = m_buffer.size();
        return true;
    }
    line.assign(m_buffer, m_cursor, end - m_cursor);
    if (m_buffer[end] == '\n') {
        m_cursor = end + 1;
    } else {
        // A carriage return ends the line; everything up to the next line feed is
        // skipped (so CR LF is one line end).
        m_cursor = feed ? size_t(feed - m_buffer.data()) + 1 : m_buffer.size();
    }
    return true;
}

bool TextArchive::ReadLine(char* buffer, size_t size)
{
    std::string line;
    if (!ReadLine(line))
        return false;
    copyBounded(line, buffer, size);
    return true;
}

bool TextArchive::NextLine()
{
    resetLine();
    if (!ReadLine(m_line)) {
        m_atEnd = true;
        return false;
    }
    return ProgressSetPosition(int64_t(m_cursor));
}

void TextArchive::split()
{
    if (m_parsed)
        return;
    m_parsed = true;
    const std::string& s = m_line;
    size_t i = 0;
    while (i < s.size() && isBlankOrTab(s[i]))
        ++i;
    if (i >= s.size())
        return;
    if (s[i] == '[') {
        m_section = i;
        return;
    }
    size_t keyEnd = i;
    while (keyEnd < s.size() && !isBlankOrTab(s[keyEnd]) && s[keyEnd] != '=')
        ++keyEnd;
    if (keyEnd == i)
        return;  // "=value" has no key: a malformed line
    size_t j = keyEnd;
    while (j < s.size() && isBlankOrTab(s[j]))
        ++j;
    if (j >= s.size() || s[j] != '=')
        return;
    ++j;
    while (j < s.size() && s[j] == '\t')
        ++j;
    m_keyStart = i;
    m_keyEnd = keyEnd;
    m_value = j;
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

std::string TextArchive::GetSectionKeyword()
{
    if (!IsSectionLine())
        return {};
    size_t start = m_section;
    while (start < m_line.size() && m_line[start] == '[')
        ++start;
    const size_t close = m_line.find(']', start);
    return m_line.substr(start, close == std::string::npos ? std::string::npos : close - start);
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
    return std::string_view(m_line).substr(m_keyStart, m_keyEnd - m_keyStart);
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

bool TextArchive::IsKey(std::string_view name, int32_t index)
{
    if (!HasKey())
        return false;
    const std::string_view key = GetKey();
    if (index < 0)
        return key == name;
    if (index == 0 && key == name)
        return true;
    const std::string suffix = "_" + std::to_string(index);
    return key.size() == name.size() + suffix.size() && key.substr(0, name.size()) == name &&
           key.substr(name.size()) == suffix;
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
    value = ParseLong32(std::string_view(m_line).substr(m_value));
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
    const std::optional<uint32_t> parsed = ParseULong32(std::string_view(m_line).substr(m_value));
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

bool TextArchive::ReadDouble(double& value)
{
    if (!HasValue())
        return false;
    value = ParseDouble(std::string_view(m_line).substr(m_value)).value_or(0.0);
    return true;
}

bool TextArchive::ReadBool(uint32_t& value)
{
    if (!HasValue())
        return false;
    const std::string_view text = std::string_view(m_line).substr(m_value);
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
    return copyBounded(std::string_view(m_line).substr(m_value), buffer, size);
}

bool TextArchive::ReadString(std::string& text)
{
    if (!HasValue())
        return false;
    text.assign(m_line, m_value, std::string::npos);
    return true;
}

bool TextArchive::ReadWideString(std::u16string& text)
{
    if (!HasValue())
        return false;
    text.clear();
    // Groups of "%04X " one after the other. The value is terminated within the line, so
    // a short last group stops the scan at the line's end instead of stepping past it.
    const std::string value = m_line.substr(m_value);
    size_t position = 0;
    while (position < value.size()) {
        unsigned unit = 0;
        if (ScanC(value.c_str() + position, "%4X", &unit) != 1)
            break;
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
