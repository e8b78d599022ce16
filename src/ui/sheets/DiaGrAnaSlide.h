#pragma once
// The property sheet of the slide: "General", "Font" where the terminal supports it,
// "Access" and "Dynamics" where the terminal supports them.

#include "objects/graphics/DGrAnaSlide.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaSlide : public AnalogObjectSheet<DGrAnaSlide> {
public:
    static constexpr uint32_t kTitle = 17115;

    explicit DiaGrAnaSlide(DGrAnaSlide& object);
};

} // namespace td
