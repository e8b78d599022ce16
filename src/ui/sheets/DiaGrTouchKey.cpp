#include "ui/sheets/DiaGrTouchKey.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrTouchKeyGeneral.h"
#include "ui/sheets/DiaGrTouchKeySymbol.h"
#include "ui/sheets/DiaGrTouchKeyText.h"
#include "ui/sheets/DiaInputSecurity.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrTouchKey::DiaGrTouchKey(DGrTouchKey& object)
    : ConverterCheckedSheet(kTitle, object, TextSharing::AtApply),
      m_general(new DiaGrTouchKeyGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    if (Copy().Text(0).IsSupported()) {
        m_text = new DiaGrTouchKeyText(kTextCaption);
        AddPage(m_text);
        m_font = AddFontPage(*this, Copy());
        m_symbol = new DiaGrTouchKeySymbol(kSymbolCaption);
        AddPage(m_symbol);
    }
    m_access = AddAccessPage<DiaInputSecurity>(*this, Copy().SecurityLevel().IsSupported());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrTouchKey::DescribeItem(int n, FieldBinding& record)
{
    return DescribeRows(n, record, m_general, DiaGrTouchKeyGeneral::kRows, Copy()) ||
           DescribePageRows(n, record, m_text, Copy()) || DescribePageRows(n, record, m_symbol, Copy()) ||
           DescribeRows(n, record, m_access, DiaInputSecurity::kTouchKeyRows, Copy());
}

} // namespace td
