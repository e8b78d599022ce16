#pragma once
// The property sheet of an analog clock: its "General" page, then "Dynamics" when
// supported. A clock being created takes the terminal's default size, both when the sheet
// opens and when it writes back.

#include "objects/graphics/DGrClockAnalog.h"
#include "ui/sheets/DiaGrClockAnalogGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrClockAnalog : public DisplayObjectSheet<DGrClockAnalog, DiaGrClockAnalogGeneral> {
public:
    static constexpr uint32_t kTitle = 14620;

    explicit DiaGrClockAnalog(DGrClockAnalog& object);

protected:
    void PrepareCopy() override { giveDefaultSize(); }
    void PrepareApply() override { giveDefaultSize(); }

private:
    void giveDefaultSize();
};

} // namespace td
