#pragma once
// The TOGrPrimitive converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// It has no object type and no record: it answers the "Pattern" and "FgColor" fields that
// all drawing primitives share.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrPrimitive : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Nothing to write or read.
    int32_t Put(TransferMessage&, DBase&) override { return 1; }
    int32_t Get(TransferMessage&, DBase&) override { return 1; }

    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual bool IsFgColorSupported(DDataField&) { return false; }
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckFgColor(DDataField&) { return kValidationOk; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrPrimitive_Q700 : public TOGrPrimitive {
public:
    using TOGrPrimitive::TOGrPrimitive;

    bool IsPatternSupported(DDataField&) override { return false; }
    bool IsFgColorSupported(DDataField&) override;
    int32_t CheckPattern(DDataField&) override { return kValidationOk; }
    int32_t CheckFgColor(DDataField& color) override;
};

class TOGrPrimitive_Q300 : public TOGrPrimitive_Q700 {
public:
    using TOGrPrimitive_Q700::TOGrPrimitive_Q700;

    bool IsPatternSupported(DDataField&) override { return true; }
    int32_t CheckPattern(DDataField&) override { return 0; }
};

} // namespace td
