#pragma once
// The catalogue bar of the catalogue control. Icon editing in the paint editor is not part
// of it yet: it answers CanEditIcon and EditIcon as the plain bar does.

#include "CCatManager.h"

namespace td::catalogue {

class CCatPntManager : public CCatManager {
    Q_OBJECT
public:
    using CCatManager::CCatManager;
};

} // namespace td::catalogue
