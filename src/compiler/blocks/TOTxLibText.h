#pragma once
// The TOTxLibText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxLibText;

class TOTxLibText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsEndIndexSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsStartIndexSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsPositionsSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsNoSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxLibText& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckEndIndex(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckStartIndex(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckPositions(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckNo(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxLibText& object);
};

class TOTxLibText_Q200 : public TOTxLibText {
public:
    using TOTxLibText::TOTxLibText;
};

class TOTxLibText_Q700_400 : public TOTxLibText_Q200 {
public:
    using TOTxLibText_Q200::TOTxLibText_Q200;
};

class TOTxLibText_Q300_400 : public TOTxLibText_Q700_400 {
public:
    using TOTxLibText_Q700_400::TOTxLibText_Q700_400;
};

} // namespace td
