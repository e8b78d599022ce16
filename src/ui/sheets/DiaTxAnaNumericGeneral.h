#pragma once
// The "General" page of the analog numeric in a text: the signal, positions, zero fill,
// decimals and the scaling with the offset/gain calculator. The input range lives on the
// sheet's access page; the calculator reads and writes it there, whether or not that page
// has been shown.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DTxAnaNumeric;

class DiaTxAnaNumericGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kZeroFillId = 21073;

    DiaTxAnaNumericGeneral(uint32_t captionId, DTxAnaNumeric& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

} // namespace td
