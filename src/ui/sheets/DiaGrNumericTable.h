#pragma once
// The property sheet of the analog numeric table: "General", "Font" where the terminal
// supports it, "Access" with the input range and direction, and "Dynamics" where the
// terminal supports it.

#include "objects/graphics/DGrNumericTable.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrNumericTable : public AnalogObjectSheet<DGrNumericTable> {
public:
    static constexpr uint32_t kTitle = 21186;

    explicit DiaGrNumericTable(DGrNumericTable& object);

protected:
    // The scaling group as the analog numeric attaches it. The pages make their controls
    // when they are first shown, after the copy was prepared, so the group is attached here,
    // once the general page has its edits.
    void InitBinder() override;
};

} // namespace td
