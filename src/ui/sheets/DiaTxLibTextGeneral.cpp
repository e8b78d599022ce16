/*
 * Supplies what the shared library text page leaves open for the text-block message: its grid, its
 * signal field and the order of its two rows.
 */
#include "ui/sheets/DiaTxLibTextGeneral.h"

#include "objects/text/DTxLibText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QGridLayout>

namespace td {

namespace {

using Page = DiaTxLibTextGeneral;

} // namespace

const std::array<BindingRow<Page, DTxLibText>, 2> DiaTxLibTextGeneral::kRows = {
    [](FieldBinding& record, Page& page, DTxLibText& copy) { page.BindLibraryNo(record, copy.no); },
    [](FieldBinding& record, Page& page, DTxLibText& copy) { page.BindPositions(record, copy.positions); },
};

DiaTxLibTextGeneral::DiaTxLibTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : LibraryTextPage(captionId, signal, kDatatypeComboId)
{
}

void DiaTxLibTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(CreateLibraryControls(*grid), 1);
}

DIOValue* DiaTxLibTextGeneral::SignalField() const
{
    // Without a sheet, or when the edited object is of another type, this yields null, which the
    // base page passes on to the signal group.
    auto* copy = GetSheet() ? dynamic_cast<DTxLibText*>(GetSheet()->GetEditedObject()) : nullptr;
    return copy ? &copy->io : nullptr;
}

} // namespace td
