#pragma once
// The "General" page of the graphic multiple choice: the selecting signal (through the
// sheet's I/O address group), the eight texts with their "Operator selectable " marks, the
// alignment, the border style and the colours, all but the signal through the page's
// binding rows.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace td {

class CColorSelectButton;
class CUniCodeEdit;
class DGrMultipleChoice;
class IOAddressEntry;

class DiaGrMultiChoiceGeneral : public CPropertyPageGeneral {
public:
    static constexpr int kRows = 8;
    static constexpr SignalGroupIds kSignalIds{337, 338, 339, 334, 335, 340};
    static constexpr int32_t kTextLabelId = 304;
    static constexpr std::array<int32_t, kRows> kRowLabelIds{341, 342, 345, 346, 347, 348, 349, 350};
    static constexpr std::array<int32_t, kRows> kTextIds{343, 344, 398, 400, 402, 404, 406, 408};
    static constexpr std::array<int32_t, kRows> kManIds{395, 397, 399, 401, 403, 405, 407, 409};
    static constexpr int32_t kBorderGroupId = 416;
    static constexpr int32_t kTextColorId = 572;
    static constexpr int32_t kBgColorId = 570;

    DiaGrMultiChoiceGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The binding rows: the eight texts, the eight marks, alignment, border, text colour,
    // background colour.
    bool DescribeItem(int n, FieldBinding& record, DGrMultipleChoice& copy);

    CUniCodeEdit* TextEdit(int row) const { return m_edits[static_cast<size_t>(row)]; }
    QCheckBox* ManBox(int row) const { return m_mans[static_cast<size_t>(row)]; }
    QRadioButton* AlignmentButton(int index) const { return m_alignment[static_cast<size_t>(index)]; }
    QRadioButton* BorderButton(int index) const { return m_border[static_cast<size_t>(index)]; }
    CColorSelectButton* TextColorButton() const { return m_textColorButton; }
    CColorSelectButton* BgColorButton() const { return m_bgColorButton; }
    const SignalGroupControls& Signal() const { return m_signal; }

    std::array<std::string, kRows> texts;
    std::array<std::u16string, kRows> wideTexts;
    std::array<int32_t, kRows> mans{};
    int32_t adjust = -1;
    int32_t frame = -1;
    DFColor textColor;
    DFColor bgColor;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    std::array<QLabel*, kRows> m_labels{};
    std::array<CUniCodeEdit*, kRows> m_edits{};
    std::array<QCheckBox*, kRows> m_mans{};
    std::array<QRadioButton*, 3> m_alignment{};
    std::array<QRadioButton*, 3> m_border{};
    CColorSelectButton* m_textColorButton = nullptr;
    CColorSelectButton* m_bgColorButton = nullptr;
};

} // namespace td
