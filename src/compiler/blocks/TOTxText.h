#pragma once
// The TOTxText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxText;

class TOTxText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsManSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsPositionsSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxText& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckPositions(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxText& object);
};

class TOTxText_50_3 : public TOTxText {
public:
    using TOTxText::TOTxText;
};

class TOTxText_90 : public TOTxText_50_3 {
public:
    using TOTxText_50_3::TOTxText_50_3;
};

class TOTxText_Q700 : public TOTxText_90 {
public:
    using TOTxText_90::TOTxText_90;
};

class TOTxText_Q300 : public TOTxText_Q700 {
public:
    using TOTxText_Q700::TOTxText_Q700;
};

class TOTxText_Q200 : public TOTxText_Q300 {
public:
    using TOTxText_Q300::TOTxText_Q300;
};

class TOTxText_Q50 : public TOTxText_Q200 {
public:
    using TOTxText_Q200::TOTxText_Q200;
};

} // namespace td
