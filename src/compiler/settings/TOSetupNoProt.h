#pragma once
// The TOSetupNoProt converter: the two controller signals of the no-protocol mode, its
// control register (a word) and its on signal (a bit), their checks and defaults. Every
// model has it. It sends nothing itself.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupNoProt;

class TOSetupNoProt : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    virtual bool IsNoProtOnSupported(DDataField&) { return true; }
    virtual bool IsNoProtCtrlSupported(DDataField&) { return true; }
    // The control register, then the on signal, each when supported: the first failing
    // code with its field.
    virtual int32_t CheckAll(DSetupNoProt& noProt, DDataField** field);
    // Empty, or a bit signal the driver accepts.
    virtual int32_t CheckNoProtOn(DIOValue& io) { return CheckBitSignal(io); }
    // Empty, or a word signal the driver accepts.
    virtual int32_t CheckNoProtCtrl(DIOValue& io) { return CheckWordSignal(io); }
    // Both signals empty.
    virtual void SetDefaults(DSetupNoProt& noProt);
    // Nothing travels: 1 for no-protocol settings, 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WriteNoProt(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadNoProt(message, object); }
    virtual int32_t WriteNoProt(TransferMessage& message, DBase& object);
    virtual int32_t ReadNoProt(TransferMessage& message, DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
