#include "ui/sheets/DiaGrClockDigital.h"

#include <QCheckBox>

namespace td {

DiaGrClockDigital::DiaGrClockDigital(DGrClockDigital& object) : DisplayObjectSheet(kTitle, object)
{
    AddPages(new DiaGrClockDigitalGeneral(kGeneralPageCaption), {.font = true, .access = true});
}

void DiaGrClockDigital::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    if (!access || page != access || !access->HasControls())
        return;
    const bool shows = GeneralPage()->ShowsDateOrTime();
    if (!shows) {
        access->check = 0;
        access->EnableBox()->setChecked(false);
    }
    access->EnableBox()->setEnabled(Copy().man.IsSupported() && shows);
}

} // namespace td
