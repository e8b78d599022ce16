#pragma once
// The TOGrDigText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Digital texts (type 43, code "DT"): one of two texts chosen by a bit signal.

#include "compiler/graphics/TOGrObject.h"
#include "compiler/graphics/TextRecord.h"

namespace td {

class DGrDigText;

class TOGrDigText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a digital text; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "DT"; }
    // The oldest generation's preview: the off text, or the on text when the off text is
    // empty, "DIGTX" when both are.
    void Paint(DBase& object) override;

    virtual bool IsBgColorSupported(DDataField&) { return false; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    // Whether Right alignment is offered; it also makes the reserved length non-zero.
    virtual bool SupportsRightAlign() { return false; }
    // Left and Center; Right only where the model aligns right; else 1020.
    virtual int32_t CheckAdjust(DDataField& adjust);
    // The signal, the texts, the frame, the colours and the security level where the
    // model has them, then the alignment.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckTextColor(DDataField& color);
    // Beyond the most characters 1015, a control character 1043; an empty text passes.
    virtual int32_t CheckTextOff(DDataField& text);
    virtual int32_t CheckTextOn(DDataField& text);
    // The driver's check of the address (1009), then 1010 for a set signal that is no bit.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    virtual int32_t GetMaxTextLength() { return 7; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrDigText_Q700 : public TOGrDigText {
public:
    using TOGrDigText::TOGrDigText;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsBgColorSupported(DDataField&) override;
    bool IsTextColorSupported(DDataField&) override;
    int32_t CheckBgColor(DDataField& color) override;
    int32_t CheckTextColor(DDataField& color) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Runs SetDefaults first, so that an empty field keeps the default of a new object.
    int32_t Read(TransferMessage& message, DBase& object) override;
    int32_t GetMaxTextLength() override { return 30; }

protected:
    // Whether the record carries the colours after the frame.
    virtual bool HasColorFields() const { return true; }

private:
    TrailingFields::Layout GetTrailingLayout(DGrDigText& text) const;
};

class TOGrDigText_Q300 : public TOGrDigText_Q700 {
public:
    using TOGrDigText_Q700::TOGrDigText_Q700;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;

protected:
    bool HasColorFields() const override { return false; }
};

class TOGrDigText_Q700_610 : public TOGrDigText_Q700 {
public:
    using TOGrDigText_Q700::TOGrDigText_Q700;

    bool SupportsRightAlign() override { return true; }
};

class TOGrDigText_Q300_610 : public TOGrDigText_Q300 {
public:
    using TOGrDigText_Q300::TOGrDigText_Q300;

    bool SupportsRightAlign() override { return true; }
};

} // namespace td
