#pragma once
// The TOLED converter family: one LED definition as a record of the LD message, read back,
// checked and given its defaults. TOLED drives its LEDs from word signals, TOLED_40 from
// bit signals.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DLED;
class DUnsigned;

class TOLED : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // One IO reference of the model.
    int32_t GetCompiledSize(DBase& object) override;

    // The first failing code of the LED's check and its field (null when it passes).
    virtual int32_t CheckAll(DLED& led, DDataField** failing);
    // 1003 for 0, 1004 above the LED count (the model's, or without one the expansion
    // keyboard's), else 0.
    virtual int32_t CheckNo(DUnsigned& number);
    // A valid address of a word signal.
    virtual int32_t CheckIOField(DIOValue& io);
    virtual void SetDefaults(DLED& led);
    virtual int32_t Write(TransferMessage& message, DLED& led);
    // 0 when there is no further record; a record cut after its number is an LED without
    // a signal.
    virtual int32_t Read(TransferMessage& message, DLED& led);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOLED_40 : public TOLED {
public:
    using TOLED::TOLED;
    // A valid address of a bit signal.
    int32_t CheckIOField(DIOValue& io) override;
};

} // namespace td
