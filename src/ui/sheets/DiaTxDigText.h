#pragma once
// The property sheet of the digital text in a text: "General" with its signal and "Access".
// Opening and write-back share the library texts. Inside an alarm's text the access page
// keeps its operator input closed.

#include "objects/text/DTxDigText.h"
#include "ui/sheets/DiaTxDigTextGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaTxDigText : public DisplayObjectSheet<DTxDigText, DiaTxDigTextGeneral> {
public:
    static constexpr uint32_t kTitle = 15300;

    explicit DiaTxDigText(DTxDigText& object);

    void OnPageActivated(CPropertyPageGeneral* page) override;

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
