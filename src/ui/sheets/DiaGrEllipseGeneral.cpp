/*
 * Puts a fill check box above the controls inherited from PrimitivePage and maps row numbers to
 * their bindings. The check box is created first and takes grid row 0, so the inherited controls
 * start at row 1.
 */
#include "ui/sheets/DiaGrEllipseGeneral.h"

#include "objects/graphics/DGrEllipse.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"

#include <QCheckBox>
#include <QGridLayout>

namespace td {

DiaGrEllipseGeneral::DiaGrEllipseGeneral(uint32_t captionId)
    : PrimitivePage(captionId, kPatternLabelId, kPatternComboId, "&Pattern:")
{
}

void DiaGrEllipseGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_filled = DialogItem(new QCheckBox("&Filled", this), kFilledId);
    grid->addWidget(m_filled, 0, 0, 1, 2);
    CreatePrimitiveControls(*grid, 1);
    grid->setRowStretch(4, 1);
}

bool DiaGrEllipseGeneral::DescribeItem(int& n, FieldBinding& record, DGrEllipse& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindCheckBox(record, this, copy.Filled(), filled, m_filled); return true;
    case 1: BindPattern(record, copy); return true;
    case 2: BindLineWidth(record, copy); return true;
    case 3: BindColor(record, copy); return true;
    // Removes this page's four rows for whoever handles the rest: n = 5 becomes 1.
    default: n -= 4; return false;
    }
}

} // namespace td
