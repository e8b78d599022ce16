#pragma once
// The TOGrRectangle converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Rectangles (type 55, code "SQ"): the object check, the defaults, the record and the
// editor geometry that keeps the outline, drawn centred on the edges, on the screen.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DUnsigned;

class TOGrRectangle : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SQ"; }

    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual bool IsFrameSupported(DDataField&) { return false; }
    virtual bool IsFgColorSupported(DDataField&) { return false; }
    // The code of the first failing check (failing names its field), else 0.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckFrame(DDataField&) { return kValidationOk; }
    virtual int32_t CheckFgColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    virtual int32_t CheckLineWidth(DUnsigned& lineWidth);
    // "FS" for a filled rectangle, else the type code.
    virtual const char* GetFilledCode(DBase& object);
    virtual void SetDefaults(DBase&) {}
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // Keeps the outline on the screen, then places the object.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The rectangle grown by the outline's half width.
    virtual void GetPaintRect(DBase& object, GrRect& rect);
    // The preview on the current screen in the pattern and line width of the object,
    // both restored afterwards.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the outline is drawn on the edges (the later generations draw framed and
    // filled rectangles inside them).
    virtual bool HasCentredOutline(DBase&) { return true; }
};

class TOGrRectangle_Q700 : public TOGrRectangle {
public:
    using TOGrRectangle::TOGrRectangle;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsPatternSupported(DDataField&) override { return false; }
    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsFgColorSupported(DDataField&) override;
    int32_t CheckFrame(DDataField& frame) override;
    int32_t CheckFgColor(DDataField& color) override;
    const char* GetFilledCode(DBase&) override { return GetTypeCode(); }
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;

protected:
    bool HasCentredOutline(DBase& object) override;
};

class TOGrRectangle_Q300 : public TOGrRectangle_Q700 {
public:
    using TOGrRectangle_Q700::TOGrRectangle_Q700;
    // The preview on the current screen, in the model's colour or pattern style.
    void Paint(DBase& object) override;

    bool IsPatternSupported(DDataField&) override { return true; }
    bool IsFrameSupported(DDataField&) override { return false; }
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
