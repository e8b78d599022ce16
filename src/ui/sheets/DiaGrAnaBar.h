#pragma once
// The property sheet of the bar graph: "General", "Font" and "Dynamics" where the terminal
// supports them.

#include "objects/graphics/DGrAnaBar.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaBar : public AnalogObjectSheet<DGrAnaBar> {
public:
    static constexpr uint32_t kTitle = 17113;

    explicit DiaGrAnaBar(DGrAnaBar& object);
};

} // namespace td
