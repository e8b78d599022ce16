#pragma once
// One network service of the terminal (types 119-129): whether it runs and its port, and
// per kind the fields of its own. One class serves the four kinds without fields of their
// own and keeps their type id; seven subclasses add theirs. The model's network service
// converter decides which kinds exist, gives their defaults and checks them.

#include "compiler/settings/TOSetupNetService.h"
#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFTCPIPAddress.h"
#include "core/fields/DIOValue.h"

#include <array>
#include <memory>

namespace td {

class DSetupNetService : public DBase {
public:
    static constexpr int32_t kAppTransfer = 119;
    static constexpr int32_t kDHCPServer = 120;
    static constexpr int32_t kJDTPServer = 121;
    static constexpr int32_t kJDTPClient = 122;
    static constexpr int32_t kTerminalCtl = 123;
    static constexpr int32_t kTranspMode = 124;
    static constexpr int32_t kFTPServer = 125;
    static constexpr int32_t kSMTPServer = 126;
    static constexpr int32_t kSMTPClient = 127;
    static constexpr int32_t kPOP3Client = 128;
    static constexpr int32_t kWWWServer = 129;

    class EnabledField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "NetServiceEnabled"; }
    };
    class PortField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "NetServicePort"; }
    };

    explicit DSetupNetService(int32_t typeId);

    // The model's network service converter; null when it has none.
    static TOSetupNetService* Converter();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetTypeId() const override { return m_typeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetService>(m_typeId); }
    // The converter's defaults of the type; nothing without a converter.
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    // The enumerator of the object's own class (its base fields included) for level 0.
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    // The caption, port and enabled lines; the kinds add theirs.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    EnabledField enabled;
    PortField port;

protected:
    virtual FieldEnumerator ownFields() const { return &DSetupNetService::EnumerateFields; }
    // The two base fields as positions 0 and 1 of a subclass's enumerator.
    static bool baseField(DBase& object, int n, FieldRef* ref);

private:
    int32_t m_typeId;
};

// The JDTP network's server: its data register, clock synchronisation and client count.
class DSetupNetServiceJDTPServer : public DSetupNetService {
public:
    class DataRegIOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "DataRegIO"; }
        bool IsSupported() const override { return true; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class ClockSyncField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ClockSync"; }
    };
    class MaxClientsField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "NetServiceMaxClients"; }
    };

    DSetupNetServiceJDTPServer() : DSetupNetService(kJDTPServer) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceJDTPServer>(); }
    // A client count of 0 takes the new model's limit, at most 8.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    DataRegIOField dataRegIO;
    ClockSyncField clockSync;
    MaxClientsField maxClients;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }
};

// A station of the JDTP network: its registers, the clock source and the addresses of
// servers 1 to 16, which IO addresses name by number.
class DSetupNetServiceJDTPClient : public DSetupNetService {
public:
    static constexpr int32_t kServers = 16;

    class CtrlRegIOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "CtrlRegIO"; }
        bool IsSupported() const override { return true; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class DataRegIOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "DataRegIO"; }
        bool IsSupported() const override { return true; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class ClockSyncField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ClockSync"; }
    };
    class ClockServerField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "ClockServer"; }
        bool IsInRange(uint32_t value) const override;
    };
    // Server entry n is written as "JDTPServer_n".
    class JDTPServer : public DFTCPIPAddress {
    public:
        const char* GetKeyword() const override { return "JDTPServer"; }
    };

    DSetupNetServiceJDTPClient() : DSetupNetService(kJDTPClient) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceJDTPClient>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The entries are numbered 1 to 16; an empty entry is free.
    bool GetServerAddressField(int32_t number, JDTPServer*& field);
    // Stores the text in the first free entry; false when all are used.
    bool AddServer(const std::string& address);
    // Empties entry number and answers number - 1; other numbers change nothing.
    int32_t ClearServer(int32_t number);
    // The used entries in ascending order, on the object's cursor.
    bool FirstServer(JDTPServer*& field, int32_t& number);
    bool NextServer(JDTPServer*& field, int32_t& number);
    // True when the service is enabled and entry number (1-16) is used.
    bool IsServerUsed(int32_t number) const;

    CtrlRegIOField ctrlRegIO;
    DataRegIOField dataRegIO;
    ClockSyncField clockSync;
    ClockServerField clockServer;
    std::array<JDTPServer, kServers> servers;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }

private:
    int32_t findEmptyServer() const;
    bool findUsedServer(JDTPServer*& field, int32_t& number);

    int32_t m_cursor = 0;
};

class DSetupNetServiceTermCtrl : public DSetupNetService {
public:
    class RequestAuthenticationField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "RequestAuthentication"; }
    };

    DSetupNetServiceTermCtrl() : DSetupNetService(kTerminalCtl) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceTermCtrl>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    RequestAuthenticationField requestAuthentication;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }
};

class DSetupNetServiceTranspMode : public DSetupNetService {
public:
    static constexpr int32_t kUDP = 1;
    static constexpr int32_t kTCP = 2;

    class ProtocolField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Protocol"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = kTCP;
    };

    DSetupNetServiceTranspMode() : DSetupNetService(kTranspMode) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceTranspMode>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    ProtocolField protocol;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }
};

class DSetupNetServiceFTPServer : public DSetupNetService {
public:
    class DataPortField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "DataPort"; }
    };
    class PreLoginTextField : public DString {
    public:
        const char* GetKeyword() const override { return "PreLoginText"; }
    };
    class PostLoginTextField : public DString {
    public:
        const char* GetKeyword() const override { return "PostLoginText"; }
    };
    class RequestLoginField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "RequestLogin"; }
    };
    class ConnectionTimeOutField : public DInteger {
    public:
        const char* GetKeyword() const override { return "ConnectionTimeOut"; }
    };

    DSetupNetServiceFTPServer() : DSetupNetService(kFTPServer) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceFTPServer>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    DataPortField dataPort;
    PreLoginTextField preLoginText;
    PostLoginTextField postLoginText;
    RequestLoginField requestLogin;
    ConnectionTimeOutField connectionTimeOut;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }
};

// The mail client: the server it sends through, its own domain and address, the TCP/IP
// connection that carries the mail and recipient addresses 1 to 16, which e-mail sending
// elsewhere names by number. The texts are held in the ANSI code page.
class DSetupNetServiceSMTPClient : public DSetupNetService {
public:
    static constexpr int32_t kAddresses = 16;

    class MailServerField : public DString {
    public:
        const char* GetKeyword() const override { return "MailServer"; }
    };
    class MyDomainNameField : public DString {
    public:
        const char* GetKeyword() const override { return "MyDomainName"; }
    };
    class MyEmailAddressField : public DString {
    public:
        const char* GetKeyword() const override { return "MyEmailAddress"; }
    };
    // 1 "TCP/IP Connection 1", 2 "TCP/IP Connection 2".
    class ConnectionField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Connection"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = 1;
    };
    // Address n is written as "Address_n".
    class EmailAddressField : public DString {
    public:
        const char* GetKeyword() const override { return "Address"; }
        const std::string& GetText() const { return m_text; }
    };

    DSetupNetServiceSMTPClient() : DSetupNetService(kSMTPClient) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceSMTPClient>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The address list, numbered 1 to 16, as the JDTP client's server list.
    bool GetEmailAddressField(int32_t number, EmailAddressField*& field);
    bool AddEmailAddress(const std::string& address);
    int32_t ClearEmailAddress(int32_t number);
    bool FirstEmailAddress(EmailAddressField*& field, int32_t& number);
    bool NextEmailAddress(EmailAddressField*& field, int32_t& number);

    MailServerField mailServer;
    MyDomainNameField myDomainName;
    MyEmailAddressField myEmailAddress;
    ConnectionField connection;
    std::array<EmailAddressField, kAddresses> addresses;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }

private:
    int32_t findEmptyEmailAddress() const;
    bool findUsedEmailAddress(EmailAddressField*& field, int32_t& number);

    int32_t m_cursor = 0;
};

class DSetupNetServiceWWWServer : public DSetupNetService {
public:
    class UserNameField : public DString {
    public:
        const char* GetKeyword() const override { return "UserName"; }
    };

    DSetupNetServiceWWWServer() : DSetupNetService(kWWWServer) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServiceWWWServer>(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    UserNameField userName;

protected:
    FieldEnumerator ownFields() const override { return &EnumerateFields; }
};

} // namespace td
