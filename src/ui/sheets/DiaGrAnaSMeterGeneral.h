#pragma once
// The "General" page of the speedometer: the signal, its range and scaling with the
// offset/gain calculator, the scale and its angle, the border style, the colours, and the
// coloured bar: "Sho&w bar" enables the indicator choice and the bar's values and colours.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaSMeter;

class DiaGrAnaSMeterGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kAngleId = 234;
    static constexpr int32_t kShowBarId = 1500;
    static constexpr int32_t kIndicatorGroupId = 349;
    static constexpr int32_t kArcGroupId = 350;
    static constexpr int32_t kLowValueId = 230;
    static constexpr int32_t kHighValueId = 231;
    static constexpr int32_t kNeedleColorId = 576;
    static constexpr int32_t kLowColorId = 577;
    static constexpr int32_t kMediumColorId = 578;
    static constexpr int32_t kHighColorId = 579;
    static constexpr AnalogRadio kIndicators[] = {{197, 0, "Needle"}, {548, 1, "Arc"}, {549, 2, "Both"}};
    // The controls "Sho&w bar" enables.
    static constexpr int32_t kBarControlIds[] = {
        kIndicatorGroupId, 197, 548, 549, kArcGroupId, kLowColorId, kMediumColorId, kHighColorId,
        159, kLowValueId, 160, kHighValueId};

    DiaGrAnaSMeterGeneral(uint32_t captionId, DGrAnaSMeter& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
    // The base's set-up, then the bar controls as "Sho&w bar" says.
    void OnPageInit() override;

private:
    void enableBarControls();
};

} // namespace td
