#pragma once
// The TOGrLine converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Lines (type 50, code "LI"): checks, defaults and the record of the two end points. The
// line places and measures itself.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class DUnsigned;

class TOGrLine : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "LI"; }

    virtual bool IsFgColorSupported(DDataField&) { return false; }
    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckFgColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckLineWidth(DUnsigned& lineWidth);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The preview on the current screen in the pattern and line width of the object,
    // both restored afterwards.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrLine_Q700 : public TOGrLine {
public:
    using TOGrLine::TOGrLine;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsFgColorSupported(DDataField&) override;
    bool IsPatternSupported(DDataField&) override { return false; }
    int32_t CheckFgColor(DDataField& color) override;
    int32_t CheckPattern(DDataField&) override { return kValidationOk; }
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

class TOGrLine_Q300 : public TOGrLine_Q700 {
public:
    using TOGrLine_Q700::TOGrLine_Q700;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    bool IsPatternSupported(DDataField&) override { return true; }
    int32_t CheckPattern(DDataField&) override { return 0; }
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
