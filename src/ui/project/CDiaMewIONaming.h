#pragma once
// The NAiS I/O naming of one controller: the NAiS Control 1131 name file whose names the
// controller uses, or none (an empty path) for the project's own name list. The dialog
// does not open while the IO naming module cannot be loaded.

#include "ui/project/CDiaNameFileSource.h"

namespace td {

class CDiaMewIONaming : public CDiaNameFileSource {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 548;

    CDiaMewIONaming(int32_t controller, QWidget* parent = nullptr);

    // Without the module: its message, and Cancel (2) without showing the dialog.
    int exec() override;
    void StoreToProject() override;
};

} // namespace td
