#pragma once
// The catalogue bar of the catalogue control: it edits an item's icon in the paint editor's
// icon editor.

#include "CCatManager.h"

namespace td::catalogue {

class CCatPntManager : public CCatManager {
    Q_OBJECT
public:
    using CCatManager::CCatManager;

    bool CanEditIcon() override { return true; }
    // Runs the icon editor on the item's icon at size by size pixels; true when the item
    // took the edited icon.
    bool EditIcon(CCatalogue& catalogue, int index, int size) override;
};

} // namespace td::catalogue
