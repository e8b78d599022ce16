#pragma once
// The TOTxMultipleChoice converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxMultipleChoice;

class TOTxMultipleChoice : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsManSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsTextSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxMultipleChoice& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckMan(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckText(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxMultipleChoice& object);
    // The longest text the model takes; 0 for no limit.
    virtual int32_t GetMaxTextLength() { return 0; }
};

class TOTxMultipleChoice_50_3 : public TOTxMultipleChoice {
public:
    using TOTxMultipleChoice::TOTxMultipleChoice;
};

class TOTxMultipleChoice_90 : public TOTxMultipleChoice_50_3 {
public:
    using TOTxMultipleChoice_50_3::TOTxMultipleChoice_50_3;
};

class TOTxMultipleChoice_Q700 : public TOTxMultipleChoice_90 {
public:
    using TOTxMultipleChoice_90::TOTxMultipleChoice_90;
};

class TOTxMultipleChoice_Q300 : public TOTxMultipleChoice_Q700 {
public:
    using TOTxMultipleChoice_Q700::TOTxMultipleChoice_Q700;
};

class TOTxMultipleChoice_Q200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
};

class TOTxMultipleChoice_Q700_200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
};

} // namespace td
