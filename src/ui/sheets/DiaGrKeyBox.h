#pragma once
// The property sheet of a key field: its "General" page, then "Dynamics" when supported.

#include "objects/graphics/DGrKeyBox.h"
#include "ui/sheets/DisplayObjectSheet.h"
#include "ui/sheets/DiaGrKeyBoxGeneral.h"

namespace td {

class DiaGrKeyBox : public DisplayObjectSheet<DGrKeyBox, DiaGrKeyBoxGeneral> {
public:
    static constexpr uint32_t kTitle = 17182;

    explicit DiaGrKeyBox(DGrKeyBox& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrKeyBoxGeneral(kGeneralPageCaption), {});
    }
};

} // namespace td
