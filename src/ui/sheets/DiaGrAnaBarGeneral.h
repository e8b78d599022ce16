#pragma once
// The "General" page of the bar graph: the signal, its range and scaling with the offset/gain
// calculator, the scale, the box, the fill pattern, the direction, the indicator marks, the
// border style and the colours. Turning the direction between vertical and horizontal swaps
// the bar's width and height when the page is left.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaBar;

class DiaGrAnaBarGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kBoxId = 396;
    static constexpr int32_t kScaleId = 397;
    static constexpr int32_t kPatternId = 415;
    static constexpr int32_t kDirectionGroupId = 348;
    static constexpr int32_t kIndicatorGroupId = 349;
    static constexpr int32_t kFillColorId = 585;
    static constexpr AnalogRadio kDirections[] = {
        {413, 1, "&Up"}, {414, 2, "&Down"}, {354, 3, "&Right"}, {355, 4, "&Left"}};
    static constexpr AnalogRadio kIndicators[] = {
        {416, 1, "&None"}, {417, 4, "&Low"}, {356, 3, "&High"}, {357, 2, "Lo&w/High"}};

    DiaGrAnaBarGeneral(uint32_t captionId, DGrAnaBar& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
    // The base's set-up, then the pattern list with the copy's pattern selected.
    void OnPageInit() override;

private:
    DGrAnaBar& m_copy;
};

} // namespace td
