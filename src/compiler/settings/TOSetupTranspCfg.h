#pragma once
// The TOSetupTranspCfg converter: the transparent (pass-through) connection of the
// terminal, its mode, the controller it reaches and its time-out. Every model that
// supports its object type uses this one class; the fields exist only where the terminal
// has a second controller. The settings record of the model carries the three fields,
// which this converter appends and reads back where the record writer asks.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupTranspCfg;

class TOSetupTranspCfg : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    virtual bool IsTimeOutSupported(DDataField&);
    virtual bool IsControllerSupported(DDataField&);
    virtual bool IsModeSupported(DDataField&);
    // Every combination is valid (the time-out field tests its own range).
    virtual int32_t CheckAll(DSetupTranspCfg&, DDataField**) { return 0; }
    // Transparent mode, 5 seconds; the controller keeps its value.
    virtual void SetDefaults(DSetupTranspCfg& settings);

    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    // The mode (1 for pass-through, else 0), the controller (1 for the second, else 0)
    // and the time-out: three fields. 0 when one does not fit (the fields before it
    // stay), else 1.
    virtual int32_t WriteFields(TransferMessage& message, DSetupTranspCfg& settings);
    // The fields of the writer; an empty or missing field leaves its value. Code 1 gives
    // pass-through (second controller), any other code transparent (first). Always 1.
    virtual int32_t ReadFields(TransferMessage& message, DSetupTranspCfg& settings);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
