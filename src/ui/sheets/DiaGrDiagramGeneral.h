#pragma once
// The "General" page of the X-Y diagram: the range, scale division and scale ticks of the X
// and Y axes, the border style, the grid and the scale, grid and background colours. The
// sheet binds every control.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/AnalogSheetItems.h"

namespace td {

class DiaGrDiagramGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kXMinId = 226;
    static constexpr int32_t kXMaxId = 227;
    static constexpr int32_t kXScaleDivId = 234;
    static constexpr int32_t kXScaleTicId = 235;
    static constexpr int32_t kYMinId = 545;
    static constexpr int32_t kYMaxId = 546;
    static constexpr int32_t kYScaleDivId = 543;
    static constexpr int32_t kYScaleTicId = 544;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr int32_t kGridId = 588;
    static constexpr int32_t kScaleColorId = 571;
    static constexpr int32_t kGridColorId = 572;
    static constexpr int32_t kBgColorId = 570;
    static constexpr AnalogRadio kBorders[] = {
        {kBorderNoneId, 0, "&None"}, {kBorderRaisedId, 1, "&Raised"}, {kBorderSunkenId, 2, "&Sunken"}};

    explicit DiaGrDiagramGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

protected:
    void CreateControls() override;
    void OnPageInit() override { SetupItemControls(); }
};

} // namespace td
