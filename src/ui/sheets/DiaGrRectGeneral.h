#pragma once
// The "General" page of a rectangle: line pattern, filling, border style, line width and
// foreground colour, each control bound to one field of the sheet's working copy. The
// pattern list offers the patterns the terminal accepts.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace td {

class CColorSelectButton;
class DGrRectangle;

class DiaGrRectGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kPatternLabelId = 157;
    static constexpr int32_t kPatternComboId = 415;
    static constexpr int32_t kFilledId = 395;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr int32_t kLineWidthLabelId = 158;
    static constexpr int32_t kLineWidthEditId = 222;
    static constexpr int32_t kColorButtonId = 567;

    // The rectangle sheet's binding rows of the page.
    static const std::array<BindingRow<DiaGrRectGeneral, DGrRectangle>, 5> kRows;

    explicit DiaGrRectGeneral(uint32_t captionId);

    QComboBox* PatternCombo() const { return m_pattern; }
    QCheckBox* FilledBox() const { return m_filled; }
    QRadioButton* BorderButton(int index) const { return m_border[static_cast<size_t>(index)]; }
    QLineEdit* LineWidthEdit() const { return m_lineWidth; }
    CColorSelectButton* ColorButton() const { return m_color; }

    int32_t filled = 0;
    std::string patternText;
    uint32_t lineWidth = 0;
    // The checked border button; none at first.
    int32_t border = -1;
    DFColor colour;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    QLabel* m_patternLabel = nullptr;
    QComboBox* m_pattern = nullptr;
    QCheckBox* m_filled = nullptr;
    std::array<QRadioButton*, 3> m_border {};
    QLabel* m_lineWidthLabel = nullptr;
    QLineEdit* m_lineWidth = nullptr;
    CColorSelectButton* m_color = nullptr;
};

} // namespace td
