#pragma once
// "Peripheral configuration": the peripherals tree alone, without OK or Cancel. Enter
// opens the settings of the item under the caret and keeps the dialog open; Escape during
// a drag only ends the drag, otherwise it closes the dialog. The dialog changes nothing
// itself: the tree and the dialogs it opens do.

#include "ui/dialogs/CDiaGeneral.h"

#include <memory>

namespace td {

class PeripheralsTree;

class CDiaSetupPeripherals : public CDiaGeneral {
public:
    // The tree comes from the registered factory, which must exist.
    explicit CDiaSetupPeripherals(QWidget* parent = nullptr);
    ~CDiaSetupPeripherals() override;

    PeripheralsTree* GetTree() const { return m_tree; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PeripheralsTree* m_tree;
};

} // namespace td
