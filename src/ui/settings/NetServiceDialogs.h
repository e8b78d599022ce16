#pragma once
// The dialogs of the terminal's TCP/IP network services. Each edits a working copy of one
// service of the project's list: the bound items load from the copy, OK checks the copy
// through the model's network-service converter (a disabled service is checked as if it
// were enabled, since it may be enabled later in the services list without opening its
// dialog) and writes it into the project's service; Cancel drops the copy. Whether a
// service runs is set in the services list, never here.
//
// This header holds what they share and the four simple ones: WWW server, FTP server,
// terminal controller and the general dialog of the services without fields of their own.

#include "setup/DSetupNetService.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <memory>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class QCheckBox;

namespace td {

class DSetupNetAccounts;

class CDiaSetupNetService : public CDiaGeneral {
public:
    bool Validate() override;
    void StoreToProject() override;

protected:
    CDiaSetupNetService(DSetupNetService& service, const char* title, QWidget* parent);

    void PreInitDialog() override { LoadItems(); }
    // The dialog's signal entries: checked with their messages, then stored into the copy.
    virtual bool ValidateSignals() { return true; }
    virtual void StoreSignals() {}

    // The port item: the copy's port in the edit, the label (when given) enabled with it.
    bool BindPort(FieldBinding& record, QLineEdit* edit, QWidget* label);
    // A row of the grid: the label, then the control.
    static void AddRow(QGridLayout* grid, QWidget* label, QWidget* control);

    template <class Service>
    Service& Copy()
    {
        return static_cast<Service&>(*m_copy);
    }

    DSetupNetService& m_service;
    std::unique_ptr<DSetupNetService> m_copy;
    uint32_t m_port = 0;
    QVBoxLayout* m_layout;
};

// Takes digits only as the user types, as the number edits of these dialogs do.
QLineEdit* DigitsOnly(QLineEdit* edit);

class CDiaSetupNetServiceWWWServer : public CDiaSetupNetService {
public:
    explicit CDiaSetupNetServiceWWWServer(DSetupNetServiceWWWServer& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    // The account box: an empty entry, then the accounts' user names in list order.
    void OnInitItems() override;

private:
    DSetupNetAccounts* m_accounts;
    std::string m_userName;
    QLineEdit* m_portEdit;
    QComboBox* m_accountBox;
};

class CDiaSetupNetServiceFTPServer : public CDiaSetupNetService {
public:
    static constexpr int kTextLimit = 40;

    explicit CDiaSetupNetServiceFTPServer(DSetupNetServiceFTPServer& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;

protected:
    // The login texts take at most kTextLimit characters: a longer one read from the project
    // is refused here, with the focus on its edit.
    bool DoDataExchange(bool save) override;

private:
    uint32_t m_dataPort = 0;
    std::string m_preLogin;
    std::string m_postLogin;
    int32_t m_requestLogin = 0;
    int32_t m_timeOut = 0;
    QLineEdit* m_portEdit;
    QLineEdit* m_dataPortEdit;
    QLineEdit* m_preLoginEdit;
    QLineEdit* m_postLoginEdit;
    QCheckBox* m_requestLoginBox;
    QLineEdit* m_timeOutEdit;
};

class CDiaSetupNetServiceTermCtrl : public CDiaSetupNetService {
public:
    explicit CDiaSetupNetServiceTermCtrl(DSetupNetServiceTermCtrl& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;

private:
    int32_t m_authentication = 0;
    QLineEdit* m_portEdit;
    QCheckBox* m_authenticationBox;
};

// The services without a dialog of their own (application transfer, DHCP server, SMTP
// server, POP3 client): their port alone. The copy keeps the service's type.
class CDiaSetupNetServiceGeneral : public CDiaSetupNetService {
public:
    explicit CDiaSetupNetServiceGeneral(DSetupNetService& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;

private:
    QLineEdit* m_portEdit;
};

// Registers every service dialog under its class name. The argument is the service type;
// the project's service of that type is edited, and no dialog is given when the project
// has none or its class does not fit the dialog.
void RegisterNetServiceDialogs();

} // namespace td
