#pragma once
// The property sheet of the date and time in a text: "General" and "Access". The access
// page's operator input is open only where the terminal lets the operator set the clock and
// the object shows the date or the time; one that shows neither takes no operator input.

#include "objects/text/DTxDateTime.h"
#include "ui/sheets/DiaTxDateTimeGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaTxDateTime : public DisplayObjectSheet<DTxDateTime, DiaTxDateTimeGeneral> {
public:
    static constexpr uint32_t kTitle = 21194;

    explicit DiaTxDateTime(DTxDateTime& object);

    void OnPageActivated(CPropertyPageGeneral* page) override;

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
