/*
 * Puts the static symbol's pages into one sheet and, on storing, has the general page write its
 * size choice before the base class's StoreBinders runs.
 */
#include "ui/sheets/DiaGrStaticSymbol.h"

#include "ui/sheets/DiaGrStaticSymbolGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

DiaGrStaticSymbol::DiaGrStaticSymbol(DGrStaticSymbol& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrStaticSymbolGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_dynamics = AddDynamicsPage(*this, Copy());
}

void DiaGrStaticSymbol::StoreBinders()
{
    m_general->ApplySizes();
    ConverterCheckedSheet::StoreBinders();
}

} // namespace td
