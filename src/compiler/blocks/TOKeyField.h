#pragma once
// The TOKeyField converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DKeyField;
class DMultiLangString;
class DUnsigned;

// The root answers the key labels' questions: which fields a model has, their checks,
// the defaults and the length of a label.
class TOKeyField : public TObject {
public:
    using TObject::TObject;

    // The fields are checked by the questions below; the generic ones accept.
    int32_t CheckField(DDataField& field) override;
    bool IsFieldSupported(DDataField& field) override;

    virtual bool IsLowerSupported() { return true; }
    virtual bool IsUpperSupported() { return true; }
    virtual bool IsSizeSupported() { return true; }
    virtual bool IsShowEmptySupported() { return true; }
    // The first failing code of Size and the labels in order, and its field (null when
    // everything passes).
    virtual int32_t CheckAll(DKeyField& keyField, DDataField** failing);
    virtual int32_t CheckLower(DMultiLangString&) { return 0; }
    virtual int32_t CheckUpper(DMultiLangString&) { return 0; }
    virtual int32_t CheckSize(DUnsigned&) { return 0; }
    // One lower label row, empty labels hidden, every label empty.
    virtual void SetDefaults(DKeyField& keyField);
    // The characters of one label row.
    virtual int32_t GetLabelLength() { return 6; }
};

class TOKeyField_Q200 : public TOKeyField {
public:
    using TOKeyField::TOKeyField;
};

class TOKeyField_Q100 : public TOKeyField_Q200 {
public:
    using TOKeyField_Q200::TOKeyField_Q200;
};

} // namespace td
