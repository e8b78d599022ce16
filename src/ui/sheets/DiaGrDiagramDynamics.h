#pragma once
// The "Access" page of the X-Y diagram, where the operator moves a cursor along a curve and
// changes its points on the terminal: the signals of the current graph and the current
// cursor (through the sheet's address groups), the edit steps and the operator input of
// each curve. The check on OK stores and checks both signals, also when the page was never
// shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

namespace td {

class DGrDiagram;
class IOAddressEntry;

class DiaGrDiagramDynamics : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kCurrentCurveIds{960, 963, 964, 0, 0, 965};
    static constexpr SignalGroupIds kCurrentCursorIds{961, 966, 967, 0, 0, 968};
    static constexpr int32_t kXEditStepId = 558;
    static constexpr int32_t kXEditStepLabelId = 552;
    static constexpr int32_t kYEditStepId = 560;
    static constexpr int32_t kYEditStepLabelId = 559;
    static constexpr int32_t kEnableInput1Id = 336;
    static constexpr int32_t kEnableInput2Id = 399;

    DiaGrDiagramDynamics(uint32_t captionId, IOAddressEntry& currentCurve, IOAddressEntry& currentCursor);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrDiagram* object() const;

    IOAddressEntry& m_curveEntry;
    IOAddressEntry& m_cursorEntry;
    SignalGroupControls m_curve;
    SignalGroupControls m_cursor;
};

} // namespace td
