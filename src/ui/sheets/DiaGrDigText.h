#pragma once
// The property sheet of a digital text: "General" with its signal, "Font" when supported,
// "Access" and "Dynamics" when supported. Opening and write-back share the library texts.

#include "objects/graphics/DGrDigText.h"
#include "ui/sheets/DiaGrDigTextGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrDigText : public DisplayObjectSheet<DGrDigText, DiaGrDigTextGeneral> {
public:
    static constexpr uint32_t kTitle = 14500;

    explicit DiaGrDigText(DGrDigText& object) : DisplayObjectSheet(kTitle, object, TextSharing::Always)
    {
        AddPages(new DiaGrDigTextGeneral(kGeneralPageCaption, Binder()), {.font = true, .access = true});
    }

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
