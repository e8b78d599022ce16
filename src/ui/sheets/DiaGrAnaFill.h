#pragma once
// The property sheet of the analog fill: its "General" page alone.

#include "objects/graphics/DGrAnaFill.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaFill : public AnalogObjectSheet<DGrAnaFill> {
public:
    static constexpr uint32_t kTitle = 21187;

    explicit DiaGrAnaFill(DGrAnaFill& object);
};

} // namespace td
