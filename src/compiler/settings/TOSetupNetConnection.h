#pragma once
// The TOSetupNetConnection converter family: the defaults, checks and size of a TCP/IP
// connection and the network-connection messages ("NC") that carry connections 1 and 2
// to the terminal and back, one connection per message.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DSetupNetConn;
class DSetupNetConnections;
class DString;
class DUnsigned;

class TOSetupNetConnection : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;

    virtual bool IsSupported(DBase&) { return true; }
    // 1015 when longer than GetMaxTextLength.
    virtual int32_t CheckTextLength(DString& text);
    virtual int32_t CheckUserName(DString& text);
    virtual int32_t CheckConnectedSignal(DIOValue&) { return 0; }
    virtual int32_t CheckConnectSignal(DIOValue&) { return 0; }
    // The logon script, the signals the model has, then the user name: the first failing
    // code, its field in `field`.
    virtual int32_t CheckAll(DSetupNetConn& connection, DDataField** field);
    // One message per connection, while each fits and is acknowledged; 0 otherwise, with
    // status 38 (and, for a record that did not fit, the current item naming it).
    virtual int32_t WriteConnections(TransferMessage& message, DSetupNetConnections& list);
    // One message into the connection its sequence number names (0 for connection 1).
    // A message for a connection the list lacks reads nothing and is counted as skipped.
    virtual int32_t ReadConnection(TransferMessage& message, DSetupNetConnections& list);
    virtual void SetDefaults(DSetupNetConn& connection);
    virtual bool IsOptionSupported(DUnsigned&) { return false; }
    virtual bool SupportsConnectedSignal(DDataField&) { return false; }
    virtual bool SupportsConnectSignal(DDataField&) { return false; }
    virtual bool SupportsConnectAtBoot(DDataField&) { return false; }
    // 50 on a model with multi-language settings, else 20.
    virtual int32_t GetMaxTextLength();

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The connect and connected signals and the connect-at-boot switch.
class TOSetupNetConnection_Q900_500 : public TOSetupNetConnection {
public:
    using TOSetupNetConnection::TOSetupNetConnection;
    // A bit signal the driver accepts, or empty.
    int32_t CheckConnectSignal(DIOValue& io) override;
    // A word signal the driver accepts, or empty.
    int32_t CheckConnectedSignal(DIOValue& io) override;
    bool IsOptionSupported(DUnsigned&) override { return true; }
    bool SupportsConnectedSignal(DDataField&) override { return true; }
    bool SupportsConnectSignal(DDataField&) override { return true; }
    bool SupportsConnectAtBoot(DDataField&) override { return true; }
};

} // namespace td
