#pragma once
// The TOTxJump converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxJump;

class TOTxJump : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsBlockNoSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxJump& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckBlockNo(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxJump& object);
    // The number of digits the entry of a jump's block number takes.
    virtual int32_t GetBlockNoDigits() { return 3; }
};

class TOTxJump_50_3 : public TOTxJump {
public:
    using TOTxJump::TOTxJump;
};

class TOTxJump_90 : public TOTxJump_50_3 {
public:
    using TOTxJump_50_3::TOTxJump_50_3;
};

class TOTxJump_Q700 : public TOTxJump_90 {
public:
    using TOTxJump_90::TOTxJump_90;
};

} // namespace td
