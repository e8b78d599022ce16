#pragma once
// The "General" page of a line: line pattern, line width and foreground colour.

#include "ui/sheets/PrimitivePage.h"

namespace td {

class DGrLine;

class DiaGrLineGeneral : public PrimitivePage {
public:
    static constexpr int32_t kPatternLabelId = 424;
    static constexpr int32_t kPatternComboId = 425;

    explicit DiaGrLineGeneral(uint32_t captionId);

    // The rows: pattern, line width, colour. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrLine& copy);

protected:
    void CreateControls() override;
};

} // namespace td
