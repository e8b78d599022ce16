/*
 * Opens the analog clock's sheet with its general page and gives the copy of a new clock the
 * default size.
 */
#include "ui/sheets/DiaGrClockAnalog.h"

namespace td {

DiaGrClockAnalog::DiaGrClockAnalog(DGrClockAnalog& object) : DisplayObjectSheet(kTitle, object)
{
    AddPages(new DiaGrClockAnalogGeneral(kGeneralPageCaption), {});
}

void DiaGrClockAnalog::giveDefaultSize()
{
    if (!IsNewObject())
        return;
    // Without a converter the copy keeps the size it has.
    if (auto* family = DGrClockAnalog::Converter())
        family->SetDefaultSize(Copy());
}

} // namespace td
