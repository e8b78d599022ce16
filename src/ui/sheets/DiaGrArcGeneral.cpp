/*
 * Builds the general page of an arc and describes its items one at a time for binding.
 * CreateControls makes the edits and labels, and DescribeItem later links them to the copy's
 * fields and to the page's own variables. The pattern, width and colour come from the
 * PrimitivePage base.
 */
#include "ui/sheets/DiaGrArcGeneral.h"

#include "objects/graphics/DGrArc.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaGrArcGeneral::DiaGrArcGeneral(uint32_t captionId)
    : PrimitivePage(captionId, kPatternLabelId, kPatternComboId, "Line &pattern:")
{
}

void DiaGrArcGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreatePrimitiveControls(*grid, 0);
    CreateLabelledEdit(this, *grid, 3, "&Start angle:", kStartLabelId, kStartEditId, m_startLabel, m_start);
    CreateLabelledEdit(this, *grid, 4, "&End angle:", kEndLabelId, kEndEditId, m_endLabel, m_end);
    grid->setRowStretch(5, 1);
}

bool DiaGrArcGeneral::DescribeItem(int& n, FieldBinding& record, DGrArc& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindPattern(record, copy); return true;
    case 1: BindLineWidth(record, copy); return true;
    // The item order differs from the screen, where the start angle stands above the end angle.
    case 2: BindScaledNumber(record, this, copy.EndAngle(), endAngle, m_end, m_endLabel); return true;
    case 3: BindScaledNumber(record, this, copy.StartAngle(), startAngle, m_start, m_startLabel); return true;
    case 4: BindColor(record, copy); return true;
    // Takes this page's five rows off the index, so a request for 7 comes back as 2 with false,
    // ready for the next set of rows.
    default: n -= 5; return false;
    }
}

} // namespace td
