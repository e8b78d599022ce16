#pragma once
// The TODDX converter: one controller data exchange channel as a record of the "DX"
// message, read back, checked and given its defaults. Every model with the data exchange
// list uses this one class.

#include "compiler/TObject.h"
#include "objects/lists/DDriverDataExchange.h"

namespace td {

class TODDX : public TObject {
public:
    using TObject::TObject;

    // Writes the channel's record; 0 when a field does not fit.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads a record into the channel; a record that ends early keeps the defaults of the
    // fields after its end. 0 for a number its field cannot hold (the channel is then left
    // as it was).
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase&) override { return 0; }
    const char* GetTypeCode() override { return "??"; }

    // The first failing code and its field (null when the channel passes): triggers, areas,
    // then the areas against the channel kind.
    virtual int32_t CheckAll(DDriverDataExchange& channel, DDataField** failing);
    virtual int32_t CheckArea2(DIOValue& io) { return CheckAreaIO(io); }
    virtual int32_t CheckArea1(DIOValue& io) { return CheckAreaIO(io); }
    virtual int32_t CheckTrigg2_1(DIOValue& io) { return CheckTriggerIO(io); }
    virtual int32_t CheckTrigg1_2(DIOValue& io) { return CheckTriggerIO(io); }
    virtual void SetDefaults(DDriverDataExchange& channel);
    virtual int32_t Write(TransferMessage& message, DDriverDataExchange& channel);
    virtual int32_t Read(TransferMessage& message, DDriverDataExchange& channel);
    // The driver's check; an empty area: 1013.
    virtual int32_t CheckAreaIO(DIOValue& io);
    // The driver's check; a set trigger that is not a bit: 1010.
    virtual int32_t CheckTriggerIO(DIOValue& io);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
