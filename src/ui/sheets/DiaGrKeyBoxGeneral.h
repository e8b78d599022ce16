#pragma once
// The "General" page of a key field: its number of fields and its background colour.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace td {

class CColorSelectButton;
class DGrKeyBox;

class DiaGrKeyBoxGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kBgColorId = 570;
    static constexpr int32_t kPositionsLabelId = 626;
    static constexpr int32_t kPositionsEditId = 625;

    explicit DiaGrKeyBoxGeneral(uint32_t captionId);

    // The rows: background colour, number of fields. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrKeyBox& copy);

    QLabel* PositionsLabel() const { return m_positionsLabel; }
    QLineEdit* PositionsEdit() const { return m_positions; }
    CColorSelectButton* BgColorButton() const { return m_bgColor; }

    DFColor bgColor;
    uint32_t positions = 0;

protected:
    void CreateControls() override;
    void OnPageInit() override { SetupItemControls(); }

private:
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
    CColorSelectButton* m_bgColor = nullptr;
};

} // namespace td
