#pragma once
// The TOSetupModem converter family: which modem settings a model offers, their checks
// and defaults, and the modem message ("MO") that carries them to the terminal and back.
// The versions differ only in the time-out: the base offers it where the model transfers
// over a modem, TOSetupModem_Q700_500 always.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DEnumerated;
class DString;
class DSetupModem;

class TOSetupModem : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Sends the modem message and waits for the acknowledgement: 1 when it came. A record
    // that does not fit into one message is not sent cut short: the step fails with status
    // 38 and the message names the modem as its current item.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads a received modem message into the settings; 1, and 0 for any other object.
    int32_t Get(TransferMessage& message, DBase& object) override;

    virtual bool SupportsTimeOut(DDataField& field);
    virtual bool SupportsPhoneNo(DDataField&) { return true; }
    virtual bool SupportsDialMode(DDataField&) { return true; }
    virtual bool SupportsControlBlockReg(DDataField&) { return true; }
    // The control block register, the initialisation text, the dial mode, then the phone
    // numbers 1 to 10: the first failing code with its field. The time-out takes no part.
    virtual int32_t CheckAll(DSetupModem& modem, DDataField** field);
    // 1015 for a text longer than the field allows (40).
    virtual int32_t CheckInit(DString& text);
    virtual int32_t CheckPhoneNo(DString& text);
    // 0 for the values 0 to 2, else 1002.
    virtual int32_t CheckDialMode(DEnumerated& mode);
    // Empty, or a word signal whose next element the driver also accepts (else 1068): the
    // control block takes two registers.
    virtual int32_t CheckControlBlockReg(DIOValue& io);
    // The record: register, dial mode code, initialisation text, ten numbered phone
    // numbers, and the time-out where supported; 1 when every field fitted.
    virtual int32_t WriteRecord(TransferMessage& message, DSetupModem& modem);
    // Reads the record back; a field that arrives empty keeps its setting. Returns 1.
    virtual int32_t ReadRecord(TransferMessage& message, DSetupModem& modem);
    // Tone dialling, no initialisation text, time-out 30.
    virtual void SetDefaults(DSetupModem& modem);
    // 0 for tone dialling, 1 for anything else.
    virtual int32_t DialModeToCode(DEnumerated& mode);
    // Pulse dialling for a non-zero code, tone dialling for 0.
    virtual void DialModeFromCode(int32_t code, DEnumerated& mode);

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The time-out is offered on every model.
class TOSetupModem_Q700_500 : public TOSetupModem {
public:
    using TOSetupModem::TOSetupModem;
    bool SupportsTimeOut(DDataField&) override { return true; }
};

} // namespace td
