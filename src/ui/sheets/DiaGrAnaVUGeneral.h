#pragma once
// The "General" page of the VU meter: the signal, its range and scaling with the offset/gain
// calculator, the scale, the border style and the colours.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaVU;

class DiaGrAnaVUGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kNeedleColorId = 576;

    DiaGrAnaVUGeneral(uint32_t captionId, DGrAnaVU& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

} // namespace td
