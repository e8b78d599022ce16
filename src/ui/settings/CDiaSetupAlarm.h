#pragma once
// "Alarm Settings": the signals that report active and unacknowledged alarms, erase the
// alarm list and enable alarm handling, the size of the list, the default font of the
// list, the alarm symbol, when alarms go out by e-mail, the backlight reaction and the
// alarm cursor colour. The dialog edits a copy of the project's alarm settings and writes
// back on OK only the fields the model supports; the others keep the project's values.

#include "core/fields/DFColor.h"
#include "setup/DSetupAlarm.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class CColorSelectButton;

class CDiaSetupAlarm : public CDiaGeneral {
public:
    static constexpr size_t kSignals = 4;

    explicit CDiaSetupAlarm(QWidget* parent = nullptr);

    void PreInitDialog() override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

    // The reset check follows the list erase address: without one it is off and disabled.
    void UpdateResetCheck();

protected:
    bool DoDataExchange(bool save) override;

private:
    DIOValue& field(size_t n);
    // The font sizes the model accepts for the alarm list, up to the resizable one.
    void fillFontSizeCombo();
    void storeSignals();

    DSetupAlarm m_copy;
    std::array<IOAddressEntry, kSignals> m_entries;
    int32_t m_symbol = -1;
    int32_t m_email = -1;
    int32_t m_backlight = -1;
    uint32_t m_listLength = 0;
    bool m_reset = false;
    std::string m_font;
    DFColor m_cursorColor;

    QLineEdit* m_listLengthEdit;
    QCheckBox* m_resetCheck;
    QComboBox* m_fontCombo;
    std::array<QRadioButton*, 4> m_symbolRadios;
    std::array<QRadioButton*, 4> m_emailRadios;
    std::array<QRadioButton*, 3> m_backlightRadios;
    CColorSelectButton* m_cursorButton;
};

} // namespace td
