#pragma once
// The TOGrStaticText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Static texts (type 57, code "GX"): a fixed text at a pixel position of a graphic block.

#include "compiler/graphics/TOGrObject.h"

namespace td {

// The most characters of a framed text: the display's width in pixels / 5 - 2.
int32_t FramedTextLimit();

class TOGrStaticText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a static text; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "GX"; }
    // The oldest generation's preview: the text at the position in the model's font.
    void Paint(DBase& object) override;

    virtual bool IsFrameSupported(DDataField&) { return false; }
    virtual bool IsAdjustSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    // 1001 where the model has no frame, else the terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every alignment is taken.
    virtual int32_t CheckAdjust(DDataField& adjust) { return CheckField(adjust); }
    // 1001 where the model has no background colour, else the terminal's colour check.
    virtual int32_t CheckBgColor(DDataField& color);
    // The text, the text colour where the model has it, then a framed text longer than
    // the display's width in pixels / 5 - 2 gives 1015 on the text.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckTextColor(DDataField& color);
    // 1040 for an empty text, 1015 beyond the most characters, 1043 for a control character.
    virtual int32_t CheckText(DDataField& text);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The display's text columns.
    virtual int32_t GetMaxTextLength();

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrStaticText_Q700 : public TOGrStaticText {
public:
    using TOGrStaticText::TOGrStaticText;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsTextColorSupported(DDataField&) override;
    int32_t CheckTextColor(DDataField& color) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    int32_t GetMaxTextLength() override { return 64; }

protected:
    // Whether the record carries the colours after the font index.
    virtual bool HasColorFields() const { return true; }
};

class TOGrStaticText_Q300 : public TOGrStaticText_Q700 {
public:
    using TOGrStaticText_Q700::TOGrStaticText_Q700;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetMaxTextLength() override { return 46; }

protected:
    bool HasColorFields() const override { return false; }
};

class TOGrStaticText_Q700_610 : public TOGrStaticText_Q700 {
public:
    using TOGrStaticText_Q700::TOGrStaticText_Q700;

    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsAdjustSupported(DDataField&) override { return true; }
    bool IsBgColorSupported(DDataField&) override { return true; }
};

class TOGrStaticText_Q300_610 : public TOGrStaticText_Q300 {
public:
    using TOGrStaticText_Q300::TOGrStaticText_Q300;

    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsAdjustSupported(DDataField&) override { return true; }
};

} // namespace td
