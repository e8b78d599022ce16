#pragma once
// The TOTxAnaNumeric converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxAnaNumeric;

class TOTxAnaNumeric : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsZeroFillSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsGainSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsOffsetSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsMaxValueSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsMinValueSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsDecimalsSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsPositionsSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsManSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxAnaNumeric& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckGain(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckOffset(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckMaxValue(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckMinValue(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckDecimals(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckPositions(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckMan(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxAnaNumeric& object);
};

class TOTxAnaNumeric_90 : public TOTxAnaNumeric {
public:
    using TOTxAnaNumeric::TOTxAnaNumeric;
};

class TOTxAnaNumeric_Q700 : public TOTxAnaNumeric_90 {
public:
    using TOTxAnaNumeric_90::TOTxAnaNumeric_90;
};

class TOTxAnaNumeric_Q300 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q50 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q700_600 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q300_600 : public TOTxAnaNumeric_Q300 {
public:
    using TOTxAnaNumeric_Q300::TOTxAnaNumeric_Q300;
};

} // namespace td
