#pragma once
// The property sheet of an arc: its "General" page, then "Dynamics" when supported.

#include "objects/graphics/DGrArc.h"
#include "ui/sheets/DisplayObjectSheet.h"
#include "ui/sheets/DiaGrArcGeneral.h"

namespace td {

class DiaGrArc : public DisplayObjectSheet<DGrArc, DiaGrArcGeneral> {
public:
    static constexpr uint32_t kTitle = 14880;

    explicit DiaGrArc(DGrArc& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrArcGeneral(kGeneralPageCaption), {});
    }
};

} // namespace td
