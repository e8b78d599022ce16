#pragma once
// The TOGrAnaNumeric converter family: the root and one version class per terminal
// generation that changed its record, each deriving from the version it continues.
//
// Analog numerics (type 32, code "NU"): the value of a word signal shown as a number,
// scaled by offset and gain, which the operator may enter where "Man" is set. The record
// carries the alignment as a Center flag: Left travels as 0 and comes back as Right.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaNumeric : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an analog numeric; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "NU"; }

    virtual bool IsBgColorSupported(DDataField&) { return false; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    // The signal, offset, gain, limits, frame, the colours and the security level where the
    // model has them; then a minimum above the maximum gives 1006 on the minimum.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckTextColor(DDataField& color);
    // 0.0 and magnitudes from 1e-37 to 3.4e38 pass; smaller ones give 1041, larger 1042.
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // 0.0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    // More than the display's character columns, at most 20, gives 1004.
    virtual int32_t CheckDecimals(DDataField& decimals);
    // 0 gives 1003, more than the display's character columns (at most 20) 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    // 5 positions, no decimals, -32768 to 32767, gain 1, Right, no frame.
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The oldest generation's preview: the offset formatted in the object's field.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrAnaNumeric_Q700 : public TOGrAnaNumeric {
public:
    using TOGrAnaNumeric::TOGrAnaNumeric;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsBgColorSupported(DDataField&) override;
    bool IsTextColorSupported(DDataField&) override;
    int32_t CheckBgColor(DDataField& color) override;
    int32_t CheckTextColor(DDataField& color) override;
    // The root's, at (0, 0), a raised frame, the model's colours and first font.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Runs SetDefaults first, so that an empty field keeps the default of a new object.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // The colour set's numeric object with the object's colours.
    void Paint(DBase& object) override;

protected:
    // Whether the record carries the colours after the frame.
    virtual bool HasColorFields() const { return true; }
};

class TOGrAnaNumeric_Q300 : public TOGrAnaNumeric_Q700 {
public:
    using TOGrAnaNumeric_Q700::TOGrAnaNumeric_Q700;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;
    // The two-colour set's numeric object.
    void Paint(DBase& object) override;

protected:
    bool HasColorFields() const override { return false; }
};

} // namespace td
