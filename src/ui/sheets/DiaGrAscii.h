#pragma once
// The property sheet of an ASCII text: "General" with its signal, "Font" when supported,
// "Access" and "Dynamics" when supported.

#include "objects/graphics/DGrAscii.h"
#include "ui/sheets/DiaGrASCIIGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrAscii : public DisplayObjectSheet<DGrAscii, DiaGrASCIIGeneral> {
public:
    static constexpr uint32_t kTitle = 14660;

    explicit DiaGrAscii(DGrAscii& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrASCIIGeneral(kGeneralPageCaption, Binder()), {.font = true, .access = true});
    }

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
