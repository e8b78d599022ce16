#pragma once
// The "Access" page of the analog numeric table: the operator input, the security level and
// the input range of the analog numeric's access page, and the direction in which the
// operator's input moves through the table's cells.

#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

namespace td {

class DiaGrDiagramInput : public DiaGrAnaNumericInput {
public:
    static constexpr int32_t kDirectionGroupId = 348;
    static constexpr AnalogRadio kDirections[] = {{567, 1, "&Vertical"}, {413, 2, "&Horizontal"}};

    explicit DiaGrDiagramInput(uint32_t captionId) : DiaGrAnaNumericInput(captionId) {}

protected:
    void CreateControls() override;
};

} // namespace td
