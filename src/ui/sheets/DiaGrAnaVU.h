#pragma once
// The property sheet of the VU meter: "General", "Font" and "Dynamics" where the terminal
// supports them.

#include "objects/graphics/DGrAnaVU.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaVU : public AnalogObjectSheet<DGrAnaVU> {
public:
    static constexpr uint32_t kTitle = 17112;

    explicit DiaGrAnaVU(DGrAnaVU& object);
};

} // namespace td
