#pragma once
// The TOTxAnaNumeric converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. An analog numeric object shows a word IO as a scaled number and, with
// "Man", lets the operator enter one between the minimum and the maximum.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxAnaNumeric;

// The oldest record: no place, Booleans as "Y"/"N".
class TOTxAnaNumeric : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "2"; }
    int32_t GetCompiledSize(DBase&) override { return 32; }

    virtual bool IsZeroFillSupported(DDataField&) { return false; }
    virtual bool IsGainSupported(DDataField&) { return true; }
    virtual bool IsOffsetSupported(DDataField&) { return true; }
    virtual bool IsMaxValueSupported(DDataField&) { return true; }
    virtual bool IsMinValueSupported(DDataField&) { return true; }
    virtual bool IsDecimalsSupported(DDataField&) { return true; }
    virtual bool IsPositionsSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // IO, Man, Positions, Decimals, MinValue, MaxValue, Offset, Gain, SecurityLevel; then a
    // maximum below the minimum (1006 on MinValue), which too few positions for the
    // decimals (1004 on Decimals) replaces.
    virtual int32_t CheckAll(DTxAnaNumeric& numeric, DDataField** failing);
    // 0.0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& gain);
    // The real check.
    virtual int32_t CheckOffset(DDataField& offset) { return CheckRealField(offset); }
    virtual int32_t CheckMaxValue(DDataField& value) { return CheckRealField(value); }
    virtual int32_t CheckMinValue(DDataField& value) { return CheckRealField(value); }
    // Above the display's text columns gives 1004.
    virtual int32_t CheckDecimals(DDataField& decimals);
    // 0 gives 1003, above the display's text columns 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    virtual int32_t CheckMan(DDataField&) { return 0; }
    // The word IO check.
    int32_t CheckIO(DIOValue& io) override { return CheckWordIO(io); }
    // Five positions, no decimals, -32768 to 32767, offset 0, gain 1, no entry, security
    // level 0, no leading zeros.
    virtual void SetDefaults(DTxAnaNumeric& numeric);
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    // The nine fields and a tenth number that is dropped.
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // IO text and type, Positions, Decimals, Man, MinValue, MaxValue, Offset, Gain; Man as
    // 1/0 with flags, else as "Y"/"N".
    void writeFields(TxFieldWriter& fields, DTxAnaNumeric& numeric, bool flags);
    void readFields(TxFieldReader& fields, DTxAnaNumeric& numeric, bool flags);
};

// Row and column before the oldest record.
class TOTxAnaNumeric_90 : public TOTxAnaNumeric {
public:
    using TOTxAnaNumeric::TOTxAnaNumeric;
    const char* GetTypeCode() override { return "TA"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The place, the IO and its type, Positions, Decimals, Man as 1/0 and the four reals; the
// reader starts from the defaults and skips empty fields.
class TOTxAnaNumeric_Q700 : public TOTxAnaNumeric_90 {
public:
    using TOTxAnaNumeric_90::TOTxAnaNumeric_90;
    // The attributes that differ from a new object; 0 where the model counts no sizes.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    // The fields after the eleven every Q record has.
    virtual void writeTail(TxFieldWriter&, DTxAnaNumeric&) {}
    virtual void readTail(TxFieldReader&, DTxAnaNumeric&) {}
};

// The security level, and the leading zeros where offered, after the eleven fields.
class TOTxAnaNumeric_Q300 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
    bool IsSecurityLevelSupported(DDataField&) override { return true; }

protected:
    void writeTail(TxFieldWriter& fields, DTxAnaNumeric& numeric) override;
    void readTail(TxFieldReader& fields, DTxAnaNumeric& numeric) override;
};

// Neither the scaling nor decimals.
class TOTxAnaNumeric_Q50 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
    bool IsGainSupported(DDataField&) override { return false; }
    bool IsOffsetSupported(DDataField&) override { return false; }
    bool IsDecimalsSupported(DDataField&) override { return false; }
};

// Leading zeros after the eleven fields.
class TOTxAnaNumeric_Q700_600 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
    bool IsZeroFillSupported(DDataField&) override { return true; }

protected:
    void writeTail(TxFieldWriter& fields, DTxAnaNumeric& numeric) override;
    void readTail(TxFieldReader& fields, DTxAnaNumeric& numeric) override;
};

class TOTxAnaNumeric_Q300_600 : public TOTxAnaNumeric_Q300 {
public:
    using TOTxAnaNumeric_Q300::TOTxAnaNumeric_Q300;
    bool IsZeroFillSupported(DDataField&) override { return true; }
};

} // namespace td
