/*
 * Assembles the pages over one working copy and asks two of them in turn for the binding of a row.
 */
#include "ui/sheets/DiaGrMultipleChoice.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrMultiChoiceGeneral.h"
#include "ui/sheets/DiaInputSecurity.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrMultipleChoice::DiaGrMultipleChoice(DGrMultipleChoice& object)
    : ConverterCheckedSheet(kTitle, object, TextSharing::Always),
      m_general(new DiaGrMultiChoiceGeneral(kGeneralPageCaption, m_binder))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_access = AddAccessPage<DiaInputSecurity>(*this, Copy().securityLevel.IsSupported());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrMultipleChoice::DescribeItem(int n, FieldBinding& record)
{
    // The general page is asked first; the access page gets its turn only when that call returns
    // false, so this order decides who answers.
    return DescribePageRows(n, record, m_general, Copy()) ||
           DescribeRows(n, record, m_access, DiaInputSecurity::kMultipleChoiceRows, Copy());
}

} // namespace td
