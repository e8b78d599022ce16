/*
 * Adds the font and dynamics pages to a sheet if the edited copy can use them, and returns the
 * page or null.
 */
#include "ui/sheets/SharedPages.h"

#include "core/DBase.h"
#include "core/FindField.h"
#include "core/fields/RefinementKinds.h"
#include "ui/sheets/DiaDynamics.h"
#include "ui/sheets/DiaFont.h"

namespace td {

DiaFont* AddFontPage(CPropertySheetGeneral& sheet, DBase& copy)
{
    DDataField* font = FindFieldOfKind(copy, FieldKind::FixedFont);
    // The copy may lack a font field or have one that is not supported; either way no page is
    // created.
    if (!font || !font->IsSupported())
        return nullptr;
    auto* page = new DiaFont(kFontPageCaption);
    sheet.AddPage(page);
    return page;
}

DiaDynamics* AddDynamicsPage(CPropertySheetGeneral& sheet, const DBase& copy)
{
    if (!copy.SupportsAnalogProperty() && !copy.SupportsDigitalProperty() && !copy.SupportsEvents())
        return nullptr;
    auto* page = new DiaDynamics(kDynamicsPageCaption);
    sheet.AddPage(page);
    return page;
}

} // namespace td
