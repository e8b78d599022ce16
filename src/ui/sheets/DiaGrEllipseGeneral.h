#pragma once
// The "General" page of an ellipse: filling, fill pattern, line width and foreground
// colour.

#include "ui/sheets/PrimitivePage.h"

class QCheckBox;

namespace td {

class DGrEllipse;

class DiaGrEllipseGeneral : public PrimitivePage {
public:
    static constexpr int32_t kPatternLabelId = 157;
    static constexpr int32_t kPatternComboId = 415;
    static constexpr int32_t kFilledId = 395;

    explicit DiaGrEllipseGeneral(uint32_t captionId);

    // The rows: filled, pattern, line width, colour. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrEllipse& copy);

    QCheckBox* FilledBox() const { return m_filled; }

    int32_t filled = 0;

protected:
    void CreateControls() override;

private:
    QCheckBox* m_filled = nullptr;
};

} // namespace td
