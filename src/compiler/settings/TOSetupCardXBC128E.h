#pragma once
// The TOSetupCardXBC128E converter family: the checks and defaults of the expansion
// keyboard card's settings and its card record. TOSetupCardXBC128E_Q700_200 adds the
// option of all the terminal's keys on the expansion keyboard.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupCardXBC128E;
class DUnsigned;

class TOSetupCardXBC128E : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The card record's writer and reader; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    // Start signal, key count, a start without keys (1031 on the start), keys without a
    // start (1021 on the count), then, with all keys on the card, at least the model's
    // minimum of keys (1003): the first failing code with its field.
    virtual int32_t CheckAll(DSetupCardXBC128E& card, DDataField** field);
    // At most 128 keys, else 1004.
    virtual int32_t CheckNumberOfKeys(DUnsigned& keys);
    // The IO check, then a bit signal by the driver (else 1010); an empty address goes to
    // the driver's bit test like any other.
    virtual int32_t CheckStartIO(DIOValue& io);
    virtual bool SupportsAllKeysOnExp(DDataField&) { return false; }
    // No start signal, no keys, not all keys on the card.
    virtual void SetDefaults(DSetupCardXBC128E& card);
    // Start signal text, key count and, where supported, the all-keys flag; 1 when all
    // fitted.
    virtual int32_t WriteCardRecord(TransferMessage& message, DSetupCardXBC128E& card);
    // Reads them back: the start signal takes whatever text arrived, the others keep
    // their settings when their field is empty. Returns 1.
    virtual int32_t ReadCardRecord(TransferMessage& message, DSetupCardXBC128E& card);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOSetupCardXBC128E_Q700_200 : public TOSetupCardXBC128E {
public:
    using TOSetupCardXBC128E::TOSetupCardXBC128E;
    bool SupportsAllKeysOnExp(DDataField&) override { return true; }
};

} // namespace td
