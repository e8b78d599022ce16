#pragma once
// The version record of a binary of this system (the program and every plug-in) and the
// library that reads it. The record sits in an ELF section of its own, so its version can
// be read from the file without loading the binary. The build stamps it (td_stamp_version
// in VersionRecord.cmake).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace td {

inline constexpr char kVersionSectionName[] = ".td_version";
inline constexpr std::array<char, 8> kVersionRecordMagic = {'T', 'D', 'V', 'E', 'R', 'S', '0', '1'};

// Layout: the magic, the high and the low version number (32 bits each, little-endian),
// then the texts as pairs of zero-terminated key and value, ended by an empty key.
template <std::size_t TextBytes>
struct VersionRecord {
    std::array<char, 8> magic;
    std::array<unsigned char, 4> high;
    std::array<unsigned char, 4> low;
    std::array<char, TextBytes> texts;
};

constexpr std::array<unsigned char, 4> VersionRecordNumber(std::uint32_t value)
{
    return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

// texts: "key" "\0" "value" "\0" ... "\0" as one literal (the literal adds the last zero).
template <std::size_t TextBytes>
constexpr VersionRecord<TextBytes> MakeVersionRecord(std::uint32_t high, std::uint32_t low,
                                                     const char (&texts)[TextBytes])
{
    VersionRecord<TextBytes> record{kVersionRecordMagic, VersionRecordNumber(high), VersionRecordNumber(low), {}};
    for (std::size_t i = 0; i < TextBytes; ++i)
        record.texts[i] = texts[i];
    return record;
}

// The four parts of a version packed into the two numbers, as the build stamps them.
constexpr std::uint32_t VersionHigh(unsigned major, unsigned minor)
{
    return (major & 0xffffu) << 16 | (minor & 0xffffu);
}
constexpr std::uint32_t VersionLow(unsigned build, unsigned revision)
{
    return (build & 0xffffu) << 16 | (revision & 0xffffu);
}

} // namespace td

// The file version of the binary or language file (LanguageFile.h) at path as its high
// and low number; which of the two a file is, the language files' rule decides
// (LanguageFile::IsBinary: the ELF magic makes a binary). False, with both numbers 0, for a
// file without a version record (or one that cannot be read).
bool jq_ChkVersion(const std::string& path, std::uint32_t& high, std::uint32_t& low);

// The text of one key of the binary's version record ("CompanyName", "FileDescription",
// "FileVersion", "InternalName", "OriginalFileName", "LegalCopyright", "ProductName",
// "ProductVersion", "DistrCompany", "DriverPlatform", "NRXVersion"). False, with an empty
// value, when the file has no record or the record no such key.
bool jq_GetVerStr(const std::string& path, const std::string& key, std::string& value);

// The version as text: "major.minor.build.revision". twoDigitMinor writes the minor number
// with at least two digits ("3.05.6.1"); shortForm leaves out trailing parts that are 0
// (but keeps major and minor: "1.00").
std::string jq_FmtVersion(std::uint32_t high, std::uint32_t low, bool twoDigitMinor, bool shortForm);

namespace td {

// A driver library's version as the driver lists of the designer and of the driver update
// tool show it: "%d.%02d.%02d %s" of the major and minor number (each a signed 16-bit
// number) and the build, the suffix "Beta" when the last part is 0, else an empty suffix
// (so a released version ends in a blank).
std::string FormatDriverVersion(std::uint32_t high, std::uint32_t low);

} // namespace td
