#pragma once
// "Serial TCP/IP Connection 1" or "... 2": TCP/IP connection 1 or 2 over a serial line (PPP): its name
// and protocol, whether the terminal calls, answers or both, the login, the two signals
// that request and report the connection, the logon script and the PPP verification. The
// address, modem, script and PPP options are edited in their own dialogs on the same
// working copy; OK in one of them marks this dialog modified. OK here checks the two
// signals and writes the copy into the project's connection of that number only.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/settings/WorkingConnection.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace td {

class DIASetupTCPIPSerConn : public CDiaGeneral, private WorkingConnection {
    Q_OBJECT
public:
    explicit DIASetupTCPIPSerConn(int32_t connection, QWidget* parent = nullptr);

    void LoadItems() override;
    void StoreChangedItems() override;
    bool Validate() override;
    void OnInitItems() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;
    // Enables the controls by protocol, act-as choice, verification and what the model's
    // connections support; the controls are read into the working copy first.
    void UpdateControls();

private:
    void buildControls();
    void OnActAs(int choice);
    void OnAdvanced();
    // Runs a sub-dialog on the working copy; its OK marks this dialog modified.
    template <class Dialog>
    bool runOnCopy();
    bool actsAsServerOnly() const;

    QLineEdit* m_name;
    QComboBox* m_protocol;
    std::array<QRadioButton*, 3> m_actAs;
    QPushButton* m_modem;
    QPushButton* m_tcpip;
    QGroupBox* m_logon;
    QWidget* m_userLabel;
    QLineEdit* m_userName;
    QWidget* m_passwordLabel;
    QLineEdit* m_password;
    QCheckBox* m_useScript;
    QCheckBox* m_connectAtBoot;
    QPushButton* m_editScript;
    QGroupBox* m_verification;
    std::array<QRadioButton*, 3> m_security;
    QPushButton* m_accounts;
    QPushButton* m_advanced;
    IOAddressEntry m_connectEntry;
    IOAddressEntry m_connectedEntry;
};

} // namespace td
