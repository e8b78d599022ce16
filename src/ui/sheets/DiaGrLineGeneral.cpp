/*
 * Reuses the pattern, width and colour controls of PrimitivePage unchanged and gives them row
 * numbers for a line. With nothing above them, they start at grid row 0.
 */
#include "ui/sheets/DiaGrLineGeneral.h"

#include "objects/graphics/DGrLine.h"

#include <QGridLayout>

namespace td {

DiaGrLineGeneral::DiaGrLineGeneral(uint32_t captionId)
    : PrimitivePage(captionId, kPatternLabelId, kPatternComboId, "Line &pattern:")
{
}

void DiaGrLineGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreatePrimitiveControls(*grid, 0);
    grid->setRowStretch(3, 1);
}

bool DiaGrLineGeneral::DescribeItem(int& n, FieldBinding& record, DGrLine& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindPattern(record, copy); return true;
    case 1: BindLineWidth(record, copy); return true;
    case 2: BindColor(record, copy); return true;
    // Passes on rows beyond this page's three: n = 4 becomes 1.
    default: n -= 3; return false;
    }
}

} // namespace td
