#pragma once
// The TOGrEllipse converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Ellipses (type 45, code "CI"): checks, defaults, the record (position and radii) and the
// editor geometry, which keeps both sizes odd so the ellipse has a centre pixel.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DUnsigned;

class TOGrEllipse : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "CI"; }

    virtual bool IsFgColorSupported(DDataField&) { return false; }
    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckFgColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckLineWidth(DUnsigned& lineWidth);
    // "FC" for a filled ellipse, else the type code.
    virtual const char* GetFilledCode(DBase& object);
    virtual void SetDefaults(DBase&) {}
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The box of the outline at 0, 90, 180 and 270 degrees and of the object's origin.
    virtual void GetPaintRect(DBase& object, GrRect& rect);
    GrPoint GetEllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees);
    // The preview on the current screen in the pattern and line width of the object,
    // both restored afterwards.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrEllipse_Q700 : public TOGrEllipse {
public:
    using TOGrEllipse::TOGrEllipse;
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
    // A filled ellipse reaches one pixel lower.
    void GetPaintRect(DBase& object, GrRect& rect) override;
};

class TOGrEllipse_Q300 : public TOGrEllipse_Q700 {
public:
    using TOGrEllipse_Q700::TOGrEllipse_Q700;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
