#pragma once
// The TOGrArc converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Arcs (type 36, code "AR"): checks, defaults, the record (centre or corner, radii and
// angles) and the editor geometry, which keeps both sizes even.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DUnsigned;

class TOGrArc : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AR"; }

    virtual bool IsFgColorSupported(DDataField&) { return false; }
    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual bool IsEndAngleSupported(DDataField&) { return true; }
    virtual bool IsStartAngleSupported(DDataField&) { return true; }
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckFgColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckLineWidth(DUnsigned& lineWidth);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The box of the outline at both angles and at every multiple of 90 degrees between.
    virtual void GetPaintRect(DBase& object, GrRect& rect);
    GrPoint GetEllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees);
    // The preview on the current screen in the pattern and line width of the object,
    // both restored afterwards.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrArc_Q700 : public TOGrArc {
public:
    using TOGrArc::TOGrArc;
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

class TOGrArc_Q300 : public TOGrArc_Q700 {
public:
    using TOGrArc_Q700::TOGrArc_Q700;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    bool IsPatternSupported(DDataField&) override { return true; }
    int32_t CheckPattern(DDataField&) override { return 0; }
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
