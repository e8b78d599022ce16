#pragma once
// The catalogue bar of the catalogue control: it keeps the control's collection of open
// catalogue files in step with its buttons, starts its file dialogs in the host's
// libraries folder and has a new catalogue named at once.

#include "CCatPntManager.h"

namespace td::objshelf {

class CJQCatalogue;

class JQCCatManager : public catalogue::CCatPntManager {
    Q_OBJECT
public:
    explicit JQCCatManager(CJQCatalogue& owner) : m_owner(owner) {}

    // A new catalogue is saved under a name the user gives at once; false when that is
    // cancelled or fails (the new catalogue then stays, without file).
    bool New() override;
    bool Open(const QString* name) override;
    bool Close(int index) override;
    // A catalogue saved in another file after its own failed is kept under its new name.
    int Save(int index) override;

    void SetBackColor(uint32_t colour);
    uint32_t GetBackColor() const;
    // Makes the file's icon, as the desktop shows it, the active catalogue's icon.
    bool LoadIconFromFile(const QString& path);
    // Saves every open catalogue with a file that holds changes its file does not; one that
    // cannot be written is left as it is.
    bool SaveOpen();

private:
    CJQCatalogue& m_owner;
};

} // namespace td::objshelf
