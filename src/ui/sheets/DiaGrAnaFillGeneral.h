#pragma once
// The "General" page of the analog fill: the signal group alone, bound through the sheet's
// address entry; the page has no other items.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaFill;

class DiaGrAnaFillGeneral : public AnalogGeneralPage {
public:
    DiaGrAnaFillGeneral(uint32_t captionId, DGrAnaFill& copy);

protected:
    void BuildControls(QVBoxLayout&) override {}
};

} // namespace td
