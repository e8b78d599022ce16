#pragma once
// The property sheet of a digital clock: "General", "Font" when supported, "Access" and
// "Dynamics" when supported. The access page's operator input is open only where the
// terminal lets the operator set the clock and the clock shows the date or the time; a
// clock that shows neither takes no operator input.

#include "objects/graphics/DGrClockDigital.h"
#include "ui/sheets/DiaGrClockDigitalGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrClockDigital : public DisplayObjectSheet<DGrClockDigital, DiaGrClockDigitalGeneral> {
public:
    static constexpr uint32_t kTitle = 14720;

    explicit DiaGrClockDigital(DGrClockDigital& object);

    void OnPageActivated(CPropertyPageGeneral* page) override;

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
