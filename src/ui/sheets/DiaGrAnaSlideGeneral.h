#pragma once
// The "General" page of the slide: the signal, its range and scaling with the offset/gain
// calculator, the scale, the direction, the border style and the colours. Any change of
// the direction swaps the slide's width and height when the page is left.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaSlide;

class DiaGrAnaSlideGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kDirectionGroupId = 348;
    static constexpr int32_t kButtonColorId = 583;
    static constexpr AnalogRadio kDirections[] = {{413, 1, "&Up"}, {354, 2, "&Right"}};

    DiaGrAnaSlideGeneral(uint32_t captionId, DGrAnaSlide& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

} // namespace td
