/*
 * Assembles the rectangle's sheet from its general page and the dynamics page, and answers binding
 * requests from the general page's row table, applied to the working copy.
 */
#include "ui/sheets/DiaGrRect.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrRectGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrRect::DiaGrRect(DGrRectangle& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrRectGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrRect::DescribeItem(int n, FieldBinding& record)
{
    return DescribeRows(n, record, m_general, DiaGrRectGeneral::kRows, Copy());
}

} // namespace td
