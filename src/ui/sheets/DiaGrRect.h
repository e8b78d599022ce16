#pragma once
// The property sheet of the rectangle: "General" and "Dynamics" where the terminal
// supports it.

#include "objects/graphics/DGrRectangle.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaGrRectGeneral;

class DiaGrRect : public ConverterCheckedSheet<DGrRectangle> {
public:
    static constexpr uint32_t kTitle = 14840;

    explicit DiaGrRect(DGrRectangle& object);

    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrRectGeneral* GeneralPage() const { return m_general; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    DiaGrRectGeneral* m_general;
    DiaDynamics* m_dynamics;
};

} // namespace td
