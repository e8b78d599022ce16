#pragma once
// A temporary folder standing in for the program's folder for the life of a test: the
// library folders (LIB/<family>/...) are made and read there, removed when the test ends.

#include "platform/Files.h"
#include "support/TempDir.h"

namespace td::test {

class ProgramFolder {
public:
    ProgramFolder() { SetProgramDirectory(m_folder.Path()); }
    ~ProgramFolder() { SetProgramDirectory({}); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    TempDir m_folder;
};

} // namespace td::test
