#pragma once
// The property sheet of an ellipse: its "General" page, then "Dynamics" when supported.

#include "objects/graphics/DGrEllipse.h"
#include "ui/sheets/DisplayObjectSheet.h"
#include "ui/sheets/DiaGrEllipseGeneral.h"

namespace td {

class DiaGrEllipse : public DisplayObjectSheet<DGrEllipse, DiaGrEllipseGeneral> {
public:
    static constexpr uint32_t kTitle = 14860;

    explicit DiaGrEllipse(DGrEllipse& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrEllipseGeneral(kGeneralPageCaption), {});
    }
};

} // namespace td
