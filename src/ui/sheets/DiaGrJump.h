#pragma once
// The property sheet of a jump: "General", "Font" when supported and "Dynamics" when
// supported. Opening and write-back share the library texts; a text longer than the
// positions raises them before the write-back.

#include "objects/graphics/DGrJump.h"
#include "ui/sheets/DiaGrJumpGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrJump : public DisplayObjectSheet<DGrJump, DiaGrJumpGeneral> {
public:
    static constexpr uint32_t kTitle = 21160;

    explicit DiaGrJump(DGrJump& object) : DisplayObjectSheet(kTitle, object, TextSharing::Always)
    {
        AddPages(new DiaGrJumpGeneral(kGeneralPageCaption), {.font = true});
    }

protected:
    void PrepareApply() override;
};

} // namespace td
