/*
 * Opens a library message of a text block on two pages and numbers their rows as one list: rows 0
 * and 1 come from the general page, and the access rows follow.
 */
#include "ui/sheets/DiaTxLibText.h"

#include "ui/sheets/DiaLibTextInput.h"
#include "ui/sheets/DiaTxLibTextGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaTxLibText::DiaTxLibText(DTxLibText& object)
    : ObjectSheet(kTitle, object), m_general(new DiaTxLibTextGeneral(kGeneralPageCaption, m_binder))
{
    AddPage(m_general);
    m_access = AddAccessPage<DiaLibTextInput>(*this, true);
}

bool DiaTxLibText::DescribeItem(int n, FieldBinding& record)
{
    return DescribeRows(n, record, m_general, DiaTxLibTextGeneral::kRows, Copy()) ||
           DescribeRows(n, record, m_access, DiaLibTextInput::kTextRows, Copy());
}

} // namespace td
