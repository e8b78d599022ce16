#pragma once
// The property sheet of a line: its "General" page, then "Dynamics" when supported.

#include "objects/graphics/DGrLine.h"
#include "ui/sheets/DisplayObjectSheet.h"
#include "ui/sheets/DiaGrLineGeneral.h"

namespace td {

class DiaGrLine : public DisplayObjectSheet<DGrLine, DiaGrLineGeneral> {
public:
    static constexpr uint32_t kTitle = 14900;

    explicit DiaGrLine(DGrLine& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrLineGeneral(kGeneralPageCaption), {});
    }
};

} // namespace td
