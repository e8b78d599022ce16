#pragma once
// The TOSetupIndex converter family: how many index registers a terminal model has (3,
// or 8 from the Q700 line on), their check as word signals and their defaults. The
// family sends nothing itself: the settings record writes as many registers as the
// model has.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupIndex;

class TOSetupIndex : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // True when the register index, taken as a 16-bit number, is below the count.
    virtual bool IsRegisterSupported(DIOValue& io, int32_t index);
    // Registers 0 to count-1 in order: the first failing code with its field.
    virtual int32_t CheckAll(DSetupIndex& index, DDataField** field);
    // Empty, or a word signal the driver accepts.
    virtual int32_t CheckRegister(DIOValue& io) { return CheckWordSignal(io); }
    // Empties registers 0 to count-1.
    virtual void SetDefaults(DSetupIndex& index);
    // The settings record carries the registers: nothing to write or read here, 1 for
    // index settings and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WriteIndex(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadIndex(message, object); }
    virtual int32_t WriteIndex(TransferMessage& message, DBase& object);
    virtual int32_t ReadIndex(TransferMessage& message, DBase& object);
    virtual int32_t GetRegisterCount() { return 3; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOSetupIndex_Q700 : public TOSetupIndex {
public:
    using TOSetupIndex::TOSetupIndex;
    int32_t GetRegisterCount() override { return 8; }
};

} // namespace td
