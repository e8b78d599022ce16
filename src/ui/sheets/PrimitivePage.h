#pragma once
// The controls the general pages of the arc, ellipse and line share: the line pattern
// combo with its label (ids given by the page), the line width edit and the foreground
// colour button, each bound to the field of the working copy's primitive. The pattern list
// offers the line patterns the terminal accepts.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace td {

class CColorSelectButton;
class DGrPrimitive;

class PrimitivePage : public CPropertyPageGeneral {
public:
    static constexpr int32_t kLineWidthLabelId = 158;
    static constexpr int32_t kLineWidthEditId = 222;
    static constexpr int32_t kColorButtonId = 567;

    QComboBox* PatternCombo() const { return m_pattern; }
    QLineEdit* LineWidthEdit() const { return m_lineWidth; }
    CColorSelectButton* ColorButton() const { return m_color; }

    std::string patternText;
    uint32_t lineWidth = 0;
    DFColor colour;

protected:
    PrimitivePage(uint32_t captionId, int32_t patternLabelId, int32_t patternComboId, const char* patternLabel);

    // The pattern, width and colour controls on three rows of the grid from row on.
    void CreatePrimitiveControls(QGridLayout& grid, int row);
    void OnPageInit() override;

    void BindPattern(FieldBinding& record, DGrPrimitive& copy);
    void BindLineWidth(FieldBinding& record, DGrPrimitive& copy);
    void BindColor(FieldBinding& record, DGrPrimitive& copy);

private:
    int32_t m_patternLabelId;
    int32_t m_patternComboId;
    const char* m_patternText;
    QLabel* m_patternLabel = nullptr;
    QComboBox* m_pattern = nullptr;
    QLabel* m_lineWidthLabel = nullptr;
    QLineEdit* m_lineWidth = nullptr;
    CColorSelectButton* m_color = nullptr;
};

} // namespace td
