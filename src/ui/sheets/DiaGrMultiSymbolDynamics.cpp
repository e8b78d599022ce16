/*
 * Shows two signal groups and checks both signals against the fields of the sheet's working copy.
 * OnPageInit attaches each group to its address entry, while ValidatePage passes on the entries
 * and fields themselves, not the groups.
 */
#include "ui/sheets/DiaGrMultiSymbolDynamics.h"

#include "objects/graphics/DGrMultiSymbol.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <QGridLayout>
#include <QLabel>

namespace td {

DiaGrMultiSymbolDynamics::DiaGrMultiSymbolDynamics(uint32_t captionId, IOAddressEntry& move, IOAddressEntry& moveY)
    : CPropertyPageGeneral(captionId), m_moveEntry(move), m_moveYEntry(moveY)
{
}

DGrMultiSymbol* DiaGrMultiSymbolDynamics::object() const
{
    return GetSheet() ? dynamic_cast<DGrMultiSymbol*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrMultiSymbolDynamics::CreateControls()
{
    auto* grid = new QGridLayout(this);
    // The caption stays empty here because its text depends on the copy, which OnPageInit looks
    // up.
    m_move.Create(this, *grid, 0, kMoveIds, "");
    m_moveY.Create(this, *grid, 2, kMoveYIds, "Move &Y signal:");
    grid->setRowStretch(4, 1);
}

void DiaGrMultiSymbolDynamics::OnPageInit()
{
    SetupItemControls();
    DGrMultiSymbol* copy = object();
    m_move.Attach(m_moveEntry, copy ? &copy->IOMove() : nullptr);
    m_moveY.Attach(m_moveYEntry, copy ? &copy->IOMoveY() : nullptr);
    m_move.Caption()->setText(copy && copy->IOMoveY().IsSupported() ? "Move &X signal:" : "Mo&ve signal:");
}

bool DiaGrMultiSymbolDynamics::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrMultiSymbol* copy = object();
    // Without a copy there are no fields to check against, so the page passes.
    if (!copy)
        return true;
    const SignalCheck groups[] = {{&m_moveEntry, &copy->IOMove()}, {&m_moveYEntry, &copy->IOMoveY()}};
    return CheckSignalGroups(*this, groups, true, result);
}

} // namespace td
