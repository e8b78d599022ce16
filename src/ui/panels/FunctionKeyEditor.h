#pragma once
// The editor of a list of function keys: every key of its ranges is a row of the list; the
// upper half edits the selected key's function, its operand and its security level.
// Update stores the edited key at once, Clear deletes it. The function key dialog holds it
// for a block's local keys or an expansion keyboard's keys, the function key view for the
// project's own keys; the window that holds it answers the editor's questions of
// discarding, checking and marking edits.

#include "objects/lists/DKey.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/panels/FunctionKeyRules.h"
#include "ui/panels/RowEditorHost.h"

#include <QWidget>

#include <cstdint>
#include <vector>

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
class CKDView;
class DBlock;
class DKeyContainer;
class DQkey;

// A range of key numbers: the first and how many.
struct FunctionKeyRange {
    int32_t first = 1;
    int32_t count = 0;
};

class FunctionKeyEditor : public QWidget {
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

    // The rows are the keys of the ranges in order. block: the key field column and button
    // where the model has key fields; keyboard: the keys are an expansion keyboard's. With
    // neither the key field button is hidden.
    FunctionKeyEditor(RowEditorHost& host, DKeyContainer* keys, std::vector<FunctionKeyRange> ranges,
                      DBlock* block, DQkey* keyboard, QWidget* parent = nullptr);
    ~FunctionKeyEditor() override;

    // Fills the list and the controls and shows the key of the start row.
    void Init(int startRow);
    // The row of the key number; 0 for a number without a row.
    int RowOfKey(int32_t keyNo) const;
    // Reads the controls into the edited key and lets the terminal's key converter check it.
    bool ValidateKey();
    // Stores the signal controls into the edited key.
    void StoreSignal();
    // The signal controls enabled as the address edit is, after the IO naming changed.
    void EnableSignalLikeAddress() { m_io.EnableLikeAddress(); }

    // Whether a key was stored or cleared.
    bool WasChanged() const { return m_changed != 0; }

    CJQListCtrl* GetListControl() const { return m_list; }
    // The rows' texts and the block choices again from the project, after a change made
    // elsewhere (a block renamed, a key stored by another window); the selection and the
    // edited key stay as they are.
    void RefreshFromProject();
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

signals:
    void exitClicked();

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

    void onUpdate();
    void onClear();
    void onTextStrip();
    void onKeyField();
    void onEditMacros();
    void onFunctionRadio(int32_t function);
    void onEventChosen();
    void onBlockNameChosen();
    void onBlockNumberChanged(const QString& text);
    // The control that shows a field of the edited key; null for none.
    QWidget* controlOfField(const DDataField* field) const;
    // The name list shows the block whose number the number combo holds.
    void bringBlockNameInStep();

    RowEditorHost& m_host;
    IOAddressEntry m_io;
    DKey m_edited;
    DBlock* m_block;
    DKeyContainer* m_keys;
    std::vector<FunctionKeyRange> m_ranges;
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
