#pragma once
// The TOTxDigText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxDigText;

class TOTxDigText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // Whether the model has a field of the data object.
    virtual bool IsSecurityLevelSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsManSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsTextOffSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsTextOnSupported(DDataField& field) { return IsFieldSupported(field); }
    virtual bool IsIOSupported(DDataField& field) { return IsFieldSupported(field); }
    // The test of the whole object: the first failing code and its field (none for the
    // object as a whole).
    virtual int32_t CheckAll(DTxDigText& object, DDataField** field);
    // The value tests of single fields: validation codes.
    virtual int32_t CheckMan(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckTextOff(DDataField& field) { return CheckField(field); }
    virtual int32_t CheckTextOn(DDataField& field) { return CheckField(field); }
    // The model's values of a new object.
    virtual void SetDefaults(DTxDigText& object);
    // The longest "TextOn" and "TextOff" the model takes; 0 for no limit.
    virtual int32_t GetMaxTextLength() { return 0; }
};

class TOTxDigText_50_3 : public TOTxDigText {
public:
    using TOTxDigText::TOTxDigText;
};

class TOTxDigText_90 : public TOTxDigText_50_3 {
public:
    using TOTxDigText_50_3::TOTxDigText_50_3;
};

class TOTxDigText_Q700 : public TOTxDigText_90 {
public:
    using TOTxDigText_90::TOTxDigText_90;
};

class TOTxDigText_Q300 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
};

class TOTxDigText_Q700_200 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
};

class TOTxDigText_Q200 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
};

class TOTxDigText_Q50 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
};

} // namespace td
