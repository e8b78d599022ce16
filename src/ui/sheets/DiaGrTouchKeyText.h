#pragma once
// The "Text" page of the touch key: its five text lines (at most 40 characters each;
// Unicode in Unicode text mode, else 8-bit), their placement on the key, colour and
// alignment, all through the page's binding rows.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <string>

class QRadioButton;

namespace td {

class CColorSelectButton;
class CUniCodeEdit;
class DGrTouchKey;

class DiaGrTouchKeyText : public CPropertyPageGeneral {
public:
    static constexpr int kLines = 5;
    static constexpr int32_t kTextsGroupId = 304;
    static constexpr std::array<int32_t, kLines> kLineIds{343, 344, 398, 400, 402};
    static constexpr int32_t kTextColorId = 572;

    explicit DiaGrTouchKeyText(uint32_t captionId);

    // The binding rows: the five lines, the placement, the colour, the alignment.
    bool DescribeItem(int n, FieldBinding& record, DGrTouchKey& copy);

    CUniCodeEdit* LineEdit(int line) const { return m_edits[static_cast<size_t>(line)]; }
    QRadioButton* PlacementButton(int index) const { return m_placement[static_cast<size_t>(index)]; }
    QRadioButton* AlignmentButton(int index) const { return m_alignment[static_cast<size_t>(index)]; }
    CColorSelectButton* TextColorButton() const { return m_colorButton; }

    std::array<std::string, kLines> lines;
    std::array<std::u16string, kLines> wideLines;
    int32_t placement = -1;
    DFColor textColor;
    int32_t adjust = -1;

protected:
    void CreateControls() override;
    void OnPageInit() override { SetupItemControls(); }

private:
    std::array<CUniCodeEdit*, kLines> m_edits{};
    std::array<QRadioButton*, 10> m_placement{};
    std::array<QRadioButton*, 3> m_alignment{};
    CColorSelectButton* m_colorButton = nullptr;
};

} // namespace td
