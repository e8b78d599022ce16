#pragma once
// The "Dynamics" page of the multisymbol: the signals that move it, through the sheet's two
// move-signal groups. The first is "Move &X signal:" where the model also takes the Y
// signal, else "Mo&ve signal:". The check on OK validates both signals, also when the page
// was never shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

namespace td {

class DGrMultiSymbol;
class IOAddressEntry;

class DiaGrMultiSymbolDynamics : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kMoveIds{341, 342, 343, 0, 1059, 345};
    static constexpr SignalGroupIds kMoveYIds{344, 346, 347, 0, 1351, 349};

    DiaGrMultiSymbolDynamics(uint32_t captionId, IOAddressEntry& move, IOAddressEntry& moveY);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

    const SignalGroupControls& Move() const { return m_move; }
    const SignalGroupControls& MoveY() const { return m_moveY; }

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrMultiSymbol* object() const;

    IOAddressEntry& m_moveEntry;
    IOAddressEntry& m_moveYEntry;
    SignalGroupControls m_move;
    SignalGroupControls m_moveY;
};

} // namespace td
