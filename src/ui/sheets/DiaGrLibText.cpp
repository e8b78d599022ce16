/*
 * Builds the message sheet's pages and chains the binding rows of the general and access pages.
 * The address entry m_binder is declared before m_general, so it already exists when the general
 * page takes its reference.
 */
#include "ui/sheets/DiaGrLibText.h"

#include "ui/sheets/DiaGrLibTextGeneral.h"
#include "ui/sheets/DiaLibTextInput.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrLibText::DiaGrLibText(DGrLibText& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrLibTextGeneral(kGeneralPageCaption, m_binder))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_access = AddAccessPage<DiaLibTextInput>(*this, true);
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrLibText::DescribeItem(int n, FieldBinding& record)
{
    // The general rows are tried first; the access rows are asked only when those do not match.
    return DescribeRows(n, record, m_general, DiaGrLibTextGeneral::kRows, Copy()) ||
           DescribeRows(n, record, m_access, DiaLibTextInput::kGraphicRows, Copy());
}

} // namespace td
