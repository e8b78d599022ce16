#pragma once
// The "General" page of the bar graph in a text: the signal, the number of positions, the
// range, the direction it grows in and the scaling with the offset/gain calculator on the
// page's range, offset and gain edits.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DTxAnaBar;

class DiaTxAnaBarGraphGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kDirectionGroupId = 348;
    static constexpr AnalogRadio kDirections[] = {{349, 1, "&Left"}, {350, 2, "&Right"}};

    DiaTxAnaBarGraphGeneral(uint32_t captionId, DTxAnaBar& copy);

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

} // namespace td
