#pragma once
// The TOSetupCardXBC64E converter: the checks and defaults of the XBC 64E card's two start
// signals and its card record. No terminal model creates it.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupCardXBC64E;

class TOSetupCardXBC64E : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The card record's writer and reader; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    // Both signals as bit signals, then each must be set (1031): the first failing code
    // with its field.
    virtual int32_t CheckAll(DSetupCardXBC64E& card, DDataField** field);
    // The IO check, then a bit signal by the driver, else 1010.
    virtual int32_t CheckBitIO(DIOValue& io);
    // Both signals empty.
    virtual void SetDefaults(DSetupCardXBC64E& card);
    // The two signal texts; 1 when both fitted.
    virtual int32_t WriteCardRecord(TransferMessage& message, DSetupCardXBC64E& card);
    // Both signals take the texts read. Returns 1.
    virtual int32_t ReadCardRecord(TransferMessage& message, DSetupCardXBC64E& card);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
