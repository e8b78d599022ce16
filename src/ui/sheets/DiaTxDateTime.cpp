/*
 * On activation of the access page, once it has controls, passes on what the general page's boxes
 * show and whether man is supported.
 */
#include "ui/sheets/DiaTxDateTime.h"

namespace td {

DiaTxDateTime::DiaTxDateTime(DTxDateTime& object) : DisplayObjectSheet(kTitle, object)
{
    AddPages(new DiaTxDateTimeGeneral(kGeneralPageCaption), {.access = true});
}

void DiaTxDateTime::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    if (page != access || !access->HasControls())
        return;
    access->TakeInputOnlyWith(GeneralPage()->ShowsDateOrTime(), Copy().man.IsSupported());
}

} // namespace td
