/*
 * Builds the analog fill's sheet with an empty item table and a single page.
 */
#include "ui/sheets/DiaGrAnaFill.h"

#include "ui/sheets/DiaGrAnaFillGeneral.h"

namespace td {

DiaGrAnaFill::DiaGrAnaFill(DGrAnaFill& object) : AnalogObjectSheet(kTitle, object, {}, false)
{
    AddGeneralPage(new DiaGrAnaFillGeneral(kGeneralPageCaption, Copy()));
}

} // namespace td
