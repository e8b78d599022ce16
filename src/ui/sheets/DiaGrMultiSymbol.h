#pragma once
// The property sheet of the multisymbol: "General", then "Dynamics": the shared dynamics
// page where the terminal supports dynamics, else the multisymbol's own move signals where
// it supports them. The selecting signal and the two move signals are the sheet's address
// groups; the general page's size choice reaches the working copy before they are stored.

#include "objects/graphics/DGrMultiSymbol.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaGrMultiSymbolDynamics;
class DiaGrMultiSymbolGeneral;

class DiaGrMultiSymbol : public ConverterCheckedSheet<DGrMultiSymbol> {
public:
    static constexpr uint32_t kTitle = 14800;

    explicit DiaGrMultiSymbol(DGrMultiSymbol& object);

    // The selecting signal.
    IOAddressEntry* GetBinder() override { return &m_signal; }
    IOAddressEntry& MoveEntry() { return m_move; }
    IOAddressEntry& MoveYEntry() { return m_moveY; }

    DiaGrMultiSymbolGeneral* GeneralPage() const { return m_general; }
    // Null for a page the sheet does not have.
    DiaDynamics* DynamicsPage() const { return m_dynamics; }
    DiaGrMultiSymbolDynamics* MovePage() const { return m_movePage; }

protected:
    void StoreBinders() override;

private:
    IOAddressEntry m_move;
    IOAddressEntry m_moveY;
    IOAddressEntry m_signal;
    DiaGrMultiSymbolGeneral* m_general;
    DiaDynamics* m_dynamics;
    DiaGrMultiSymbolDynamics* m_movePage = nullptr;
};

} // namespace td
