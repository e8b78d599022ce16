#pragma once
// The TOTxDateTime converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxDateTime;

class TOTxDateTime : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsManSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxDateTime& object, DDataField** field);
    // The model's values of a new object.
    virtual void SetDefaults(DTxDateTime& object);
};

class TOTxDateTime_90 : public TOTxDateTime {
public:
    using TOTxDateTime::TOTxDateTime;
};

class TOTxDateTime_Q700 : public TOTxDateTime_90 {
public:
    using TOTxDateTime_90::TOTxDateTime_90;
};

class TOTxDateTime_Q300 : public TOTxDateTime_Q700 {
public:
    using TOTxDateTime_Q700::TOTxDateTime_Q700;
};

} // namespace td
