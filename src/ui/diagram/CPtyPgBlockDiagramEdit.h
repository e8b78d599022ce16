#pragma once
// The "Edit" page of the Block Manager settings: what deleting and creating in the diagram
// do to the project. The two key-field options are offered only where the terminal has
// function keys and key fields, or a graphic display without touch keys; elsewhere they are
// cleared and disabled, so that OK stores them off.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>

class QCheckBox;

namespace td {

class CPtyPgBlockDiagramEdit : public CPropertyPageGeneral {
public:
    enum ItemId : int32_t { kDelRef = 783, kInsertKeyField = 784, kDelKeyField = 785, kOpenNewBlock = 786 };

    CPtyPgBlockDiagramEdit();

    bool delRef = false;
    bool insertKeyField = false;
    bool delKeyField = false;
    bool openNewBlock = false;

    // Whether the current terminal offers the key-field options.
    static bool KeyFieldOptionsAvailable();

protected:
    void CreateControls() override;
    bool DoDataExchange(bool save) override;

private:
    QCheckBox* m_delRef = nullptr;
    QCheckBox* m_insertKeyField = nullptr;
    QCheckBox* m_delKeyField = nullptr;
    QCheckBox* m_openNewBlock = nullptr;
};

} // namespace td
