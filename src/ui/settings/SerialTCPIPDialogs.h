#pragma once
// The four dialogs the serial TCP/IP connection dialog opens on its working copy of the
// connection: host configuration and addresses, dial-up modem, logon script and the PPP
// options. Each checks what was entered before it writes anything into the connection,
// so a refused OK followed by Cancel leaves the connection as it was. The connection
// dialog writes the project; these leave the document's modified mark to it.

#include "setup/DSetupNetConn.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace td {

class CIPEdit;

// "TCP/IP Settings": how the terminal gets its address, and the five addresses.
class DIASerialTCPIP : public CDiaGeneral {
public:
    explicit DIASerialTCPIP(DSetupNetConn& connection, QWidget* parent = nullptr);

    // The connection into the controls.
    void LoadItems() override;
    // The controls into the connection.
    void StoreChangedItems() override;
    // All five addresses must be valid, the disabled ones included (the terminal receives
    // them all): Gateway, IP Address, Primary DNS, Secondary DNS, Subnet mask.
    bool ValidateAndStore() override;
    void OnInitItems() override;
    void StoreToProject() override { StoreChangedItems(); }
    // The addresses the chosen configuration lets the user enter.
    void UpdateEnabling();

protected:
    // The item ids of the controls; a name id of 0: no connection name row.
    struct Ids {
        int32_t name;
        int32_t configuration;
        int32_t address;
        int32_t subnetMask;
        int32_t gateway;
        int32_t dns1;
        int32_t dns2;
    };
    // The dialog is at least as wide as its title.
    DIASerialTCPIP(DSetupNetConn& connection, const QString& title, const Ids& ids, QWidget* parent);

    DSetupNetConn& m_connection;
    QLineEdit* m_name = nullptr;
    QComboBox* m_configuration;
    CIPEdit* m_address;
    CIPEdit* m_subnetMask;
    CIPEdit* m_gateway;
    CIPEdit* m_dns1;
    CIPEdit* m_dns2;
};

// "Modem setup": a dial-up modem on the connection's serial line.
class DIASerialTCPIPModem : public CDiaGeneral {
public:
    explicit DIASerialTCPIPModem(DSetupNetConn& connection, QWidget* parent = nullptr);

    void LoadItems() override;
    void StoreChangedItems() override;
    void OnInitItems() override;
    void StoreToProject() override { StoreChangedItems(); }
    // The modem's fields are enabled with "Enable modem".
    void UpdateEnabling();

protected:
    // The idle time: a text that is no number is refused with the framework's message.
    bool DoDataExchange(bool save) override;

private:
    DSetupNetConn& m_connection;
    uint32_t m_idleMinutes = 0;
    QCheckBox* m_enabled;
    QLineEdit* m_idle;
    QLineEdit* m_telephone;
    QLineEdit* m_setupString;
};

// "Logon Script": the connection's ten script rows, one line each.
class DIASerialTCPIPLogonScript : public CDiaGeneral {
public:
    static constexpr int kMaxLineLength = 256;

    explicit DIASerialTCPIPLogonScript(DSetupNetConn& connection, QWidget* parent = nullptr);

    // The non-empty rows, one line each.
    void LoadItems() override;
    void StoreChangedItems() override;
    // At most ten lines, and a script the terminal takes (the connection's own check).
    bool Validate() override;
    void OnInitItems() override { LoadItems(); }
    void StoreToProject() override { StoreChangedItems(); }

private:
    // The edit's lines, the last line break ending the last line.
    QStringList lines() const;
    // The lines into the rows of the connection: line k into row k.
    void storeInto(DSetupNetConn& connection) const;

    DSetupNetConn& m_connection;
    QPlainTextEdit* m_script;
};

// "Advanced PPP Settings": header compression and the addresses asked for or offered at
// both ends of the link. It edits a copy of its own and writes it into the connection on
// an accepted OK.
class CDiaSetupPPPAdvanced : public CDiaGeneral {
public:
    explicit CDiaSetupPPPAdvanced(DSetupNetConn& connection, QWidget* parent = nullptr);

    void LoadItems() override;
    void StoreChangedItems() override;
    // An address is checked only while it is asked for or offered.
    bool ValidateAndStore() override;
    void OnInitItems() override;
    void StoreToProject() override;
    void UpdateEnabling();

private:
    DSetupNetConn& m_connection;
    DSetupNetConn m_copy;
    QCheckBox* m_compression;
    QCheckBox* m_requestRemote;
    CIPEdit* m_remote;
    QCheckBox* m_remoteAsGateway;
    QCheckBox* m_requestLocal;
    CIPEdit* m_local;
};

} // namespace td
