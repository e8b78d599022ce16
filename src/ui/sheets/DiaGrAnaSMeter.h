#pragma once
// The property sheet of the speedometer: "General", "Font" and "Dynamics" where the
// terminal supports them.

#include "objects/graphics/DGrAnaSMeter.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaSMeter : public AnalogObjectSheet<DGrAnaSMeter> {
public:
    static constexpr uint32_t kTitle = 17116;

    explicit DiaGrAnaSMeter(DGrAnaSMeter& object);
};

} // namespace td
