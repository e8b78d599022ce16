#pragma once
// A language file: the program's texts in another language, kept beside the program as
// "lang<name>.lng". It is a small text file with a version record of its own (section
// "[Version]", the keys of a binary's version record, "FileVersion" as four numbers) and
// the texts by string number (section "[Strings]", lines "<number>=<text>", "\n" for a line
// break and "\\" for a backslash). Lines starting with ";" are comments.
//
// The language file that is made the resource module (StringTable.h) answers
// LoadResString before the program's own table.
//
// One rule tells a language file from a binary, for the language choice and the version
// library alike (VersionLibrary.h): a file that begins with the ELF magic is a binary,
// whose version is its version record section, and never a language file, whatever text
// follows the magic; any other file is a language file when Load takes it, and its version
// is the one Load read.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td {

class LanguageFile {
public:
    // The file at path; null when it cannot be read, is a binary (IsBinary) or has no
    // version record.
    static std::unique_ptr<LanguageFile> Load(const std::filesystem::path& path);
    // Whether the file begins with the ELF magic: a binary, never a language file.
    static bool IsBinary(const std::filesystem::path& path);

    uint32_t VersionHigh() const { return m_high; }
    uint32_t VersionLow() const { return m_low; }
    // The value of a version record key; empty when the record has none.
    std::optional<std::string> VersionText(const std::string& key) const;
    // The text of a string number; empty when the file does not hold it.
    std::optional<std::string> Text(uint32_t id) const;
    // Whether some lines of the file were neither comments, sections nor entries: the
    // file loads, but it cannot be used as it was meant.
    bool HasBadLines() const { return m_badLines; }

private:
    uint32_t m_high = 0;
    uint32_t m_low = 0;
    std::vector<std::pair<std::string, std::string>> m_versionTexts;
    std::map<uint32_t, std::string> m_texts;
    bool m_badLines = false;
};

} // namespace td
