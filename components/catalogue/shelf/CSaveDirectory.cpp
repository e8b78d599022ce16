/*
 * Records the current directory on construction and restores it on destruction.
 */
#include "CSaveDirectory.h"

#include <QDir>

namespace td::catalogue {

CSaveDirectory::CSaveDirectory() : m_directory(QDir::currentPath()) {}

CSaveDirectory::~CSaveDirectory() { QDir::setCurrent(m_directory); }

} // namespace td::catalogue
