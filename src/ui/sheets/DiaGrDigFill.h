#pragma once
// The property sheet of a digital fill: "General" with its signal, "Access" and "Dynamics"
// when supported.

#include "objects/graphics/DGrDigFill.h"
#include "ui/sheets/DiaGrDigFillGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrDigFill : public DisplayObjectSheet<DGrDigFill, DiaGrDigFillGeneral> {
public:
    static constexpr uint32_t kTitle = 14820;

    explicit DiaGrDigFill(DGrDigFill& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrDigFillGeneral(kGeneralPageCaption, Binder()), {.access = true});
    }

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().Man(), Copy().SecurityLevel());
    }
};

} // namespace td
