#pragma once
// The alarm view (view kind 3): the project's alarms in a list that sorts by its columns,
// and below an editor for one alarm (its text line with embedded fields, its signal and
// condition, the acknowledge signals, group, info block, e-mail recipients and flags). The
// editor works on a copy: Add appends it as a new alarm, Update replaces the selected
// alarm, Delete removes the selected ones after one question; Copy, Cut and Paste move
// whole alarms with their groups. Import creates alarms from a range of the IO name list;
// where the tag server offers its alarm interface, Synchronise and Import... exchange the
// tagged alarms with it.

#include "objects/lists/DAlarm.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/AlarmControls.h"

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace td {

class CAlarmEdit;
class CEmailListBox;
class CIOButton;
class CIOEdit;
class CJQListCtrlUni;
class CUniComboBox;
class CZEVComboBox;
class DAlarmContainer;
class DAlarmGroup;
class DAlarmGroupContainer;

class CViewAlarm : public CFormViewGeneral, public AlarmControlIds {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 120;
    static constexpr int32_t kIdList = 1028;
    static constexpr int32_t kIdText = 296;
    static constexpr int32_t kIdSignal = 297;
    static constexpr int32_t kIdSignalButton = 301;
    static constexpr int32_t kIdSignalName = 298;
    static constexpr int32_t kIdAlarmWhen = 1487;
    static constexpr int32_t kIdAckButton = 302;
    static constexpr int32_t kIdAckName = 327;
    static constexpr int32_t kIdRemoteAckButton = 996;
    static constexpr int32_t kIdRemoteAckName = 997;
    static constexpr int32_t kIdGroupLabel = 307;
    static constexpr int32_t kIdInfoBlockLabel = 343;
    static constexpr int32_t kIdTagbridgeLabel = 1501;
    static constexpr int32_t kIdSynchronise = 469;
    static constexpr int32_t kIdTagImport = 468;
    static constexpr int32_t kIdUpdate = 221;
    static constexpr int32_t kIdAdd = 303;
    static constexpr int32_t kIdDelete = 223;
    static constexpr int32_t kIdImport = 224;
    static constexpr uint32_t kEditClear = 57632;
    static constexpr uint32_t kInsertNumeric = 30021;
    static constexpr uint32_t kInsertDigitalText = 30067;

    CViewAlarm();

    // Makes this view the view of every new window of the alarms' kind.
    static void Register();
    // The sort state all alarm views share: column 0 to 3, direction 1, -1 or 0 (the
    // container's order); back to 0 and 0 for tests.
    static int32_t GetSortColumn();
    static int32_t GetSortDirection();
    static void ResetSort();

    CJQListCtrlUni* GetList() const { return m_list; }
    CAlarmEdit* GetTextEdit() const { return m_textEdit; }
    DAlarm& GetEditedAlarm() const;
    const std::string& GetMailToList() const { return m_mailTo; }

    // Buttons and commands.
    void OnAdd();
    void OnUpdateButton();
    void OnDelete() { DeleteSelected(true); }
    void DeleteSelected(bool ask);
    void OnImport();
    void OnChooseMailTo();
    void OnEditCopy();
    void OnEditPaste();
    // Sorts by the column as a click on its header does.
    void SortByColumn(int column);
    // The rows anew from the container, sorted.
    void FillList();
    // The editor shows the selection.
    void ShowSelectedAlarm();
    // Selects the alarm's row alone and shows it; nothing for an alarm not in the list.
    void SelectAlarm(DBase* alarm);
    // Tells the views of the document about an alarm where an IO cross reference or a
    // project test result is open; an alarm about to be deleted announces its fields first.
    static void NotifyAlarmViews(DAlarm* alarm, int32_t hint);
    // The alarm's group into the edited alarm from the group combo.
    void StoreGroup();
    // The editor's controls into the edited alarm.
    void StoreEditsToAlarm();

    // Shell.
    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool ApplyToSelection(CRefIOTable& table) override;
    bool Validate() override;
    bool DescribeItem(int n, FieldBinding& record) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override;
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // OnUpdate's reaction to one hint.
    void updateForHint(int32_t hint, DBase* object);
    // The rows anew after alarms or their signals changed elsewhere: the alarm the editor
    // shows stays selected where it is still listed, and an edit in progress goes only when
    // the user agrees, as at every other refill; kept, it stays with its alarm.
    void refillKeepingEdit();
    // The info block choices anew (blocks renamed, made or deleted elsewhere).
    void refillInfoBlocks();
    DAlarmContainer* alarms() const;
    // The alarm of a row (through its item data) and its container position.
    DAlarm* alarmOfRow(int row) const;
    int32_t positionOfRow(int row) const;
    // The rows' item data, and the row that holds a position (-1 when none).
    int rowOfPosition(int32_t position) const;
    // The alarms of the rows (null for a row without one) in one walk of the container, and
    // the rows of the positions (-1 for one no row holds) in one pass over the rows.
    std::vector<DAlarm*> alarmsOfRows(const std::vector<int>& rows) const;
    std::vector<int> rowsOfPositions(const std::vector<int32_t>& positions) const;
    std::vector<int> selectedRows() const;
    void selectRow(int row);
    void setRowTexts(int row, DAlarm& alarm);
    // The signal, condition and (unless in Unicode text mode) text columns of the alarm's
    // item; in Unicode text mode the wide text for its text column.
    std::u16string setItemTexts(QTreeWidgetItem& item, DAlarm& alarm) const;
    // Sorts the rows by the column and direction of the shared sort state, stable.
    void sortRows();
    void onSignalTypeChanged();
    void onAckRequiredClicked();
    void onAckTextChanged();
    void updateRepeatCountState();
    void enableUpdate();
    // The editor's controls from the edited alarm.
    void loadEditor();
    void enableEditor(bool single, size_t selected);
    // The editor disabled for several selected rows, with the mail list hidden.
    void enableSeveralRows(size_t selected);
    void showMailControls(bool shown, bool enabled);
    bool mailControlsWanted() const;
    // The control that edits the field of the edited alarm; null for none.
    QWidget* controlOfField(const DDataField* field);
    // The digital and analog checks of Add and Update; false after their message.
    bool checkSignalType();
    // Selects "DEFAULT", or the first group, for an Add without a chosen group. On an empty
    // list it makes a stand-in "DEFAULT" named outside the text library and answers it
    // (else null); Add removes it again after the check.
    DAlarmGroup* chooseDefaultGroup(DAlarmGroupContainer& groups);
    void advanceSignal();
    void synchroniseTags(bool import);
    void showTagbridgeControls();
    void focusTextWithSelection();
    bool listHasFocus() const;
    bool textHasFocus() const;

    IOAddressEntry m_signalEntry;
    IOAddressEntry m_ackEntry;
    IOAddressEntry m_remoteAckEntry;
    // The item variables.
    std::array<int32_t, 4> m_checks{};  // printer, history, reset, acknowledge
    int32_t m_repeat = 0;
    int32_t m_onFalling = 0;
    std::string m_blockNo;
    std::string m_condition;
    std::string m_conditionValue;
    std::string m_mailTo;
    DAlarm::IOActiveField m_rememberedSignal;
    int m_previousRow = -1;
    // The alarm the editor was last loaded from; only compared, as it may have been deleted.
    DAlarm* m_shownAlarm = nullptr;
    int m_lastSelectedRow = -1;
    bool m_ioButtonsAvailable = true;
    bool m_unicode = false;
    bool m_showing = false;

    CAlarmEdit* m_textEdit = nullptr;
    CIOEdit* m_signal = nullptr;
    CIOButton* m_signalButton = nullptr;
    QLineEdit* m_signalName = nullptr;
    QRadioButton* m_digital = nullptr;
    QRadioButton* m_analog = nullptr;
    QRadioButton* m_on = nullptr;
    QRadioButton* m_off = nullptr;
    QComboBox* m_conditionCombo = nullptr;
    QLineEdit* m_conditionEdit = nullptr;
    CIOEdit* m_ack = nullptr;
    CIOButton* m_ackButton = nullptr;
    QLineEdit* m_ackName = nullptr;
    QCheckBox* m_reset = nullptr;
    CIOEdit* m_remoteAck = nullptr;
    CIOButton* m_remoteAckButton = nullptr;
    QLineEdit* m_remoteAckName = nullptr;
    CUniComboBox* m_group = nullptr;
    QComboBox* m_infoBlock = nullptr;
    CZEVComboBox* m_infoBlockName = nullptr;
    QLabel* m_mailLabel = nullptr;
    CEmailListBox* m_mailList = nullptr;
    QPushButton* m_mailChoose = nullptr;
    QCheckBox* m_ackRequired = nullptr;
    QCheckBox* m_history = nullptr;
    QCheckBox* m_printer = nullptr;
    QCheckBox* m_repeatCheck = nullptr;
    CJQListCtrlUni* m_list = nullptr;
    QLabel* m_tagbridgeLabel = nullptr;
    QPushButton* m_synchronise = nullptr;
    QPushButton* m_tagImport = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace td
