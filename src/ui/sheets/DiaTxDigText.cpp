/*
 * Gives the general page the sheet's Binder() as its signal entry, and disables the access page's
 * enable box on activation for an object in an alarm text.
 */
#include "ui/sheets/DiaTxDigText.h"

#include <QCheckBox>

namespace td {

DiaTxDigText::DiaTxDigText(DTxDigText& object) : DisplayObjectSheet(kTitle, object, TextSharing::Always)
{
    AddPages(new DiaTxDigTextGeneral(kGeneralPageCaption, Binder()), {.access = true});
}

void DiaTxDigText::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    if (page == access && access->HasControls() && StandsInAlarmText(Copy()))
        access->EnableBox()->setEnabled(false);
}

} // namespace td
