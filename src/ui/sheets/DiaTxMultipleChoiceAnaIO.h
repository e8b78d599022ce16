#pragma once
// The property sheet of the multiple choice in a text: "General" with the selecting signal
// and the choices, "Access" where the terminal supports security levels and "Dynamics"
// where it supports dynamics. Opening and write-back share the library texts. The sheet
// opens only on terminals whose converter offers the longer choices.

#include "objects/text/DTxMultipleChoice.h"
#include "ui/sheets/DiaInputSecurity.h"
#include "ui/sheets/DiaTxMultipleChoiceAnaIOGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaTxMultipleChoiceAnaIO
    : public DisplayObjectSheet<DTxMultipleChoice, DiaTxMultipleChoiceAnaIOGeneral, DiaInputSecurity> {
public:
    static constexpr uint32_t kTitle = 15420;
    // The fewest choices a terminal's converter must offer for the sheet to open.
    static constexpr int32_t kLeastChoices = 20;

    explicit DiaTxMultipleChoiceAnaIO(DTxMultipleChoice& object);

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeRows(n, record, AccessPage(), DiaInputSecurity::kTextMultipleChoiceRows, Copy());
    }
};

// The launcher of the sheet: false, with nothing opened, on a terminal without a multiple
// choice converter or whose converter offers fewer than kLeastChoices choices.
bool RunTxMultipleChoiceSheet(DBase& object, bool creating);

} // namespace td
