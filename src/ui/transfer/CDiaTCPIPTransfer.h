#pragma once
// The TCP/IP login of a transfer: the terminal's host address, its transfer and control
// ports and the user's login, kept in the project (the password only when the user asks
// for it). It warns before a transfer that changes the panel's IP address and when the
// user may not switch the terminal between run and transfer mode.

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;

namespace td {

class DProject;

class CDiaTCPIPTransfer : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int {
        kHost = 1066, kUser = 1067, kPassword = 1068, kTransferPort = 1069, kSavePassword = 1070,
        kControlPort = 1071,
    };

    // project may be null; password, when given, receives the password typed; checkRights:
    // the terminal is to switch between run and transfer mode through its controller.
    CDiaTCPIPTransfer(DProject* project, const std::string& caption, std::string* password, bool checkRights,
                      QWidget* parent = nullptr);

    // Leading zeros of the address groups after the first go: "192.168.001.010" becomes
    // "192.168.1.10". Only a text of digits and dots is such an address; a name stays.
    static std::string CleanHostAddress(const std::string& host);

    // The terminal's own address in the project's network connections: connection 1's when
    // it has a port, else connection 2's when that has one, else empty.
    std::string GetProjectTerminalAddress() const;
    std::string GetConnection2Address() const;
    // Connection 1 or 2 lies on an Ethernet card port with a manual address.
    bool HasManualEthernetAddress() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool confirmAddressChange(const std::string& host);
    bool confirmRights(const std::string& user);

    DProject* m_project;
    std::string* m_passwordOut;
    bool m_checkRights;
    bool m_initialised = false;
    QLineEdit* m_host;
    QLineEdit* m_controlPort;
    QLineEdit* m_transferPort;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_savePassword;
};

} // namespace td
