#pragma once
// The "General" page of an arc: line pattern, line width, start and end angle and
// foreground colour.

#include "ui/sheets/PrimitivePage.h"

namespace td {

class DGrArc;

class DiaGrArcGeneral : public PrimitivePage {
public:
    static constexpr int32_t kPatternLabelId = 424;
    static constexpr int32_t kPatternComboId = 425;
    static constexpr int32_t kStartLabelId = 161;
    static constexpr int32_t kStartEditId = 223;
    static constexpr int32_t kEndLabelId = 162;
    static constexpr int32_t kEndEditId = 224;

    explicit DiaGrArcGeneral(uint32_t captionId);

    // The rows: pattern, line width, end angle, start angle, colour. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrArc& copy);

    QLineEdit* StartEdit() const { return m_start; }
    QLineEdit* EndEdit() const { return m_end; }

    uint32_t startAngle = 0;
    uint32_t endAngle = 0;

protected:
    void CreateControls() override;

private:
    QLabel* m_startLabel = nullptr;
    QLineEdit* m_start = nullptr;
    QLabel* m_endLabel = nullptr;
    QLineEdit* m_end = nullptr;
};

} // namespace td
