#include "ui/sheets/DiaGrText.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrTextGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrText::DiaGrText(DGrStaticText& object)
    : ConverterCheckedSheet(kTitle, object, TextSharing::Always), m_general(new DiaGrTextGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrText::DescribeItem(int n, FieldBinding& record)
{
    const bool text = n == 0;
    if (!DescribePageRows(n, record, m_general, Copy()))
        return false;
    // A fixed font holds only so many characters across the screen.
    if (text)
        record.SetTextLimit(Copy().GetMaxLineLength());
    return true;
}

} // namespace td
