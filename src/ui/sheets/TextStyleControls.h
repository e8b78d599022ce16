#pragma once
// The style controls the ASCII, digital text and jump pages share: the "&Alignment" and
// "&Border style" radio groups and the text and background colour buttons, with the
// variables the sheet binds them to.

#include "core/fields/DFColor.h"
#include "ui/dialogs/FieldBinding.h"

#include <array>
#include <cstdint>

class QGridLayout;
class QRadioButton;
class QWidget;

namespace td {

class CColorSelectButton;
class DEnumerated;

class TextStyleControls {
public:
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr int32_t kTextColorId = 572;
    static constexpr int32_t kBgColorId = 570;
    static constexpr int kRows = 4;

    // The two groups across the columns of the grid from row on, the buttons on the row
    // after them.
    void Create(QWidget* page, QGridLayout& grid, int row, int columns);
    // Row 0 the alignment, 1 the text colour, 2 the background colour, 3 the border; false
    // for any other.
    bool Describe(int n, FieldBinding& record, QWidget* owner, DEnumerated& adjustField, DFColor& textField,
                  DFColor& bgField, DEnumerated& frameField);

    int32_t adjust = -1;
    DFColor textColor;
    DFColor bgColor;
    int32_t frame = -1;

private:
    std::array<QRadioButton*, 3> m_alignment {};
    std::array<QRadioButton*, 3> m_border {};
    CColorSelectButton* m_textColor = nullptr;
    CColorSelectButton* m_bgColor = nullptr;
};

} // namespace td
