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
class DBase;
class DDataField;

// Whether the object stands in the text of an alarm, whose objects the operator does not
// enter: their access pages keep the values but close the operator input.
bool StandsInAlarmText(const DBase& object);

class DiaInputMini : public CPropertyPageGeneral {
public:
    static constexpr int32_t kEnableInputId = 336;
    static constexpr int32_t kLevelLabelId = 573;
    static constexpr int32_t kLevelComboId = 608;
    static constexpr int32_t kNameComboId = 609;

    explicit DiaInputMini(uint32_t captionId);

    // Shows the check box as "Enable acknowledge"; set before the page is shown.
    void SetRelabel(bool on) { m_relabel = on; }

    // The operator input of an object that shows the date or the time only where set: an
    // object that shows neither takes none (switched off), and the box is open where the
    // terminal supports the input and the object shows either. Once the page has controls.
    void TakeInputOnlyWith(bool showsDateOrTime, bool supported);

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
