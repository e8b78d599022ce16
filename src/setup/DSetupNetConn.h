#pragma once
// One TCP/IP connection of the terminal (1 or 2): its interface, addresses, name servers
// and gateway, the PPP options of a serial link, a dial-up modem, a logon script of ten
// rows and the two PLC signals that request and report the connection. The model's net
// connection converter gives its defaults, checks it and decides which signals exist.

#include "compiler/settings/TOSetupNetConnection.h"
#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFTCPIPAddress.h"
#include "core/fields/DIOValue.h"

#include <array>
#include <memory>

namespace td {

class DSetupNetConn : public DBase {
public:
    static constexpr int32_t kTypeId = 131;
    static constexpr int32_t kScriptRows = 10;

#define TD_NET_FIELD(Name, Base, Keyword)                            \
    class Name : public Base {                                       \
    public:                                                          \
        const char* GetKeyword() const override { return Keyword; } \
    };
    TD_NET_FIELD(ConnectionName, DString, "ConnectionName")
    TD_NET_FIELD(TerminalAddress, DFTCPIPAddress, "TerminalAddress")
    TD_NET_FIELD(DNS1, DFTCPIPAddress, "DNS1")
    TD_NET_FIELD(DNS2, DFTCPIPAddress, "DNS2")
    TD_NET_FIELD(Gateway, DFTCPIPAddress, "Gateway")
    TD_NET_FIELD(SubnetMask, DFTCPIPAddress, "Subnetmask")
    TD_NET_FIELD(ConnectionNumber, DUnsigned, "ConnectionNumber")
    TD_NET_FIELD(UseVJCompression, DBoolean, "UseVJCompression")
    TD_NET_FIELD(UseLogonScript, DBoolean, "UseLogonScript")
    TD_NET_FIELD(ModemEnabled, DBoolean, "ModemEnabled")
    TD_NET_FIELD(ModemDisconnectIdle, DUnsigned, "ModemDisconnectIdle")
    TD_NET_FIELD(ModemTelephoneNumber, DString, "ModemTelephoneNumber")
    TD_NET_FIELD(ModemSetupString, DString, "ModemSetupString")
    TD_NET_FIELD(ActAsServer, DUnsigned, "ActAsServer")
    TD_NET_FIELD(RequestRemoteAddress, DBoolean, "RequestRemoteAddress")
    TD_NET_FIELD(RequestedRemoteAddress, DFTCPIPAddress, "RequestedRemoteAddress")
    TD_NET_FIELD(OldRequestedRemoteAddress, DFTCPIPAddress, "OldRequestedRemoteAddress")
    TD_NET_FIELD(RequestLocalAddress, DBoolean, "RequestLocalAddress")
    TD_NET_FIELD(RequestedLocalAddress, DFTCPIPAddress, "RequestedLocalAddress")
    TD_NET_FIELD(OldRequestedLocalAddress, DFTCPIPAddress, "OldRequestedLocalAddress")
    TD_NET_FIELD(ConnectAtBoot, DBoolean, "ConnectAtBoot")
    TD_NET_FIELD(UseRemoteAsGW, DBoolean, "UseRemoteAsGW")
#undef TD_NET_FIELD

    // 0 "Manual", 3 "DHCP", 1 "RARP", 2 "BOOTP".
    class NetConfiguration : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "ConfigurationType"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }
        int32_t GetExcludedValue() const override { return -1; }

    private:
        int32_t m_value = 0;
    };
    // 0 "Ethernet", 1 "Serial".
    class NetInterface : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "NetInterface"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }
        int32_t GetExcludedValue() const override { return -1; }

    private:
        int32_t m_value = 0;
    };
    // 0 "PPP".
    class SerialProtocol : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "SerialProtocol"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 1; }
        int32_t GetExcludedValue() const override { return -1; }

    private:
        int32_t m_value = 0;
    };
    // 0 "None", 1 "PAP", 2 "CHAP".
    class SecurityMethod : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Security"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 3; }
        int32_t GetExcludedValue() const override { return -1; }

    private:
        int32_t m_value = 0;
    };
    // The PPP login; at most the converter's text length.
    class UserName : public DString {
    public:
        const char* GetKeyword() const override { return "UserName"; }
        size_t GetMaxLength() const override;
    };
    class Password : public DString {
    public:
        const char* GetKeyword() const override { return "Password"; }
        size_t GetMaxLength() const override;
    };
    // Row n (0-9) is written as "LogonScript_n".
    class LogonScriptRow : public DString {
    public:
        const char* GetKeyword() const override { return "LogonScript"; }
    };
    // Requests the connection: a bit signal, where the model has it.
    class ConnectSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "ConnectSignal"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    // Reports the connection: a word signal, where the model has it.
    class ConnectedSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "ConnectedSignal"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };

    // Applies the converter's defaults when the model has one.
    DSetupNetConn();

    static TOSetupNetConnection* Converter();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The ten rows joined, a carriage return before each row after the first non-empty
    // text; and cut back into the rows at each carriage return (rows left over empty).
    std::string GetLogonScript() const;
    void SetLogonScript(const std::string& text);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetConn>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override { return Converter() != nullptr; }
    bool Check(DBase* context) override;
    // The connection block; the password is shown masked.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    ConnectionName connectionName;
    NetConfiguration configurationType;
    NetInterface netInterface;
    TerminalAddress terminalAddress;
    DNS1 dns1;
    DNS2 dns2;
    Gateway gateway;
    SubnetMask subnetMask;
    ConnectionNumber connectionNumber;
    SerialProtocol serialProtocol;
    SecurityMethod security;
    UseVJCompression useVJCompression;
    UseLogonScript useLogonScript;
    UserName userName;
    Password password;
    ModemEnabled modemEnabled;
    ModemDisconnectIdle modemDisconnectIdle;
    ModemTelephoneNumber modemTelephoneNumber;
    ModemSetupString modemSetupString;
    ActAsServer actAsServer;
    RequestRemoteAddress requestRemoteAddress;
    RequestedRemoteAddress requestedRemoteAddress;
    OldRequestedRemoteAddress oldRequestedRemoteAddress;
    RequestLocalAddress requestLocalAddress;
    RequestedLocalAddress requestedLocalAddress;
    OldRequestedLocalAddress oldRequestedLocalAddress;
    std::array<LogonScriptRow, kScriptRows> logonScript;
    ConnectAtBoot connectAtBoot;
    ConnectSignal connectSignal;
    ConnectedSignal connectedSignal;
    UseRemoteAsGW useRemoteAsGW;
};

} // namespace td
