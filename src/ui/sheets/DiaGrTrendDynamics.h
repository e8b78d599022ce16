#pragma once
// The trend's own "Dynamics" page, where the terminal takes the ends of the Y axis from two
// registers at run time: the Y minimum and Y maximum register signals, through the sheet's
// address groups. The check on OK stores and checks both, also when the page was never
// shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

namespace td {

class DGrTrend;
class IOAddressEntry;

class DiaGrTrendDynamics : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kYMinIds{367, 362, 365, 0, 1059, 366, true};
    static constexpr SignalGroupIds kYMaxIds{371, 368, 369, 0, 1346, 370, true};

    DiaGrTrendDynamics(uint32_t captionId, IOAddressEntry& yMin, IOAddressEntry& yMax);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrTrend* object() const;

    IOAddressEntry& m_yMinEntry;
    IOAddressEntry& m_yMaxEntry;
    SignalGroupControls m_yMin;
    SignalGroupControls m_yMax;
};

} // namespace td
