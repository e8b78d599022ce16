#pragma once
// "Peripheral configuration": the peripherals tree alone, without OK or Cancel. Enter
// opens the settings of the selected item and keeps the dialog open; Escape during
// a drag only ends the drag, otherwise it closes the dialog. The dialog changes nothing
// itself: the tree and the dialogs it opens do.

#include "ui/dialogs/CDiaGeneral.h"

namespace td {

class CPeripheralsTreeCtrl;

class CDiaSetupPeripherals : public CDiaGeneral {
public:
    explicit CDiaSetupPeripherals(QWidget* parent = nullptr);
    ~CDiaSetupPeripherals() override;

    CPeripheralsTreeCtrl* GetTree() const { return m_tree; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CPeripheralsTreeCtrl* m_tree;
};

} // namespace td
