/*
 * Completes the shared library text page with style controls, a table of binding rows and the
 * signal field of the edited message. The base class creates the library controls and supplies the
 * number and positions bindings that the table uses.
 */
#include "ui/sheets/DiaGrLibTextGeneral.h"

#include "objects/graphics/DGrLibText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QGridLayout>

namespace td {

namespace {

using Page = DiaGrLibTextGeneral;

} // namespace

// The position in the table is the row number. The first four entries pass a fixed style row, 0 to
// 3, so the result of Describe is not needed. Being part of a static member's initializer, the
// lambdas may use the private m_style.
const std::array<BindingRow<Page, DGrLibText>, 6> DiaGrLibTextGeneral::kRows = {
    [](FieldBinding& record, Page& page, DGrLibText& copy) {
        page.m_style.Describe(0, record, &page, copy.adjust, copy.textColor, copy.bgColor, copy.frame);
    },
    [](FieldBinding& record, Page& page, DGrLibText& copy) {
        page.m_style.Describe(1, record, &page, copy.adjust, copy.textColor, copy.bgColor, copy.frame);
    },
    [](FieldBinding& record, Page& page, DGrLibText& copy) {
        page.m_style.Describe(2, record, &page, copy.adjust, copy.textColor, copy.bgColor, copy.frame);
    },
    [](FieldBinding& record, Page& page, DGrLibText& copy) {
        page.m_style.Describe(3, record, &page, copy.adjust, copy.textColor, copy.bgColor, copy.frame);
    },
    [](FieldBinding& record, Page& page, DGrLibText& copy) { page.BindLibraryNo(record, copy.no); },
    [](FieldBinding& record, Page& page, DGrLibText& copy) { page.BindPositions(record, copy.positions); },
};

DiaGrLibTextGeneral::DiaGrLibTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : LibraryTextPage(captionId, signal, kDatatypeComboId)
{
}

void DiaGrLibTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    // The base class returns the row at which the style controls start, so they move down if it
    // uses more rows. The stretch goes three rows further: a start at 4 stretches row 7.
    const int row = CreateLibraryControls(*grid);
    m_style.Create(this, *grid, row, 5);
    grid->setRowStretch(row + 3, 1);
}

DIOValue* DiaGrLibTextGeneral::SignalField() const
{
    auto* copy = GetSheet() ? dynamic_cast<DGrLibText*>(GetSheet()->GetEditedObject()) : nullptr;
    // Null when there is no sheet or the edited object is not a DGrLibText.
    return copy ? &copy->io : nullptr;
}

} // namespace td
