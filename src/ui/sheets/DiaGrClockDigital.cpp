/*
 * Sets up the digital clock's pages and, when the access page is activated, opens or closes its
 * operator input by what the general page shows at that moment.
 */
#include "ui/sheets/DiaGrClockDigital.h"

namespace td {

DiaGrClockDigital::DiaGrClockDigital(DGrClockDigital& object) : DisplayObjectSheet(kTitle, object)
{
    AddPages(new DiaGrClockDigitalGeneral(kGeneralPageCaption), {.font = true, .access = true});
}

void DiaGrClockDigital::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    // Other pages, and an access page without controls yet, are left alone.
    if (!access || page != access || !access->HasControls())
        return;
    access->TakeInputOnlyWith(GeneralPage()->ShowsDateOrTime(), Copy().man.IsSupported());
}

} // namespace td
