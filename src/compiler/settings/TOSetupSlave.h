#pragma once
// The TOSetupSlave converter: the settings type 84, which no project object uses, so only
// a look-up by type reaches it. It has no fields, no defaults and nothing to send.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupSlave : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Does nothing.
    virtual void SetDefaults(DBase&) {}
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WriteSlave(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadSlave(message, object); }
    // Nothing travels: 1.
    virtual int32_t WriteSlave(TransferMessage&, DBase&) { return 1; }
    virtual int32_t ReadSlave(TransferMessage&, DBase&) { return 1; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
