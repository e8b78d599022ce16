#pragma once
// The TOLogger converter: every model that supports its object type uses this one class.
// A data logger as a record of an LG message, read back, checked, given its defaults and
// its size in the terminal with its sample memory.

#include "compiler/TObject.h"

namespace td {

class DLogger;

class TOLogger : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The fields that differ from a new logger, the object overheads and the samples.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "??"; }

    // The first failing code with its field: the name, the count, the interval, the three
    // signals, the full limit and signal, then the sixteen logged signals.
    virtual int32_t CheckAll(DLogger& logger, DDataField*& failing);
    virtual int32_t CheckSampleFullIO(DIOValue& io) { return CheckDigitalIO(io); }
    virtual int32_t CheckEnableIO(DIOValue& io) { return CheckDigitalIO(io); }
    virtual int32_t CheckEraseIO(DIOValue& io) { return CheckDigitalIO(io); }
    virtual int32_t CheckSampleNowIO(DIOValue& io) { return CheckDigitalIO(io); }
    // The time check, then 1046 for a zero interval.
    virtual int32_t CheckSampleInt(DDataField& time);
    // 1021 for 0, 1004 from 65535 on.
    virtual int32_t CheckSampleCount(DDataField& count);
    // The driver's check, then 1012 for a set signal that is no word.
    virtual int32_t CheckLogIO(DIOValue& io);
    // The model's trend name check: trends and loggers share one name space.
    virtual int32_t CheckName(DDataField& name);
    virtual void SetDefaults(DLogger& logger);
    // 0 at the first field that does not fit.
    virtual int32_t Write(TransferMessage& message, DLogger& logger);
    // Starts from the defaults; an empty or missing field keeps its default. A record
    // without its name, or with a number its field cannot hold, answers 0 and changes
    // nothing.
    virtual int32_t Read(TransferMessage& message, DLogger& logger);
    // The driver's check, then 1010 for a set signal that is not a bit.
    virtual int32_t CheckDigitalIO(DIOValue& io);
    // Per logged signal, blocks of 200 samples plus one, each the memory overheads plus
    // 1201 bytes for a 16-bit signal or 1601 for a 32-bit one.
    virtual int32_t GetSampleMemorySize(DLogger& logger);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
