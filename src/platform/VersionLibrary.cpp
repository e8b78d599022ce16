/*
 * Reads the version record of a file and turns version numbers into text. Both lookups go through
 * readRecord, which takes a binary's record from its ELF section and a language file's from
 * td::LanguageFile, and gives the same ParsedRecord for either. Nothing is kept between calls, so
 * each lookup opens and parses the file again. The two formatting functions work on the packed
 * numbers alone, two 16-bit parts in each.
 */
#include "platform/VersionLibrary.h"

#include "platform/LanguageFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace {

// A record larger than this is not one of ours.
constexpr std::uint64_t kMaxRecordBytes = 1 << 20;

// The texts stay in the order they were read, and a repeated key is kept; jq_GetVerStr takes the
// first match.
struct ParsedRecord {
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    std::vector<std::pair<std::string, std::string>> texts;
};

// Reads just the pieces it needs by offset. Section must set the class and byte order from the
// header before Number or SectionBytes is used, since both depend on them.
class ElfFile {
public:
    explicit ElfFile(const std::string& path) : m_stream(path, std::ios::binary)
    {
        m_stream.seekg(0, std::ios::end);
        m_size = m_stream ? static_cast<std::uint64_t>(m_stream.tellg()) : 0;
    }

    // The bytes of the named section, when the file is an ELF file that has it.
    std::optional<std::vector<unsigned char>> Section(const char* wanted)
    {
        std::vector<unsigned char> header;
        // A 32-bit header has only 52 bytes, so a file too short for 64 may still be a valid one.
        if (!Read(0, 64, header) && !Read(0, 52, header))
            return std::nullopt;
        if (std::memcmp(header.data(), "\x7f" "ELF", 4) != 0)
            return std::nullopt;
        m_is64 = header[4] == 2;
        m_bigEndian = header[5] == 2;
        // A 64-bit header is 64 bytes long: a shorter file has none, whatever its class byte.
        if ((header[4] != 1 && header[4] != 2) || (header[5] != 1 && header[5] != 2) ||
            header.size() < (m_is64 ? 64u : 52u))
            return std::nullopt;
        const std::uint64_t sectionTable = m_is64 ? Number(header, 0x28, 8) : Number(header, 0x20, 4);
        const std::uint64_t entrySize = Number(header, m_is64 ? 0x3a : 0x2e, 2);
        const std::uint64_t count = Number(header, m_is64 ? 0x3c : 0x30, 2);
        const std::uint64_t namesIndex = Number(header, m_is64 ? 0x3e : 0x32, 2);
        // The entry size must cover a whole section header, because Number indexes the entry
        // without a check of its own. The index test also turns away a table of 0 sections.
        if (entrySize < (m_is64 ? 64u : 40u) || namesIndex >= count)
            return std::nullopt;
        std::vector<unsigned char> names;
        if (!SectionBytes(sectionTable + namesIndex * entrySize, names, kMaxRecordBytes * 16))
            return std::nullopt;
        const std::size_t wantedLength = std::strlen(wanted);
        for (std::uint64_t i = 0; i < count; ++i) {
            std::vector<unsigned char> entry;
            if (!Read(sectionTable + i * entrySize, entrySize, entry))
                return std::nullopt;
            const std::uint64_t nameOffset = Number(entry, 0, 4);
            // The bounds test comes first because the offset is read from the file. The extra byte
            // compares the terminating zero too, so a longer name that merely begins with the
            // wanted one does not match.
            if (nameOffset + wantedLength + 1 > names.size() ||
                std::memcmp(names.data() + nameOffset, wanted, wantedLength + 1) != 0)
                continue;
            std::vector<unsigned char> bytes;
            // The first section of that name decides: if its bytes cannot be had, the search does
            // not go on to a later one.
            if (!SectionBytes(sectionTable + i * entrySize, bytes, kMaxRecordBytes))
                return std::nullopt;
            return bytes;
        }
        return std::nullopt;
    }

private:
    bool Read(std::uint64_t offset, std::uint64_t size, std::vector<unsigned char>& bytes)
    {
        // Written as a subtraction because offset + size could wrap around for values taken from
        // the file. A file that did not open has size 0, so a read of any bytes fails here.
        if (offset > m_size || size > m_size - offset)
            return false;
        bytes.resize(size);
        // An earlier short read leaves the stream in a failed state, in which seekg and read would
        // do nothing.
        m_stream.clear();
        m_stream.seekg(static_cast<std::streamoff>(offset));
        m_stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        return static_cast<std::uint64_t>(m_stream.gcount()) == size;
    }

    std::uint64_t Number(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t width) const
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // The most significant byte is taken first in either order: the little-endian bytes 34
            // 12 give 0x12, then 0x1234.
            const unsigned char byte = bytes[m_bigEndian ? offset + i : offset + width - 1 - i];
            value = value << 8 | byte;
        }
        return value;
    }

    // The contents of the section whose header starts at headerOffset.
    bool SectionBytes(std::uint64_t headerOffset, std::vector<unsigned char>& bytes, std::uint64_t limit)
    {
        std::vector<unsigned char> entry;
        if (!Read(headerOffset, m_is64 ? 64 : 40, entry))
            return false;
        // A section of this type takes up no space in the file, so there are no bytes to read at
        // its offset.
        constexpr std::uint64_t kNoBits = 8;
        if (Number(entry, 4, 4) == kNoBits)
            return false;
        const std::uint64_t offset = m_is64 ? Number(entry, 0x18, 8) : Number(entry, 0x10, 4);
        const std::uint64_t size = m_is64 ? Number(entry, 0x20, 8) : Number(entry, 0x14, 4);
        return size <= limit && Read(offset, size, bytes);
    }

    std::ifstream m_stream;
    std::uint64_t m_size = 0;
    bool m_is64 = false;
    bool m_bigEndian = false;
};

// The record's numbers are little-endian whatever the byte order of the ELF file, so Number is not
// used for them.
std::uint32_t littleEndian32(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// A language file carries its version record as text.
std::optional<ParsedRecord> readLanguageFileRecord(const std::string& path)
{
    const auto file = td::LanguageFile::Load(path);
    if (!file)
        return std::nullopt;
    ParsedRecord record;
    record.high = file->VersionHigh();
    record.low = file->VersionLow();
    for (const char* key : {"CompanyName", "FileDescription", "FileVersion", "InternalName", "OriginalFileName",
                            "LegalCopyright", "ProductName", "ProductVersion", "DistrCompany"}) {
        if (const auto text = file->VersionText(key))
            record.texts.emplace_back(key, *text);
    }
    return record;
}

std::optional<ParsedRecord> readRecord(const std::string& path)
{
    // The language files' rule tells a binary from a language file (LanguageFile.h).
    if (!td::LanguageFile::IsBinary(path))
        return readLanguageFileRecord(path);
    ElfFile file(path);
    const auto bytes = file.Section(td::kVersionSectionName);
    // The 8 bytes of magic and two 4-byte numbers make 16: high is at 8, low at 12, and the texts
    // start at 16.
    const std::size_t head = td::kVersionRecordMagic.size() + 8;
    if (!bytes || bytes->size() < head ||
        std::memcmp(bytes->data(), td::kVersionRecordMagic.data(), td::kVersionRecordMagic.size()) != 0)
        return std::nullopt;
    ParsedRecord record;
    record.high = littleEndian32(bytes->data() + 8);
    record.low = littleEndian32(bytes->data() + 12);
    // Pairs of zero-terminated texts up to an empty key; a text cut off by the end of the
    // section ends the list.
    const char* text = reinterpret_cast<const char*>(bytes->data());
    std::size_t at = head;
    // Moves at past the zero it found; with no zero left, out and at stay unchanged. The caller
    // checks that at is inside the section first.
    auto nextText = [&](std::string& out) {
        const void* end = std::memchr(text + at, 0, bytes->size() - at);
        if (end == nullptr)
            return false;
        out.assign(text + at, static_cast<const char*>(end));
        at = static_cast<std::size_t>(static_cast<const char*>(end) - text) + 1;
        return true;
    };
    std::string key, value;
    // A pair is stored only once its value is complete, so a key without one is dropped. With "A",
    // "1" and an empty key, at goes from 16 to 18 to 20, and the empty key then ends the loop.
    while (at < bytes->size() && nextText(key) && !key.empty() && at < bytes->size() && nextText(value))
        record.texts.emplace_back(key, value);
    return record;
}

} // namespace

bool jq_ChkVersion(const std::string& path, std::uint32_t& high, std::uint32_t& low)
{
    high = 0;
    low = 0;
    const auto record = readRecord(path);
    if (!record)
        return false;
    high = record->high;
    low = record->low;
    return true;
}

bool jq_GetVerStr(const std::string& path, const std::string& key, std::string& value)
{
    value.clear();
    const auto record = readRecord(path);
    if (!record)
        return false;
    // Keys must match exactly, including case.
    for (const auto& [name, text] : record->texts) {
        if (name == key) {
            value = text;
            return true;
        }
    }
    return false;
}

std::string jq_FmtVersion(std::uint32_t high, std::uint32_t low, bool twoDigitMinor, bool shortForm)
{
    // High 0x00030005 and low 0x00060001 give 3, 5, 6 and 1.
    const unsigned parts[4] = {high >> 16, high & 0xffffu, low >> 16, low & 0xffffu};
    std::size_t shown = 4;
    while (shortForm && shown > 2 && parts[shown - 1] == 0)
        --shown;
    std::string text = std::to_string(parts[0]) + ".";
    const std::string minor = std::to_string(parts[1]);
    if (twoDigitMinor && minor.size() < 2)
        text += "0";
    text += minor;
    for (std::size_t i = 2; i < shown; ++i)
        text += "." + std::to_string(parts[i]);
    return text;
}

namespace td {

std::string FormatDriverVersion(std::uint32_t high, std::uint32_t low)
{
    char text[64];
    // High 0x00030005 with low 0x00060000 gives "3.05.06 Beta". The casts make a major or minor of
    // 0xffff show as -1, while the build stays unsigned.
    std::snprintf(text, sizeof text, "%d.%02d.%02d %s", static_cast<int16_t>(high >> 16),
                  static_cast<int16_t>(high & 0xffff), static_cast<int>(low >> 16), (low & 0xffff) == 0 ? "Beta" : "");
    return text;
}

} // namespace td
