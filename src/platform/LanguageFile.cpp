/*
 * Parses language files into memory and answers lookups from the result. Load first rejects what
 * cannot be a language file, then goes through the lines once, with the current section deciding
 * where an entry is stored. Unusable lines only set a flag, but a file without a valid FileVersion
 * is refused. VersionText and Text then read the stored entries without touching the file again.
 */
#include "platform/LanguageFile.h"

#include "platform/Numbers.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace td {

namespace {

constexpr char kVersionSection[] = "[Version]";
constexpr char kStringsSection[] = "[Strings]";
constexpr char kFileVersionKey[] = "FileVersion";
// A language file is a short text; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;
constexpr char kElfMagic[] = "\x7f" "ELF";

// Both characters of an escape are consumed together, so a doubled backslash followed by "n" gives
// a backslash and the letter, not a line break. A backslash before another character, or at the
// end, stays as it is.
std::string unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "a.b.c.d" (up to four numbers) as the two numbers of a version record.
bool parseVersion(const std::string& text, uint32_t& high, uint32_t& low)
{
    uint32_t parts[4] = {0, 0, 0, 0};
    std::istringstream stream(text);
    std::string part;
    int count = 0;
    while (std::getline(stream, part, '.')) {
        const auto value = ParseUInt32Strict(part);
        // The count is tested before parts is written, so a fifth number is refused instead of
        // overrunning the array. Each number must fit the 16 bits it gets below.
        if (count == 4 || !value || *value > 0xffff)
            return false;
        parts[count++] = *value;
    }
    if (count == 0)
        return false;
    high = parts[0] << 16 | parts[1];
    low = parts[2] << 16 | parts[3];
    return true;
}

} // namespace

bool LanguageFile::IsBinary(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    in.read(head, sizeof head);
    // A file shorter than four bytes fails the gcount test and is not a binary.
    return in.gcount() == sizeof head && std::memcmp(head, kElfMagic, sizeof head) == 0;
}

std::unique_ptr<LanguageFile> LanguageFile::Load(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes || !std::filesystem::is_regular_file(path, error) || IsBinary(path))
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    auto file = std::unique_ptr<LanguageFile>(new LanguageFile);
    enum class Section { None, Version, Strings } section = Section::None;
    bool hasVersion = false;
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the line feed, so the carriage return of a CRLF file is dropped
        // here; otherwise section names would not match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line == kVersionSection) {
            section = Section::Version;
            continue;
        }
        if (line == kStringsSection) {
            section = Section::Strings;
            continue;
        }
        // Only the first "=" separates, so "7=a=b" stores "a=b" under 7.
        const size_t equals = line.find('=');
        if (equals == std::string::npos || section == Section::None) {
            file->m_badLines = true;
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = unescape(line.substr(equals + 1));
        if (section == Section::Version) {
            if (key == kFileVersionKey)
                hasVersion = parseVersion(value, file->m_high, file->m_low);
            file->m_versionTexts.emplace_back(key, value);
        } else if (const auto id = ParseUInt32Strict(key)) {
            // When a number appears twice, the later text replaces the earlier one.
            file->m_texts[*id] = value;
        } else {
            file->m_badLines = true;
        }
    }
    if (!hasVersion)
        return nullptr;
    return file;
}

std::optional<std::string> LanguageFile::VersionText(const std::string& key) const
{
    for (const auto& [name, text] : m_versionTexts) {
        if (name == key)
            return text;
    }
    return std::nullopt;
}

std::optional<std::string> LanguageFile::Text(uint32_t id) const
{
    const auto it = m_texts.find(id);
    if (it == m_texts.end())
        return std::nullopt;
    return it->second;
}

} // namespace td
