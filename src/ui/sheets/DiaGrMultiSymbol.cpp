/*
 * Adds the general page first, then at most one of two dynamics pages, and stores the three
 * address entries after the sizes.
 */
#include "ui/sheets/DiaGrMultiSymbol.h"

#include "ui/sheets/DiaGrMultiSymbolDynamics.h"
#include "ui/sheets/DiaGrMultiSymbolGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrMultiSymbol::DiaGrMultiSymbol(DGrMultiSymbol& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrMultiSymbolGeneral(kGeneralPageCaption, m_signal))
{
    AddPage(m_general);
    m_dynamics = AddDynamicsPage(*this, Copy());
    // One supported move signal is enough for this page; with neither, m_movePage stays null.
    if (!m_dynamics && (Copy().IOMove().IsSupported() || Copy().IOMoveY().IsSupported())) {
        m_movePage = new DiaGrMultiSymbolDynamics(kDynamicsPageCaption, m_move, m_moveY);
        AddPage(m_movePage);
    }
}

void DiaGrMultiSymbol::StoreBinders()
{
    m_general->ApplySizes();
    for (IOAddressEntry* entry : {&m_move, &m_moveY, &m_signal})
        entry->UpdateData(true);
}

} // namespace td
