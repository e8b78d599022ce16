#pragma once
// The TOTxAnaBar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxAnaBar;

class TOTxAnaBar : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsDirectionSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsGainSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsOffsetSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsMaxValueSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsMinValueSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsPositionsSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxAnaBar& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckDirection(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckGain(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckOffset(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckMaxValue(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckMinValue(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckPositions(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxAnaBar& object);
};

class TOTxAnaBar_50_3 : public TOTxAnaBar {
public:
    using TOTxAnaBar::TOTxAnaBar;
};

class TOTxAnaBar_90 : public TOTxAnaBar_50_3 {
public:
    using TOTxAnaBar_50_3::TOTxAnaBar_50_3;
};

class TOTxAnaBar_Q700 : public TOTxAnaBar_90 {
public:
    using TOTxAnaBar_90::TOTxAnaBar_90;
};

class TOTxAnaBar_Q300 : public TOTxAnaBar_Q700 {
public:
    using TOTxAnaBar_Q700::TOTxAnaBar_Q700;
};

} // namespace td
