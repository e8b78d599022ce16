#pragma once
// The property sheet of a key field: its "General" page, then "Dynamics" when supported.
// After the write-back the key field refits its frame, so that its height stays whole
// positions of the terminal's keys when the number of fields changed.

#include "objects/graphics/DGrKeyBox.h"
#include "ui/sheets/DiaGrKeyBoxGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrKeyBox : public DisplayObjectSheet<DGrKeyBox, DiaGrKeyBoxGeneral> {
public:
    static constexpr uint32_t kTitle = 17182;

    explicit DiaGrKeyBox(DGrKeyBox& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrKeyBoxGeneral(kGeneralPageCaption), {});
    }

protected:
    void FinishApply() override
    {
        DisplayObjectSheet::FinishApply();
        GrRect frame;
        EditedObject().GetRect(frame);
        EditedObject().SetRect(frame);
    }
};

} // namespace td
