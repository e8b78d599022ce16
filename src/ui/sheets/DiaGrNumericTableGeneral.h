#pragma once
// The "General" page of the analog numeric table: the first signal of the table, its
// columns and rows, the positions, decimals and zero fill of each cell, the alignment, the
// border styles of the table and of its cells, the colours and the scaling with the
// offset/gain calculator. The calculator works on the access page's input range, as on the
// analog numeric's page; a refused address is left to the sheet's check at OK and Apply.

#include "ui/sheets/DiaGrAnaNumericGeneral.h"

namespace td {

class DGrNumericTable;

class DiaGrNumericTableGeneral : public DiaGrAnaNumericGeneral {
public:
    static constexpr int32_t kColumnsId = 228;
    static constexpr int32_t kRowsId = 229;
    static constexpr int32_t kTableBorderGroupId = 884;
    static constexpr int32_t kItemBorderGroupId = 885;
    static constexpr AnalogRadio kTableBorders[] = {{886, 0, "&None"}, {887, 1, "&Raised"}, {888, 2, "&Sunken"}};
    static constexpr AnalogRadio kItemBorders[] = {{197, 0, "&None"}, {555, 1, "&Raised"}, {556, 2, "&Sunken"}};

    DiaGrNumericTableGeneral(uint32_t captionId, DGrNumericTable& copy);

    // Leaving the page reads its controls without checking the address.
    bool OnKillActive() override;

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

} // namespace td
