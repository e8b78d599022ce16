#pragma once
// The property sheet of the static symbol: "General" and "Dynamics" where the terminal
// supports it. The general page's size choice reaches the working copy before it is
// written back.

#include "objects/graphics/DGrStaticSymbol.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaGrStaticSymbolGeneral;

class DiaGrStaticSymbol : public ConverterCheckedSheet<DGrStaticSymbol> {
public:
    static constexpr uint32_t kTitle = 14760;

    explicit DiaGrStaticSymbol(DGrStaticSymbol& object);

    DiaGrStaticSymbolGeneral* GeneralPage() const { return m_general; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

protected:
    void StoreBinders() override;

private:
    DiaGrStaticSymbolGeneral* m_general;
    DiaDynamics* m_dynamics;
};

} // namespace td
