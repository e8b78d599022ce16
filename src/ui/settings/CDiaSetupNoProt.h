#pragma once
// "No protocol mode": the controller's control register and on signal of the terminal's
// no-protocol mode. The entries edit a copy of the project's settings; both addresses are
// checked through the controller's driver before either is written, and the project's
// fields change only on OK.

#include "setup/DSetupNoProt.h"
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
    DSetupNoProt m_copy;
    IOAddressEntry m_controlEntry;
    IOAddressEntry m_onEntry;
};

} // namespace td
