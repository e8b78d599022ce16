#pragma once
// The TOGrDigFill converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Digital fills (type 41, code "FI"): a seed point from which the terminal fills the
// surrounding closed area in one of two colours or patterns as a bit signal switches.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class TOGrDigFill : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "FI"; }

    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual bool IsOnColorSupported(DDataField&) { return false; }
    virtual bool IsOffColorSupported(DDataField&) { return false; }
    // The code of the first failing check (failing names its field), else 0. The pattern
    // is not checked.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckOnColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckOffColor(DDataField&) { return kValidationOk; }
    // 1009 for an address the driver refuses, 1010 for a set signal that is not a bit.
    virtual int32_t CheckFillIO(DIOValue& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The marks around the seed point: 2 pixels on each side.
    virtual void GetPaintRect(DBase& object, GrRect& rect);
    // Four short diagonal strokes around the seed point on the current screen.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrDigFill_Q700 : public TOGrDigFill {
public:
    using TOGrDigFill::TOGrDigFill;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsPatternSupported(DDataField&) override { return false; }
    bool IsOnColorSupported(DDataField&) override;
    bool IsOffColorSupported(DDataField&) override;
    int32_t CheckPattern(DDataField&) override { return kValidationOk; }
    int32_t CheckOnColor(DDataField& color) override;
    int32_t CheckOffColor(DDataField& color) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

class TOGrDigFill_Q300 : public TOGrDigFill_Q700 {
public:
    using TOGrDigFill_Q700::TOGrDigFill_Q700;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    bool IsPatternSupported(DDataField&) override { return true; }
    int32_t CheckPattern(DDataField&) override { return 0; }
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
