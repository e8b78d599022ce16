#pragma once
// A colour scheme file of a test in the colour folder of a terminal's family beside the
// test program, removed when the test ends.

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "project/ColorSchemeFile.h"
#include "terminal/Terminal.h"

#include <filesystem>
#include <string>

namespace td::test {

class SchemeFile {
public:
    // Writes content as the file of the OEM scheme name.
    SchemeFile(Terminal& terminal, const std::string& oemName, const std::string& content)
        : m_path(BuildColorFolderPath(terminal) / (OemToUtf8(oemName) + ".clr"))
    {
        std::filesystem::create_directories(m_path.parent_path());
        WriteFileAtomically(m_path, content);
    }
    ~SchemeFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    SchemeFile(const SchemeFile&) = delete;
    SchemeFile& operator=(const SchemeFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace td::test
