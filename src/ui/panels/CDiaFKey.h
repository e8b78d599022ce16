#pragma once
// The function keys of one screen block (its local keys) or of one expansion keyboard:
// every key of the range is a row of the list; the upper half edits the selected key's
// function, its operand and its security level. Update stores the edited key at once,
// Clear deletes it; the dialog has no OK, only Exit.

#include "objects/lists/DKey.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/panels/FunctionKeyRules.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace td {

class CIOButton;
class CIOEdit;
class CJQListCtrl;
class DBlock;
class DKeyContainer;
class DQkey;

// The row the next function key dialog selects when it opens (the key number minus 1);
// the dialog sets it back to 0.
extern int32_t FKeyDialogStartRow;

class CDiaFKey : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kList = 712, kUpdate = 221, kClear = 264, kTextStrip = 266, kKeyField = 267, kEditMacros = 222, kExit = 2,
        kIORadio = 1026, kJumpRadio = 1027, kSetRadio = 1028, kIncrementRadio = 1029, kDecrementRadio = 1030,
        kOtherRadio = 1031, kMomentaryRadio = 1040, kMacroRadio = 1043, kIncrementLabel = 1056,
        kDecrementLabel = 1057, kAddress = 338, kBrowse = 339, kIndexCombo = 334, kStationCombo = 335,
        kSignalName = 1034, kEventLabel = 551, kEvent = 565, kEventValueLabel = 336, kEventValue = 531,
        kSetValue = 1055, kSetSpin = 1039, kIncrementValue = 529, kIncrementSpin = 1041, kDecrementValue = 530,
        kDecrementSpin = 1042, kBlockNumber = 564, kBlockName = 1005, kMacroList = 701, kOtherList = 700,
        kSecurityLabel = 573, kSecurityNumber = 1032, kSecurityName = 1033,
    };

    // keyboard given: its keys are edited and block, when given too, only serves the key
    // field column and button. Otherwise the block's local keys are edited.
    CDiaFKey(DBlock* block, DQkey* keyboard, QWidget* parent = nullptr);
    ~CDiaFKey() override;

    // Whether a key was stored or cleared; readable after the dialog ended.
    bool WasChanged() const { return m_changed != 0; }

    virtual bool ConfirmDiscardChanges();
    virtual CJQListCtrl* GetListControl() const { return m_list; }
    void FillKeyList();
    void SetKeyRow(int row, DKey& key);
    void GetKeyOfRow(int row, DKey& key);
    void SelectRow(int row);
    int GetSelectedRow() const;

    void ShowKey(const DKey& key);
    void ReadKey(DKey& key);
    void UpdateControls();
    void OnSelectionChanged();
    void FillOtherFunctions();
    void FillMacros();

    bool Validate() override;
    void StoreToProject() override;
    void OnInitItems() override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    // Ending the dialog keeps its place and column widths and tells the block's views.
    void done(int result) override;

private:
    void buildControls();
    // Attaches the I/O entry and fills the combo boxes of the function controls.
    void fillFunctionControls();
    bool hasKeyFieldColumn() const;
    int32_t keyNoOfRow(int row) const;
    int32_t checkedFunction() const;
    void uncheckFunctionRadios();
    void sendHint(int32_t hint, DBase* object);
    bool dependentViewOpen() const;
    void saveProfile();
    void applyProfile();

    void onUpdate();
    void onClear();
    void onTextStrip();
    void onKeyField();
    void onEditMacros();
    void onFunctionRadio(int32_t function);
    void onEventChosen();
    void onBlockNameChosen();
    void onBlockNumberChanged(const QString& text);
    // The name list shows the block whose number the number combo holds.
    void bringBlockNameInStep();

    IOAddressEntry m_io;
    DKey m_edited;
    DBlock* m_block;
    DKeyContainer* m_keys = nullptr;
    int32_t m_firstKeyNo = 1;
    int32_t m_keyCount = 0;
    KeyFunctionSupport m_support;
    int32_t m_currentRow = -1;
    bool m_inSelectionChange = false;
    DQkey* m_keyboard;
    int32_t m_changed = 0;

    CJQListCtrl* m_list = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_textStrip = nullptr;
    QPushButton* m_keyField = nullptr;
    QPushButton* m_editMacros = nullptr;
    QRadioButton* m_ioRadio = nullptr;
    QRadioButton* m_setRadio = nullptr;
    QRadioButton* m_incrementRadio = nullptr;
    QRadioButton* m_decrementRadio = nullptr;
    QRadioButton* m_momentaryRadio = nullptr;
    QRadioButton* m_jumpRadio = nullptr;
    QRadioButton* m_macroRadio = nullptr;
    QRadioButton* m_otherRadio = nullptr;
    QLabel* m_incrementLabel = nullptr;
    QLabel* m_decrementLabel = nullptr;
    CIOEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_indexCombo = nullptr;
    QComboBox* m_stationCombo = nullptr;
    QLineEdit* m_signalName = nullptr;
    QLabel* m_eventLabel = nullptr;
    QComboBox* m_event = nullptr;
    QLabel* m_eventValueLabel = nullptr;
    QLineEdit* m_eventValue = nullptr;
    QLineEdit* m_setValue = nullptr;
    QScrollBar* m_setSpin = nullptr;
    QLineEdit* m_incrementValue = nullptr;
    QScrollBar* m_incrementSpin = nullptr;
    QLineEdit* m_decrementValue = nullptr;
    QScrollBar* m_decrementSpin = nullptr;
    QComboBox* m_blockNumber = nullptr;
    QComboBox* m_blockName = nullptr;
    QComboBox* m_macroList = nullptr;
    QComboBox* m_otherList = nullptr;
    QLabel* m_securityLabel = nullptr;
    QComboBox* m_securityNumber = nullptr;
    QComboBox* m_securityName = nullptr;
};

} // namespace td
