#pragma once
// The "Event" tab of the dynamics page: the object's events, each a condition on the value
// the operator enters and an action (write a bit or word signal, or run a macro). Add,
// Update and Delete change the working function container at once, so the sheet's Cancel
// undoes them; the list always mirrors the container's events in container order.

#include "core/fields/DIOValue.h"
#include "ui/dialogs/CTabCtrlDialogGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace td {

class CIOButton;
class CJQListCtrl;
class CZEVEditOem;
class DBase;
class DEvent;
class DFuncContainer;

class CEventPage : public CTabCtrlDialogGeneral {
public:
    static constexpr int32_t kEventNameId = 1059;
    static constexpr int32_t kConditionId = 1434;
    static constexpr int32_t kConditionValueId = 1401;
    static constexpr int32_t kActionId = 1000;
    static constexpr int32_t kSignalLabelId = 337;
    static constexpr int32_t kSignalId = 338;
    static constexpr int32_t kBrowseId = 339;
    static constexpr int32_t kDatatypeId = 335;
    static constexpr int32_t kIONameId = 340;
    static constexpr int32_t kMacroId = 701;
    static constexpr int32_t kEditMacrosId = 222;
    static constexpr int32_t kValueId = 528;
    static constexpr int32_t kUpdateId = 221;
    static constexpr int32_t kAddId = 744;
    static constexpr int32_t kDeleteId = 223;
    static constexpr int32_t kListId = 1399;

    explicit CEventPage(DBase& object);
    ~CEventPage() override;

    // Takes up the object's current function container and lists its events afresh.
    void Reload() override;
    // Enter: nothing; every change already reached the container.
    void OnOK() override {}

    CJQListCtrl* List() const { return m_list; }
    QComboBox* EventNameCombo() const { return m_eventName; }
    QComboBox* ConditionCombo() const { return m_condition; }
    QLineEdit* ConditionValueEdit() const { return m_conditionValue; }
    QComboBox* ActionCombo() const { return m_action; }
    QLabel* SignalLabel() const { return m_signalLabel; }
    QLineEdit* SignalEdit() const { return m_address; }
    QComboBox* DatatypeCombo() const { return m_datatype; }
    QComboBox* MacroCombo() const { return m_macros; }
    QPushButton* EditMacrosButton() const { return m_editMacros; }
    QLineEdit* ValueEdit() const;
    QPushButton* UpdateButton() const { return m_update; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    // Each column (the list's width - 5) / 5 wide.
    void sizeColumns();
    // Reads the controls into the event; false when the typed signal is an address the
    // driver cannot build (the event then holds the signal the page had before).
    bool controlsToEvent(DEvent& event);
    // The same for Add and Update: an address the driver cannot build is refused with its
    // message.
    bool takeControls(DEvent& event);
    // The event's check; a failure is shown as a message.
    bool checkEvent(DEvent& event);
    void fillRow(int row, DEvent& event);
    void appendRow(DEvent& event);
    DEvent* eventOfRow(int row) const;
    // Shows the event of the one selected row in the controls; then UpdateControls.
    void eventToControls();
    void updateControls();
    void fillMacroList();
    void onAdd();
    void onUpdate();
    void onDelete();
    void onEditMacros();

    DBase& m_object;
    DFuncContainer* m_functions = nullptr;
    // Whether the last event read from or built from the controls writes a signal.
    bool m_ioAction = true;
    // Whether the columns have been sized to the list as it is shown.
    bool m_columnsSized = false;
    IOAddressEntry m_entry;
    DIOValueAnaProp m_ioValue;

    QComboBox* m_eventName = nullptr;
    QComboBox* m_condition = nullptr;
    QLineEdit* m_conditionValue = nullptr;
    QComboBox* m_action = nullptr;
    QLabel* m_signalLabel = nullptr;
    QLineEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_datatype = nullptr;
    QLineEdit* m_ioName = nullptr;
    QComboBox* m_macros = nullptr;
    QPushButton* m_editMacros = nullptr;
    QLabel* m_valueLabel = nullptr;
    CZEVEditOem* m_value = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    CJQListCtrl* m_list = nullptr;
};

} // namespace td
