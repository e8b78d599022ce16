#pragma once
// The property sheet of a digital symbol: "General" with its signal and symbols, "Access"
// and "Dynamics" when supported. The write-back stores the general page's size into the
// working copy before the signal.

#include "objects/graphics/DGrDigSymbol.h"
#include "ui/sheets/DiaGrDigSymbolGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaGrDigSymbol : public DisplayObjectSheet<DGrDigSymbol, DiaGrDigSymbolGeneral> {
public:
    static constexpr uint32_t kTitle = 14780;

    explicit DiaGrDigSymbol(DGrDigSymbol& object) : DisplayObjectSheet(kTitle, object)
    {
        AddPages(new DiaGrDigSymbolGeneral(kGeneralPageCaption, Binder()), {.access = true});
    }

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().Man(), Copy().SecurityLevel());
    }
    void StoreBinders() override
    {
        GeneralPage()->ApplySizes();
        DisplayObjectSheet::StoreBinders();
    }
};

} // namespace td
