#pragma once
// The "General" page of the TCP/IP command prompt: the window's columns and rows, its
// border style and colours, and the four accelerator-key texts, enabled together by
// "&Enable accelerator keys" (greyed texts keep their values). On a touch-screen model the
// accelerator labels read "&1:" to "&4:" instead of "F&1:" to "F&4:".

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace td {

class CColorSelectButton;
class DGrTCPIPCmdPrompt;

class DiaGrTCPIPCmdPromptGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kColumnsLabelId = 158;
    static constexpr int32_t kColumnsEditId = 228;
    static constexpr int32_t kRowsLabelId = 159;
    static constexpr int32_t kRowsEditId = 229;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr std::array<int32_t, 3> kBorderIds{1074, 1075, 1076};
    static constexpr int32_t kEnableAccId = 1077;
    static constexpr int32_t kAccGroupId = 1078;
    static constexpr std::array<int32_t, 4> kAccLabelIds{1079, 1081, 1083, 1085};
    static constexpr std::array<int32_t, 4> kAccTextIds{1080, 1082, 1084, 1086};
    static constexpr int32_t kTextColorId = 572;
    static constexpr int32_t kBgColorId = 570;

    // The command prompt sheet's binding rows of the page.
    static const std::array<BindingRow<DiaGrTCPIPCmdPromptGeneral, DGrTCPIPCmdPrompt>, 10> kRows;

    explicit DiaGrTCPIPCmdPromptGeneral(uint32_t captionId);

    QLineEdit* ColumnsEdit() const { return m_columns; }
    QLineEdit* RowsEdit() const { return m_rows; }
    QRadioButton* BorderButton(int index) const { return m_border[static_cast<size_t>(index)]; }
    QCheckBox* EnableAccBox() const { return m_enableAcc; }
    QGroupBox* AccGroup() const { return m_accGroup; }
    QLabel* AccLabel(int key) const { return m_accLabels[static_cast<size_t>(key)]; }
    QLineEdit* AccEdit(int key) const { return m_accEdits[static_cast<size_t>(key)]; }
    CColorSelectButton* TextColorButton() const { return m_textColor; }
    CColorSelectButton* BgColorButton() const { return m_bgColor; }

    DFColor textColor;
    DFColor bgColor;
    int32_t frame = -1;
    uint32_t columns = 0;
    uint32_t rows = 0;
    int32_t enableAcc = 0;
    std::array<std::string, 4> accTexts;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    // The group, labels and texts enabled exactly while the check box is set.
    void enableAccelerators();

    QLabel* m_columnsLabel = nullptr;
    QLineEdit* m_columns = nullptr;
    QLabel* m_rowsLabel = nullptr;
    QLineEdit* m_rows = nullptr;
    std::array<QRadioButton*, 3> m_border{};
    QCheckBox* m_enableAcc = nullptr;
    QGroupBox* m_accGroup = nullptr;
    std::array<QLabel*, 4> m_accLabels{};
    std::array<QLineEdit*, 4> m_accEdits{};
    CColorSelectButton* m_textColor = nullptr;
    CColorSelectButton* m_bgColor = nullptr;
};

} // namespace td
