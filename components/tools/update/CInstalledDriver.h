#pragma once
// One installed driver component as the update tool finds it through its category.

#include <string>

namespace td::update {

struct CInstalledDriver {
    std::string m_strPath;     // the component's library
    std::string m_strName;     // its user name
    std::string m_strVersion;  // "major.minor.build", empty when it gives none
};

} // namespace td::update
