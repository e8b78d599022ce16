#pragma once
// The TOGrClockAnalog converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Analog clocks (type 38, code "AC"): a square clock face; the record carries half the
// side as the radius, and reading gives the side 2r + 1.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class TOGrClockAnalog : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an analog clock; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AC"; }
    // Side 64.
    void SetDefaultSize(DBase& object) override;

    virtual bool IsHandColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The frame, then each supported colour; the failing field is named.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckHandColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The oldest generation's preview: the dial about the centre of the square object.
    void Paint(DBase& object) override;
    // Keeps the clock square, at least 16 pixels and on the screen, then stores it.
    virtual void FitRect(DBase& object, const GrRect& rect);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrClockAnalog_Q700 : public TOGrClockAnalog {
public:
    using TOGrClockAnalog::TOGrClockAnalog;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsHandColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    // The terminal's colour check (1034).
    int32_t CheckHandColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // No second hand, a raised frame, the model's colours, side 81.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Starts from the defaults; an empty field keeps the default.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // Keeps the clock square, at least 24 pixels and on the screen, then stores it.
    void FitRect(DBase& object, const GrRect& rect) override;
    // Through the colour set: the dial about the centre of the square object with the
    // hands at 11:10:20, in the background, scale and hand colours.
    void Paint(DBase& object) override;
};

class TOGrClockAnalog_Q300 : public TOGrClockAnalog_Q700 {
public:
    using TOGrClockAnalog_Q700::TOGrClockAnalog_Q700;

    // No second hand, no frame, side 61; the colours keep their values.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    // Through the two-colour set: the dial, then the hands at the clock texts' time.
    void Paint(DBase& object) override;
};

} // namespace td
