/*
 * Extends the inherited access page with a radio group for the input direction, placed below the
 * inherited controls.
 */
#include "ui/sheets/DiaGrDiagramInput.h"

#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QGroupBox>

namespace td {

void DiaGrDiagramInput::CreateControls()
{
    // Must run first, because it creates the grid that is fetched next.
    DiaGrAnaNumericInput::CreateControls();
    auto* grid = static_cast<QGridLayout*>(layout());
    // With five rows the group goes into row 4, and the stretch moves to row 5.
    const int row = grid->rowCount() - 1;
    grid->addWidget(CreateRadioGroup(this, kDirectionGroupId, "Input &direction", kDirections), row, 0, 1, 3);
    grid->setRowStretch(row, 0);
    grid->setRowStretch(row + 1, 1);
}

} // namespace td
