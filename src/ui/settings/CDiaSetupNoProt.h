#pragma once
// "No protocol mode": the controller's control register and on signal of the terminal's
// no-protocol mode. Both addresses are checked through the controller's driver before
// either is written; the project's fields change only on OK.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

namespace td {

class CDiaSetupNoProt : public CDiaGeneral {
public:
    explicit CDiaSetupNoProt(QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

private:
    IOAddressEntry m_controlEntry;
    IOAddressEntry m_onEntry;
};

} // namespace td
