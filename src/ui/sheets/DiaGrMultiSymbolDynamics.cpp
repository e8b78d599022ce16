#include "ui/sheets/DiaGrMultiSymbolDynamics.h"

#include "objects/graphics/DGrMultiSymbol.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/PageValidationResult.h"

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
    if (!copy)
        return true;
    if (!HasControls()) {
        m_moveEntry.Attach(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &copy->IOMove());
        m_moveYEntry.Attach(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &copy->IOMoveY());
    }
    for (IOAddressEntry* entry : {&m_moveEntry, &m_moveYEntry}) {
        entry->UpdateData(true);
        if (!entry->Validate()) {
            result.SetFailingControl(entry->GetAddressControl());
            return false;
        }
    }
    return true;
}

} // namespace td
