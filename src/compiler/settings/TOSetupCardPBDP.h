#pragma once
// The TOSetupCardPBDP converter: the check and defaults of a fieldbus card's settings and
// the card record the expansion-ports message carries for a slot holding the card.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupCardPBDP;
class DUnsigned;

class TOSetupCardPBDP : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Forward to the card record's writer and reader; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    // The I/O area size, with its field on failure.
    virtual int32_t CheckAll(DSetupCardPBDP& card, DDataField** field);
    // 1 to 200 bytes, else 1005.
    virtual int32_t CheckIOAreaSize(DUnsigned& size);
    // 32 bytes, eight bit devices per byte.
    virtual void SetDefaults(DSetupCardPBDP& card);
    // A leading 0, the area size and the packing flag; 1 when all fitted.
    virtual int32_t WriteCardRecord(TransferMessage& message, DSetupCardPBDP& card);
    // Reads them back; an empty field keeps its setting. Returns 1.
    virtual int32_t ReadCardRecord(TransferMessage& message, DSetupCardPBDP& card);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
