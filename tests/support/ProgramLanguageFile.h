#pragma once
// A language file of the program's version with the given "[Strings]" lines, in use for
// the life of the object: the texts loaded from the string table are its texts where it
// has them. The language in use before comes back at the end.

#include "platform/LanguageFile.h"
#include "platform/StringTable.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace td::test {

class ProgramLanguageFile {
public:
    ProgramLanguageFile(const std::filesystem::path& file, const std::string& strings)
    {
        std::ofstream(file) << "[Version]\nFileVersion=3.1.7.2\n[Strings]\n" << strings;
        m_previous = SetResourceModule(LanguageFile::Load(file));
    }
    ~ProgramLanguageFile() { SetResourceModule(m_previous); }
    ProgramLanguageFile(const ProgramLanguageFile&) = delete;
    ProgramLanguageFile& operator=(const ProgramLanguageFile&) = delete;

private:
    std::shared_ptr<const LanguageFile> m_previous;
};

} // namespace td::test
