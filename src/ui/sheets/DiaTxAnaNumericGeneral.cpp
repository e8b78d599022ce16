/*
 * Passes the copy's signal to the base page and leaves the layout to AddNumericControls, giving it
 * the zero-fill id.
 */
#include "ui/sheets/DiaTxAnaNumericGeneral.h"

#include "objects/text/DTxAnaNumeric.h"

namespace td {

DiaTxAnaNumericGeneral::DiaTxAnaNumericGeneral(uint32_t captionId, DTxAnaNumeric& copy)
    : AnalogGeneralPage(captionId, copy.io)
{
}

void DiaTxAnaNumericGeneral::BuildControls(QVBoxLayout& layout)
{
    AddNumericControls(layout, kZeroFillId);
}

} // namespace td
