#pragma once
// The "Input" page of the OBC object: whether the operator may switch it, the command
// signal (through the sheet's second I/O address group) with the off and on codes written
// to it, and the security level as a number and a name that mirror each other. The check
// on OK validates the command signal, also when the page was never shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace td {

class CZEVComboBox;
class DGrOPC;
class IOAddressEntry;

class DiaGrOBCInput : public CPropertyPageGeneral {
public:
    static constexpr int32_t kOptionsGroupId = 646;
    static constexpr int32_t kEnableInputId = 336;
    static constexpr SignalGroupIds kCommandIds{0, 651, 652, 0, 0, 653};
    static constexpr int32_t kCommandLabelId = 643;
    static constexpr int32_t kCodeOffLabelId = 644;
    static constexpr int32_t kCodeOffId = 654;
    static constexpr int32_t kCodeOnLabelId = 645;
    static constexpr int32_t kCodeOnId = 655;
    static constexpr int32_t kLevelLabelId = 573;
    static constexpr int32_t kLevelComboId = 608;
    static constexpr int32_t kNameComboId = 609;

    DiaGrOBCInput(uint32_t captionId, IOAddressEntry& command);

    // The binding rows: operator input, security level, on code, off code.
    bool DescribeItem(int n, FieldBinding& record, DGrOPC& copy);
    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

    QCheckBox* EnableBox() const { return m_enable; }
    QLineEdit* CodeOffEdit() const { return m_codeOff; }
    QLineEdit* CodeOnEdit() const { return m_codeOn; }
    QComboBox* LevelCombo() const { return m_level; }
    CZEVComboBox* NameCombo() const { return m_name; }
    const SignalGroupControls& Command() const { return m_command; }

    int32_t man = 0;
    std::string levelText;
    uint32_t codeOn = 0;
    uint32_t codeOff = 0;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrOPC* object() const;

    IOAddressEntry& m_entry;
    SignalGroupControls m_command;
    QCheckBox* m_enable = nullptr;
    QLineEdit* m_codeOff = nullptr;
    QLineEdit* m_codeOn = nullptr;
    QWidget* m_levelLabel = nullptr;
    QComboBox* m_level = nullptr;
    CZEVComboBox* m_name = nullptr;
};

} // namespace td
