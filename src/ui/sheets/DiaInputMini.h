#pragma once
// The access page of objects the operator can change on the terminal: "&Enable operator
// input" and the security level the operator must be logged in with, as a level number
// and a level name that mirror each other. Operator input off means level 0. The sheet
// binds the check box and the level combo to the object's fields.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;

namespace td {

class CZEVComboBox;
class DDataField;

class DiaInputMini : public CPropertyPageGeneral {
public:
    static constexpr int32_t kEnableInputId = 336;
    static constexpr int32_t kLevelLabelId = 573;
    static constexpr int32_t kLevelComboId = 608;
    static constexpr int32_t kNameComboId = 609;

    explicit DiaInputMini(uint32_t captionId);

    // Shows the check box as "Enable acknowledge"; set before the page is shown.
    void SetRelabel(bool on) { m_relabel = on; }

    QCheckBox* EnableBox() const { return m_enable; }
    QLabel* LevelLabel() const { return m_levelLabel; }
    QComboBox* LevelCombo() const { return m_level; }
    CZEVComboBox* NameCombo() const { return m_name; }

    // The variables the sheet binds.
    int32_t check = 0;
    std::string levelText;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    // Enables the level controls with operator input on; off selects level 0.
    void applyEnabling(bool on);
    // The object's security-level field when the terminal supports it; null otherwise.
    DDataField* supportedLevelField() const;

    QCheckBox* m_enable = nullptr;
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_level = nullptr;
    CZEVComboBox* m_name = nullptr;
    bool m_relabel = false;
};

} // namespace td
