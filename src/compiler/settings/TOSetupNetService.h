#pragma once
// The TOSetupNetService converter family: which network services a terminal model offers,
// their defaults and checks, their size in the terminal, and the network-service messages
// ("NS") that carry the project's service list to the terminal and back, one service per
// message (the SMTP client adds one message per e-mail address).

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DEnumerated;
class DFTCPIPAddress;
class DSetupNetService;
class DSetupNetServices;
class DUnsigned;

class TOSetupNetService : public TObject {
public:
    using TObject::TObject;

    // Writes every offered service with a record code, one message each. 0 when a record
    // did not fit: that record is not sent, later services are skipped and the message
    // keeps status 38 with its current item naming the record. A missing acknowledgement
    // leaves status 38 and the writer goes on.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads one message into the service of its kind; an SMTP client's address messages
    // continue the client last read in this upload. Records the list has no place for are
    // ignored. 1 for a service list.
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;

    virtual bool IsServiceSupported(int32_t typeId);
    virtual bool IsServerClockSyncSelectable() { return true; }
    // 0 for 1..16, 1003 for 0, 1004 above 16.
    virtual int32_t CheckClockServer(DUnsigned& field);
    virtual int32_t CheckServerAddress(DFTCPIPAddress&) { return 0; }
    // 0 for 1..20, 1003 for 0, 1004 above 20.
    virtual int32_t CheckClientCount(DUnsigned& field);
    // 0 for 1..9999, 1003 for 0, 1004 from 10000.
    virtual int32_t CheckPort(DUnsigned& field);
    // Empty, or a word signal the driver accepts.
    virtual int32_t CheckServerDataRegIO(DIOValue& io);
    virtual int32_t CheckClientDataRegIO(DIOValue& io);
    virtual int32_t CheckClientCtrlRegIO(DIOValue& io);
    // 0 for a disabled service; else the first failing code, its field in `field`.
    virtual int32_t CheckAll(DSetupNetService& service, DDataField** field);
    virtual void SetDefaults(DSetupNetService& service);
    virtual int32_t GetMaxClients() { return 20; }
    // Sends the message and opens the next one; status 38 when it was not acknowledged.
    virtual bool SendRecord(TransferMessage& message);
    // 0 for "UDP" (1), 1 otherwise; back: a non-zero code gives "TCP" (2), 0 "UDP".
    virtual int32_t ProtocolToCode(DEnumerated& protocol);
    virtual void ProtocolFromCode(int32_t code, DEnumerated& protocol);

    // Forgets the SMTP address continuation. Each upload starts so: with the first
    // network-service message (sequence number 0) or the first for another list.
    void StartUpload();

protected:
    bool IsRecordBuilt() const override { return true; }

private:
    // Appends the fields of the service after its code; false when one did not fit.
    bool writeService(TransferMessage& message, DSetupNetService& service, const char* code);
    bool writeSMTPAddresses(TransferMessage& message, DSetupNetService& service, bool fitted);
    void readService(TransferMessage& message, DSetupNetService& service);

    // The SMTP client's address messages continue the header read last: whether one was
    // read in this upload, and the number of the last address message.
    bool m_addressesFollow = false;
    int32_t m_addressCount = 0;
    // The list the upload reads into; another list starts afresh.
    const DSetupNetServices* m_addressTarget = nullptr;
};

class TOSetupNetService_Q900_500 : public TOSetupNetService {
public:
    using TOSetupNetService::TOSetupNetService;
    bool IsServiceSupported(int32_t typeId) override;
    bool IsServerClockSyncSelectable() override { return false; }
};

// A version no model selects: the transparent mode, and at most three JDTP clients.
class TOSetupNetService_Q150ET : public TOSetupNetService {
public:
    using TOSetupNetService::TOSetupNetService;
    bool IsServiceSupported(int32_t typeId) override;
    int32_t GetMaxClients() override { return 3; }
};

} // namespace td
