#pragma once
// The alarm import: one new alarm for every signal of a range of the controller's IO name
// list that has a comment, the comment becoming the alarm text. The user gives the start
// and end signals and the settings all created alarms share; the dialog stays open after
// each import until Exit.

#include "objects/lists/DAlarm.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/AlarmControls.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace td {

class CEmailListBox;
class CIOButton;
class CIOEdit;
class CUniComboBox;
class CZEVComboBox;
class IONamingDrvInt;

class CDiaAlarmImport : public QDialog, public AlarmControlIds {
    Q_OBJECT
public:
    static constexpr int32_t kIdStart = 704;
    static constexpr int32_t kIdStartButton = 705;
    static constexpr int32_t kIdStartName = 528;
    static constexpr int32_t kIdEnd = 1503;
    static constexpr int32_t kIdEndButton = 1504;
    static constexpr int32_t kIdEndName = 685;
    static constexpr int32_t kIdImport = 1;

    explicit CDiaAlarmImport(QWidget* parent = nullptr);

    // True once an alarm was imported.
    bool IsImported() const { return m_imported; }
    const std::string& GetMailToList() const { return m_mailTo; }

    void OnImport();
    void OnExit();
    void OnSignalTypeChanged();
    void OnChooseMailTo();

    void reject() override { OnExit(); }

private:
    void buildControls();
    // A failed check: its message under "Import", the focus to the edit with its text
    // selected; null.
    IONamingDrvInt* refuse(uint32_t message, QLineEdit* focus);
    // Whether the naming holds an entry at exactly the address.
    static bool existsInList(IONamingDrvInt& naming, const std::string& address);
    // The checks of an import before any alarm is made; the naming of the start's
    // controller or null after a message.
    IONamingDrvInt* checkRange();
    // The alarm of one commented name-list entry.
    std::unique_ptr<DAlarm> alarmOf(const std::string& address, const std::string& comment);

    DAlarm m_template;
    DAlarm m_end;
    IOAddressEntry m_startEntry;
    IOAddressEntry m_endEntry;
    IOAddressEntry m_ackEntry;
    IOAddressEntry m_remoteAckEntry;
    std::string m_mailTo;
    bool m_imported = false;

    CIOEdit* m_start = nullptr;
    CIOEdit* m_endEdit = nullptr;
    QRadioButton* m_digital = nullptr;
    QRadioButton* m_analog = nullptr;
    QRadioButton* m_on = nullptr;
    QRadioButton* m_off = nullptr;
    QComboBox* m_condition = nullptr;
    QLineEdit* m_conditionValue = nullptr;
    CIOEdit* m_ack = nullptr;
    QCheckBox* m_reset = nullptr;
    CIOEdit* m_remoteAck = nullptr;
    CUniComboBox* m_group = nullptr;
    QComboBox* m_infoBlock = nullptr;
    CZEVComboBox* m_infoBlockName = nullptr;
    CEmailListBox* m_mailList = nullptr;
    QPushButton* m_mailChoose = nullptr;
    QCheckBox* m_ackRequired = nullptr;
    QCheckBox* m_history = nullptr;
    QCheckBox* m_printer = nullptr;
    QCheckBox* m_repeat = nullptr;
};

} // namespace td
