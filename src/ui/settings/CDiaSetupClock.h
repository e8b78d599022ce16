#pragma once
// "Date / Time Format": the terminal's date and time formats, the clock it uses (its own or
// a controller's), the copying of its clock into a register of controller 1 or 2 and the
// daylight-saving rule. The dialog edits a copy of the project's clock settings and writes
// the copy back on OK; "Europe" and "U.S." fill in the rule from the application settings.

#include "setup/DSetupClock.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class CIOButton;

class CDiaSetupClock : public CDiaGeneral {
public:
    explicit CDiaSetupClock(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

    // Enables the clock source radios, the copy checks, their intervals and registers.
    void UpdateClockControls();
    void OnEuropeDefaults() { applyRuleDefaults(false); }
    void OnUsDefaults() { applyRuleDefaults(true); }

private:
    void applyRuleDefaults(bool us);
    QWidget* item(int32_t id) const;
    // The rule's choice fields of the copy, in item order (items 5 to 10).
    std::array<DEnumerated*, 6> ruleFields();

    DSetupClock m_copy;
    // Item variables, in item order.
    std::string m_dateFormat;
    std::string m_timeFormat;
    int32_t m_dumpToDevice = 0;
    int32_t m_interval = 0;
    int32_t m_useTermClock = -1;
    std::array<std::string, 6> m_rule;
    std::string m_startHour;
    std::string m_startAdjust;
    std::string m_endHour;
    std::string m_endAdjust;
    int32_t m_dumpToDevice2 = 0;
    int32_t m_interval2 = 0;

    QComboBox* m_dateCombo;
    QComboBox* m_timeCombo;
    QCheckBox* m_dump1;
    QLineEdit* m_interval1Edit;
    std::array<QRadioButton*, 3> m_clockRadios;
    std::array<QComboBox*, 6> m_ruleCombos;
    QLineEdit* m_startHourEdit;
    QLineEdit* m_startAdjustEdit;
    QLineEdit* m_endHourEdit;
    QLineEdit* m_endAdjustEdit;
    QCheckBox* m_dump2;
    QLineEdit* m_interval2Edit;
    QLineEdit* m_register1Edit;
    CIOButton* m_register1Button;
    QLineEdit* m_register1Name;
    QLineEdit* m_register2Edit;
    CIOButton* m_register2Button;
    QLineEdit* m_register2Name;
    IOAddressEntry m_register1;
    IOAddressEntry m_register2;
    bool m_register2Bound = false;
};

} // namespace td
