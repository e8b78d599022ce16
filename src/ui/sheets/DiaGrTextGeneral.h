#pragma once
// The "General" page of the static text: the text (Unicode in Unicode text mode, else
// 8-bit), its alignment, the border style and the text and background colours, all through
// the page's binding rows.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <string>

class QRadioButton;

namespace td {

class CColorSelectButton;
class CUniCodeEdit;
class DGrStaticText;

class DiaGrTextGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kTextLabelId = 304;
    static constexpr int32_t kTextEditId = 296;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr int32_t kTextColorId = 572;
    static constexpr int32_t kBgColorId = 570;

    explicit DiaGrTextGeneral(uint32_t captionId);

    // The binding rows: text, text colour, alignment, background colour, border.
    bool DescribeItem(int n, FieldBinding& record, DGrStaticText& copy);

    CUniCodeEdit* TextEdit() const { return m_edit; }
    QRadioButton* AlignmentButton(int index) const { return m_alignment[static_cast<size_t>(index)]; }
    QRadioButton* BorderButton(int index) const { return m_border[static_cast<size_t>(index)]; }
    CColorSelectButton* TextColorButton() const { return m_textColorButton; }
    CColorSelectButton* BgColorButton() const { return m_bgColorButton; }

    std::string text;
    std::u16string wideText;
    DFColor textColor;
    DFColor bgColor;
    int32_t adjust = -1;
    int32_t frame = -1;

protected:
    void CreateControls() override;
    void OnPageInit() override { SetupItemControls(); }

private:
    QWidget* m_label = nullptr;
    CUniCodeEdit* m_edit = nullptr;
    std::array<QRadioButton*, 3> m_alignment{};
    std::array<QRadioButton*, 3> m_border{};
    CColorSelectButton* m_textColorButton = nullptr;
    CColorSelectButton* m_bgColorButton = nullptr;
};

} // namespace td
