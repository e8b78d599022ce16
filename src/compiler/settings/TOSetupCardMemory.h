#pragma once
// The TOSetupCardMemory converter: the checks and defaults of the memory card's settings,
// the codes of its use, maker and size, and the card record the expansion-ports message
// and some settings records carry.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupCardMemory;

class TOSetupCardMemory : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Forward to the card record's writer and reader; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    // Use, maker, then size: the first failing code with its field.
    virtual int32_t CheckAll(DSetupCardMemory& card, DDataField** field);
    // A value outside the field's list is refused with 1005: it would send a card of
    // size 0.
    virtual int32_t CheckSize(DEnumerated& size);
    virtual int32_t CheckManufacturer(DEnumerated& maker);
    virtual int32_t CheckUse(DEnumerated& use);
    // Backup use, the one maker, 4 MB.
    virtual void SetDefaults(DSetupCardMemory& card);
    // Use code, maker code, device code and the size in bytes; 1 when all fitted.
    virtual int32_t WriteCardRecord(TransferMessage& message, DSetupCardMemory& card);
    // Reads them back; empty fields keep their settings. Returns 1.
    virtual int32_t ReadCardRecord(TransferMessage& message, DSetupCardMemory& card);
    virtual int32_t ManufacturerToCode(DEnumerated&) { return 1; }
    // 1 for memory expansion, 2 for anything else.
    virtual int32_t UseToCode(DEnumerated& use);
    virtual void ManufacturerFromCode(int32_t code, DEnumerated& maker);
    // Code 1 gives memory expansion, any other backup.
    virtual void UseFromCode(int32_t code, DEnumerated& use);
    // The one device code of every card.
    virtual int32_t DeviceCode(DEnumerated& maker, DEnumerated& size);
    // The maker, and 8 MB for a byte size of 8388608, else 4 MB.
    virtual void SizeFromDeviceCode(int32_t code, uint32_t bytes, DEnumerated& maker, DEnumerated& size);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
