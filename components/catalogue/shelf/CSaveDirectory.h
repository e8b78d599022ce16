#pragma once
// Keeps the process's current directory for the life of a scope: a file dialog may change
// it, and the catalogue's operations leave it as they found it.

#include <QString>

namespace td::catalogue {

class CSaveDirectory {
public:
    CSaveDirectory();
    ~CSaveDirectory();
    CSaveDirectory(const CSaveDirectory&) = delete;
    CSaveDirectory& operator=(const CSaveDirectory&) = delete;

private:
    QString m_directory;
};

} // namespace td::catalogue
