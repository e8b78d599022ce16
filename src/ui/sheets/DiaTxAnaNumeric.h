#pragma once
// The property sheet of the analog numeric in a text: "General" and "Access" with the
// input range. Inside an alarm's text the access page keeps its operator input and input
// range closed.

#include "objects/text/DTxAnaNumeric.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaTxAnaNumeric : public AnalogObjectSheet<DTxAnaNumeric> {
public:
    static constexpr uint32_t kTitle = 15320;

    explicit DiaTxAnaNumeric(DTxAnaNumeric& object);

    void OnPageActivated(CPropertyPageGeneral* page) override;

protected:
    // The scaling group with the access page's input range and, where the terminal's
    // converter scales the value, the general page's offset, gain, decimals and positions;
    // "Calc..." is open where the terminal supports the gain.
    void InitBinder() override;
};

} // namespace td
